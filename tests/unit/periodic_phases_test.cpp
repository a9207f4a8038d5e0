// Bond images, face copies and the cell outline, run on a Run filled by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "run/run.hpp"
#include "scene/phases.hpp"
#include "temp_run.hpp"

namespace quorvel {
namespace {

const Cell kCube{{{10, 0, 0}, {0, 10, 0}, {0, 0, 10}}};

class PeriodicPhases : public ::testing::Test {
 protected:
  PeriodicPhases() { started(); }
  void started() { scratch_->run->sceneFile.create((scratch_->dir() / "l0.bs").string()); }

  quorvel::Run& run() { return *scratch_->run; }

  // The header's cell, with its reciprocal vectors and volume.
  void setCell(const Cell& cell) { scratch_->apply(testing_support::RunSetup().inCell(cell)); }
  // Appends a stored atom; every atom is also an atom read, a structure
  // atom of the scene.
  void store(float x, float y, float z, int element) {
    run().atoms.coor.push_back(StoredAtom{{x, y, z}, element, run().nat()});
    readOnly(x, y, z);
  }
  // An atom read but not stored.
  void readOnly(float x, float y, float z) {
    run().scene.add(StructureAtom{{' ', ' '}, {x, y, z}});
    ++byHand_;
  }
  // Source atoms of the image list, in order.
  std::vector<std::int32_t> imgsrc() {
    std::vector<std::int32_t> sources;
    for (std::size_t m = 0; m < run().scene.imageCount(); ++m) {
      sources.push_back(run().scene.imageCopyOf(m).source);
    }
    return sources;
  }
  // Image atoms already listed, copies of atom 0.
  void listImages(std::size_t n) {
    for (std::size_t m = 0; m < n; ++m) run().scene.add(BondImage{});
    byHand_ += n;
  }
  // The corners of the cell box in the scene, A1, B1, ..., B4.
  std::array<Vec3, 8> cornerPoints() {
    std::array<Vec3, 8> points{};
    const std::vector<CellCorner>& records = run().scene.corners();
    for (std::size_t k = 0; k < records.size() && k < 8; ++k) points[k] = records[k].position;
    return points;
  }
  // Settles the options, and the scene's unit with them, as the phases
  // find them.
  void settle(const RunOptions& options) { scratch_->settle(options); }
  // The same with one flag on.
  void settleWith(bool KeywordOptions::*flag) {
    RunOptions options;
    options.*flag = true;
    settle(options);
  }
  void setRadius(int z, float radius) { run().elements[z].radius = radius; }

  // The scene's records after those added by hand, as written.
  std::vector<std::string> sceneLines() {
    if (run().sceneFile.isOpen()) run().sceneFile.write(run().scene);
    run().sceneFile.close();
    run().sceneFile.install();
    std::ifstream in(scratch_->dir() / "l0.bs", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(byHand_, lines.size())));
    return lines;
  }
  std::string console() { return scratch_->console(); }

  // A fresh run in a fresh directory, for each case of a table.
  void restart() {
    scratch_.reset();
    scratch_ = std::make_unique<testing_support::TempRun>();
    byHand_ = 0;
    started();
  }

  std::unique_ptr<testing_support::TempRun> scratch_ = std::make_unique<testing_support::TempRun>();
  std::size_t byHand_ = 0;  // records the test added before the phase ran
};

// ---- bond images ----

TEST_F(PeriodicPhases, TwoAtomsAcrossTheFaceGiveOneImageAtEachEnd) {
  setCell(kCube);
  settleWith(&RunOptions::allbonds);
  setRadius(6, 0.5f);
  store(4.5f, 0, 0, 6);
  store(-4.5f, 0, 0, 6);
  writeBondImages(run());
  const std::vector<std::string> expected{
      " atom      C          5.500     0.000     0.000 C    1   2  0.500  0.500  1.000",
      " atom      C         -5.500     0.000     0.000 C    2   1  0.500  0.500  1.000",
  };
  EXPECT_EQ(sceneLines(), expected);
  EXPECT_EQ(run().nimg(), 2);
  EXPECT_EQ(imgsrc(), (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(run().scene.imagePosition(0), (Vec3{5.5f, 0, 0}));
  EXPECT_EQ(run().scene.imagePosition(1), (Vec3{-5.5f, 0, 0}));
  EXPECT_EQ(console(), "");
}

TEST_F(PeriodicPhases, ImageRecordsNameBothElementsAndRadii) {
  // O (radius 1.2) at the lower face, H (0.4) across it. Q's negative radius
  // shortens its bonds: 0.86 from the O copy bonds, 1.25 does not. An atom
  // without an element never bonds, not even 0.64 from the O copy.
  setCell(kCube);
  settleWith(&RunOptions::allbonds);
  setRadius(1, 0.4f);
  setRadius(8, 1.2f);
  setRadius(108, -0.2f);
  // An atom of unknown element is read but not stored: the image list counts
  // sources among the atoms read.
  readOnly(0, 0, 0);
  store(-4.6f, 0, 0, 8);
  store(4.4f, 0, 0, 1);
  store(4.7f, 0.5f, 0, 108);
  store(4.3f, -0.6f, 0, 108);
  store(5.0f, -0.5f, 0, 0);
  writeBondImages(run());
  const std::vector<std::string> expected{
      " atom      H         -5.600     0.000     0.000 O    1   2  1.200  0.400  1.000",
      " atom      Q         -5.300     0.500     0.000 O    1   3  1.200 -0.200  0.860",
      " atom      O          5.400     0.000     0.000 H    2   1  0.400  1.200  1.000",
      " atom      O          5.400     0.000     0.000 Q    3   1 -0.200  1.200  0.860",
  };
  EXPECT_EQ(sceneLines(), expected);
  EXPECT_EQ(imgsrc(), (std::vector<std::int32_t>{2, 3, 1, 1}));
}

TEST_F(PeriodicPhases, StoreNumbersAboveFourDigitsStandBehindABlank) {
  setCell(Cell{{{100, 0, 0}, {0, 100, 0}, {0, 0, 100}}});
  settleWith(&RunOptions::allbonds);
  setRadius(6, 0.3f);
  store(-49.75f, 0, 0, 6);
  for (int n = 1; n < 10000; ++n) {
    store(static_cast<float>(n % 20) * 4.0f - 40.0f, static_cast<float>(n / 20 % 20) * 4.0f - 40.0f,
          static_cast<float>(n / 400) * 3.0f - 40.0f, 6);
  }
  store(49.75f, 0, 0, 6);
  writeBondImages(run());
  const std::vector<std::string> lines = sceneLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(47), " C    1 10001  0.300  0.300  0.500");
  EXPECT_EQ(lines[1].substr(47), " C  10001   1  0.300  0.300  0.500");
  EXPECT_EQ(imgsrc(), (std::vector<std::int32_t>{10000, 0}));
}

// ---- face, edge and corner copies ----

struct FaceCase {
  const char* name;
  Vec3 fractional;
  std::vector<Vec3> copies;  // fractional
  bool slab = false;
};

TEST_F(PeriodicPhases, FaceEdgeAndCornerCopiesInNestedOrder) {
  const std::vector<FaceCase> cases{
      {"face", {0.5f, 0.2f, 0.1f}, {{-0.5f, 0.2f, 0.1f}}},
      {"within tolerance", {0.495f, 0.2f, 0.1f}, {{-0.505f, 0.2f, 0.1f}}},
      {"outside tolerance", {0.48f, 0.2f, 0.1f}, {}},
      {"unwrapped above the face", {0.1f, 0.2f, 0.505f}, {{0.1f, 0.2f, -0.495f}}},
      {"edge", {0.5f, 0.1f, 0.5f}, {{-0.5f, 0.1f, 0.5f}, {-0.5f, 0.1f, -0.5f}, {0.5f, 0.1f, -0.5f}}},
      {"corner",
       {0.5f, 0.5f, 0.5f},
       {{-0.5f, 0.5f, 0.5f},
        {-0.5f, -0.5f, 0.5f},
        {-0.5f, -0.5f, -0.5f},
        {-0.5f, 0.5f, -0.5f},
        {0.5f, -0.5f, 0.5f},
        {0.5f, -0.5f, -0.5f},
        {0.5f, 0.5f, -0.5f}}},
      // A hair inside a lower face: the copy lies one cell up.
      {"lower face", {0.2f, -0.495f, 0.1f}, {{0.2f, 0.505f, 0.1f}}},
      {"lower and upper face",
       {-0.498f, 0.1f, 0.5f},
       {{0.502f, 0.1f, 0.5f}, {0.502f, 0.1f, -0.5f}, {-0.498f, 0.1f, -0.5f}}},
      {"lower corner",
       {-0.5f, -0.5f, -0.496f},
       {{0.5f, -0.5f, -0.496f},
        {0.5f, 0.5f, -0.496f},
        {0.5f, 0.5f, 0.504f},
        {0.5f, -0.5f, 0.504f},
        {-0.5f, 0.5f, -0.496f},
        {-0.5f, 0.5f, 0.504f},
        {-0.5f, -0.5f, 0.504f}}},
      // A slab has no neighbour across its vacuum.
      {"slab edge", {0.5f, 0.2f, 0.5f}, {{-0.5f, 0.2f, 0.5f}}, true},
  };
  // Cell edges 10, 20, 40 keep every position exact to three decimals.
  const Cell cell{{{10, 0, 0}, {0, 20, 0}, {0, 0, 40}}};
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    setCell(cell);
    RunOptions options;
    options.allface = true;
    options.slab = c.slab;
    settle(options);
    store(c.fractional[0] * 10, c.fractional[1] * 20, c.fractional[2] * 40, 14);
    writeFaceAtoms(run());
    const std::vector<std::string> lines = sceneLines();
    ASSERT_EQ(lines.size(), c.copies.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const Vec3& f = c.copies[n];
      char expected[80];
      std::snprintf(expected, sizeof expected, " atom      Si    %10.3f%10.3f%10.3f",
                    static_cast<double>(f[0] * 10), static_cast<double>(f[1] * 20),
                    static_cast<double>(f[2] * 40));
      EXPECT_EQ(lines[n], expected) << "copy " << n;
    }
    EXPECT_EQ(run().nimg(), static_cast<std::int32_t>(c.copies.size()));
    EXPECT_EQ(imgsrc(), std::vector<std::int32_t>(c.copies.size(), 0));
  }
}

TEST_F(PeriodicPhases, FaceReportListsEveryStoredAtomAndCountsAmongAtomsRead) {
  setCell(kCube);
  settleWith(&RunOptions::allface);
  // A marker read first but not stored: the face atom is the second atom read.
  readOnly(0, 0, 0);
  store(5.0f, 2.0f, 1.0f, 8);
  store(-1.0f, 0.0f, 0.0f, 1);
  listImages(3);  // bond images before these
  run().scene.bondImages()[1].copyOf.source = 1;
  run().scene.bondImages()[2].copyOf.source = 1;
  writeFaceAtoms(run());
  EXPECT_EQ(console(),
            " ck_nat           3           8\n"
            " atom  O        5.000     2.000     1.000     0.500     0.200     0.100\n"
            " atom  H       -1.000     0.000     0.000    -0.100     0.000     0.000\n");
  EXPECT_EQ(sceneLines(), std::vector<std::string>{" atom      O         -5.000     2.000     1.000"});
  EXPECT_EQ(imgsrc(), (std::vector<std::int32_t>{0, 1, 1, 1}));
}

// ---- cell outline ----

TEST_F(PeriodicPhases, CubicCellAsTwelveLines) {
  setCell(kCube);
  settleWith(&RunOptions::dolines);
  writeCellOutline(run());
  const std::vector<std::string> lines = sceneLines();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "  line    -5.0000   -5.0000   -5.0000   -5.0000   -5.0000    5.0000");
  EXPECT_EQ(lines[1], "  line    -5.0000   -5.0000   -5.0000   -5.0000    5.0000   -5.0000");
  EXPECT_EQ(lines[2], "  line    -5.0000   -5.0000   -5.0000    5.0000   -5.0000   -5.0000");
  EXPECT_EQ(lines[11], "  line    -5.0000    5.0000    5.0000    5.0000    5.0000    5.0000");
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(console(), "");
}

TEST_F(PeriodicPhases, CubicCellAsCornerAtomsSpeciesAndBonds) {
  setCell(kCube);
  settle(RunOptions{});
  writeCellOutline(run());
  const std::vector<std::string> lines = sceneLines();
  ASSERT_EQ(lines.size(), 31u);
  const std::vector<std::string> corners{
      " atom A1   -5.0000   -5.0000   -5.0000", " atom B1    5.0000    5.0000    5.0000",
      " atom A2   -5.0000    5.0000    5.0000", " atom B2    5.0000   -5.0000   -5.0000",
      " atom A3    5.0000   -5.0000    5.0000", " atom B3   -5.0000    5.0000   -5.0000",
      " atom A4    5.0000    5.0000   -5.0000", " atom B4   -5.0000   -5.0000    5.0000",
  };
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 9), corners);
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], " spec A1    0.0500    1.0000    0.0000    0.0000");
  EXPECT_EQ(lines[11], " spec B1    0.0500    0.0000    1.0000    0.0000");
  EXPECT_EQ(lines[18], "");
  EXPECT_EQ(lines[19], " bonds A1  B2   0.000 500.000   0.050   1.000   0.000   1.000");
  EXPECT_EQ(lines[30].substr(0, 13), " bonds A4  B3");
  const std::array<Vec3, 8> expected{
      {{-5, -5, -5}, {5, 5, 5}, {-5, 5, 5}, {5, -5, -5}, {5, -5, 5}, {-5, 5, -5}, {5, 5, -5}, {-5, -5, 5}}};
  EXPECT_EQ(cornerPoints(), expected);
}

// The viewer draws no stick thicker than its balls: in every unit the stick
// as written is at most the corner ball as written. In picometre the ball is
// 2.6459 and the stick, 2.646 when rounded, is written 2.645.
TEST_F(PeriodicPhases, CornerSticksAreNeverThickerThanTheBallsAsWritten) {
  const struct {
    bool KeywordOptions::*unit;
    const char* ball;
    const char* stick;
  } kCases[] = {
      {&RunOptions::allbonds, "    0.0500", "   0.050"},  // bohr: no unit flag
      {&RunOptions::doangs, "    0.0265", "   0.026"},
      {&RunOptions::dopm, "    2.6459", "   2.645"},
  };
  for (const auto& c : kCases) {
    restart();
    setCell(kCube);
    settleWith(c.unit);
    writeCellOutline(run());
    const std::vector<std::string> lines = sceneLines();
    ASSERT_EQ(lines.size(), 31u);
    for (std::size_t spec = 10; spec < 18; ++spec)
      EXPECT_EQ(lines[spec].substr(8, 10), c.ball) << lines[spec];
    for (std::size_t bond = 19; bond < 31; ++bond) {
      EXPECT_EQ(lines[bond].substr(lines[bond].size() - 32, 8), c.stick) << lines[bond];
    }
  }
}

TEST_F(PeriodicPhases, SlabBoxIsCutToTheOccupiedLayer) {
  setCell(Cell{{{10, 0, 0}, {0, 10, 0}, {0, 0, 40}}});
  settleWith(&RunOptions::slab);
  readOnly(0, 0, -4);
  // The box follows the atoms where they are written, not the folded range
  // the slab test measured.
  run().atoms.fmin3 = 0.3f;
  run().atoms.fmax3 = 0.4f;
  run().atoms.writtenMin3 = -0.1f;
  run().atoms.writtenMax3 = 0.2f;
  writeCellOutline(run());
  EXPECT_EQ(console(), "ck_slab    -0.100     0.200    40.000\n");
  // The extent stays as the coordinate section left it.
  EXPECT_EQ(run().atoms.writtenMin3, -0.1f);
  EXPECT_EQ(run().atoms.writtenMax3, 0.2f);
  for (std::size_t n = 0; n < 8; ++n) {
    const float z = cornerPoints()[n][2];
    EXPECT_TRUE(z == -4.0f || z == 8.0f) << "corner " << n << " at z " << z;
  }
  EXPECT_EQ(cornerPoints()[0][2], -4.0f);  // A1 at the bottom, B1 at the top
  EXPECT_EQ(cornerPoints()[1][2], 8.0f);
}

}  // namespace
}  // namespace quorvel
