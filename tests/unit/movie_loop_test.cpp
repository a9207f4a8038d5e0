// The movie phase run in-process on a prepared run record: frame sizes at
// sizes of the current geometry that no small structure file reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "movie/phases.hpp"
#include "run/run.hpp"
#include "temp_run.hpp"

namespace quorvel {
namespace {

class MovieLoop : public ::testing::Test {
 protected:
  // Runs the movie phase over `structure` to the end of the file.
  void runMovie(const std::string& structure) {
    scratch_.openStructure(structure);
    if (setUpMovie(*run_, *scratch_.input) == Flow::Continue) {
      EXPECT_EQ(runMovieLoop(*run_, *scratch_.input), Flow::InputEnded);
    }
    run_->movie.file.close();
    run_->movie.file.install();
    run_->out.flush();
  }

  std::string console() { return scratch_.console(); }

  // A periodic structure in a cubic cell of 10 bohr.
  void inCubicCell10() { scratch_.apply(testing_support::RunSetup().inBox(10, 10, 10)); }

  testing_support::TempRun scratch_;
  std::unique_ptr<quorvel::Run>& run_ = scratch_.run;
};

// Counts the values of each frame of a movie file.
std::vector<std::size_t> valuesPerFrame(const std::string& movieText) {
  std::istringstream movie(movieText);
  std::string line;
  std::vector<std::size_t> frameValues;
  while (std::getline(movie, line)) {
    if (line.rfind("frame", 0) == 0) {
      frameValues.push_back(0);
    } else if (!frameValues.empty()) {
      frameValues.back() += line.size() / 8;
    }
  }
  return frameValues;
}

// Step-end lines without step headers each write the same whole frame: the
// images are placed again, never appended, and the geometry does not grow.
TEST_F(MovieLoop, RepeatedStepEndLinesRepeatTheWholeFrame) {
  quorvel::Run& run = *run_;
  inCubicCell10();
  RunOptions options;
  options.dolines = true;
  scratch_.settle(options);
  run.scene.add(StructureAtom{{'C', ' '}, {1.0f, 2.0f, 3.0f}});
  for (int i = 0; i < 1000; ++i) run.scene.add(FaceCopy{{'C', ' '}, {4.0f, 4.0f, 4.0f}, {0, {}}});

  std::string structure = "df            x\ndf    1  1.5 2.0 3.0\n";
  for (int i = 0; i < 32; ++i) structure += "df  bin\n";
  runMovie(structure);

  const std::vector<std::size_t> frameValues = valuesPerFrame(scratch_.readFile("l0.mv"));
  ASSERT_EQ(frameValues.size(), 32u);
  for (std::size_t values : frameValues) EXPECT_EQ(values, 3003u);
  EXPECT_EQ(run.nat() + run.nimg(), 1001);
  EXPECT_EQ(console().find("Warning:"), std::string::npos);
}

// With $dopm every length of a frame is in picometre, as the scene's atoms
// are: atoms, images, the corner block and the surface points, while the
// geometry itself stays in bohr.
TEST_F(MovieLoop, FramesShowTheSceneUnit) {
  quorvel::Run& run = *run_;
  inCubicCell10();
  RunOptions options;
  options.dopm = true;
  scratch_.settle(options);
  run.scene.add(StructureAtom{{'C', ' '}, {1.0f, 0.0f, 0.0f}});
  run.scene.add(FaceCopy{{'C', ' '}, {-9.0f, 0.0f, 0.0f}, {0, {-1, 0, 0}}});
  for (std::int32_t i = 0; i < 8; ++i) {
    run.scene.add(
        CellCorner{i % 2 == 0 ? 'A' : 'B', i / 2 + 1, i % 2 == 0 ? Vec3{1, 1, 1} : Vec3{-1, -1, -1}});
  }
  run.scene.add(PlainSurfacePoint{1, {1.0f, 2.0f, 3.0f}, 1});

  runMovie("df            x\ndf    1  2.0 0.0 0.0\ndf  bin\n");

  std::istringstream movie(scratch_.readFile("l0.mv"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(movie, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 5u);
  // -423.342 fills its eight columns: it stands behind a blank of its own.
  EXPECT_EQ(lines[1], " 105.835   0.000   0.000 -423.342   0.000   0.000");
  const std::string cornerPair = "  52.918  52.918  52.918 -52.918 -52.918 -52.918";
  EXPECT_EQ(lines[2], cornerPair + cornerPair);
  EXPECT_EQ(lines[3], cornerPair + cornerPair);
  EXPECT_EQ(lines[4], "  52.918 105.835 158.753");
  EXPECT_EQ(run.scene.atoms().positions()[0], (Vec3{2.0f, 0.0f, 0.0f}));
}

// The frame gate over sequences of step lines: which step ends write a frame,
// shown by the frame headers of the report (step, lattice step, gate, images).
TEST_F(MovieLoop, FrameGateDecidesWhichStepsBecomeFrames) {
  const std::string header = "df            x\n";
  const std::string end = "df  bin  step\n";
  const std::string start = "St_o\n";
  const std::string latticeEnd = "      all done\n";
  const std::string newCell =
      "cell vectors follow\n"
      "             10.50000000000000    0.00000000000000    0.00000000000000\n"
      "              0.00000000000000   10.20000000000000    0.00000000000000\n"
      "              0.50000000000000    0.00000000000000    9.80000000000000\n";
  struct Case {
    const char* name;
    bool latopt;
    bool allsteps;
    bool allstrain;
    std::string steps;  // after the step header the movie scan stops on
    std::vector<std::string> frames;
  };
  const Case cases[] = {
      {"every step end",
       false,
       false,
       false,
       end + header + end,
       {"frame no=   0   0   0   0", "frame no=   1   0   0   0"}},
      {"an optimisation start shuts the gate",
       false,
       false,
       false,
       start + header + end + latticeEnd + header + end,
       {}},
      {"the second lattice-step end is the final frame",
       true,
       false,
       false,
       start + header + end + latticeEnd + header + end + latticeEnd + header + end,
       {"frame no=   2   0   0   0"}},
      {"allsteps keeps the gate open",
       false,
       true,
       false,
       start + header + end,
       {"frame no=   1   0   0   0"}},
      {"allstrain: a new cell shuts it for one lattice step",
       true,
       false,
       true,
       newCell + header + end + latticeEnd + header + end,
       {"frame no=   1   1   0   0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempRun scratch;
    RunOptions options;
    options.latopt = c.latopt;
    options.allsteps = c.allsteps;
    options.allstrain = c.allstrain;
    scratch.settle(options);
    scratch.openStructure(header + c.steps);
    ASSERT_EQ(setUpMovie(*scratch.run, *scratch.input), Flow::Continue);
    EXPECT_EQ(runMovieLoop(*scratch.run, *scratch.input), Flow::InputEnded);
    scratch.run->out.flush();
    std::istringstream report(scratch.console());
    std::vector<std::string> frames;
    for (std::string line; std::getline(report, line);) {
      if (line.rfind("frame no=", 0) == 0) frames.push_back(line.substr(0, 25));
    }
    EXPECT_EQ(frames, c.frames);
  }
}

// The limit never cuts the first frame of a structure larger than 90000 values.
TEST_F(MovieLoop, LargeStructuresKeepWholeFrames) {
  quorvel::Run& run = *run_;
  scratch_.settle(RunOptions{});
  for (int i = 0; i < 40000; ++i) run.scene.add(StructureAtom{{'C', ' '}, {0.5f, 0.5f, 0.5f}});
  run.scene.add(FaceCopy{{'C', ' '}, {1.0f, 1.0f, 1.0f}, {0, {}}});
  run.scene.add(FaceCopy{{'C', ' '}, {1.0f, 1.0f, 1.0f}, {39999, {}}});
  std::string structure = "df            x\n";
  for (int i = 0; i < 40000; ++i) structure += "df    1  0.5 0.5 0.5\n";
  structure += "df  bin\ndf  bin\n";
  runMovie(structure);
  const std::string movie = scratch_.readFile("l0.mv");
  // 40002 points make 120006 values: 8000 full lines and one of six values.
  const std::size_t firstFrame = 1 + 8001;
  std::size_t lines = static_cast<std::size_t>(std::count(movie.begin(), movie.end(), '\n'));
  EXPECT_EQ(lines, 2 * firstFrame);
  EXPECT_EQ(console().find("Warning:"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
