// The movie phase run in-process on a prepared run record: limits of the
// current geometry that no well-formed structure file reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "movie/phases.hpp"
#include "run/run.hpp"
#include "temp_run.hpp"
#include "text/stops.hpp"

namespace quorvel {
namespace {

class MovieLoop : public ::testing::Test {
 protected:
  // Runs the movie phase over `structure` to the end of the file.
  void runMovie(const std::string& structure) {
    scratch_.openStructure(structure);
    try {
      setUpMovie(*run_);
      runMovieLoop(*run_);
    } catch (const StructureEnd&) {
    }
    run_->movie.file.close();
    run_->out.flush();
  }

  std::string console() { return scratch_.console(); }

  testing_support::TempRun scratch_;
  std::unique_ptr<quorvel::Run>& run_ = scratch_.run;
};

// Step-end lines without step headers append the images again each time; the
// frame stops growing at the store's size with one warning.
TEST_F(MovieLoop, RepeatedStepEndLinesStopGrowingTheFrame) {
  quorvel::Run& run = *run_;
  run.header.xtal.ndim = 3;
  run.header.xtal.cellvec = {{{10.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 10.0f}}};
  recip(run.header.xtal.cellvec, run.header.xtal.recvec, run.header.cellVolume);
  RunOptions options;
  options.dolines = true;
  run.settle(options);
  run.atoms.coor0 = {{1.0f, 2.0f, 3.0f}};
  run.images.assign(1000, Image{{4.0f, 4.0f, 4.0f}, 0});

  std::string structure = "df            x\ndf    1  1.5 2.0 3.0\n";
  for (int i = 0; i < 32; ++i) structure += "df  bin\n";
  runMovie(structure);

  // Frame k holds 3 + 3000 k values while that stays within 90000 values.
  std::istringstream movie(scratch_.readFile("l0.mv"));
  std::string line;
  std::vector<std::size_t> frameValues;
  while (std::getline(movie, line)) {
    if (line.rfind("frame", 0) == 0) {
      frameValues.push_back(0);
    } else {
      ASSERT_FALSE(frameValues.empty());
      frameValues.back() += line.size() / 8;
    }
  }
  ASSERT_EQ(frameValues.size(), 32u);
  EXPECT_EQ(frameValues[0], 3003u);
  EXPECT_EQ(frameValues[28], 87003u);
  EXPECT_EQ(frameValues[29], 87003u);
  EXPECT_EQ(frameValues[31], 87003u);
  EXPECT_LE(run.movie.curgeom.size(), 30000u);

  const std::string report = console();
  std::size_t warnings = 0;
  for (std::size_t at = report.find("Warning:"); at != std::string::npos;
       at = report.find("Warning:", at + 1)) {
    ++warnings;
  }
  EXPECT_EQ(warnings, 1u);
}

// The limit never cuts the first frame of a structure larger than 90000 values.
TEST_F(MovieLoop, LargeStructuresKeepWholeFrames) {
  quorvel::Run& run = *run_;
  run.atoms.coor0.assign(40000, Vec3{0.5f, 0.5f, 0.5f});
  run.images = {Image{{1.0f, 1.0f, 1.0f}, 0}, Image{{1.0f, 1.0f, 1.0f}, 39999}};
  std::string structure = "df            x\n";
  for (int i = 0; i < 40000; ++i) structure += "df    1  0.5 0.5 0.5\n";
  structure += "df  bin\ndf  bin\n";
  runMovie(structure);
  const std::string movie = scratch_.readFile("l0.mv");
  // 40002 points make 120006 values: 8000 full lines and one of six values.
  const std::size_t firstFrame = 1 + 8001;
  std::size_t lines = static_cast<std::size_t>(std::count(movie.begin(), movie.end(), '\n'));
  EXPECT_EQ(lines, 2 * firstFrame);
  EXPECT_NE(console().find("Warning: repeated step-end lines"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
