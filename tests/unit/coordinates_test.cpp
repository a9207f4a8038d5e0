/*
 * Tests readCoordinates and the slab-gap helper on small structure files read in a TempRun with a
 * chosen box and mode. Each test writes atom lines in the fixed-column layout, reads them, and
 * checks where the scene places the atoms. It also checks which atoms are stored when faces or
 * bonds are completed, the scene records and console text written, and for slabs the vacuum found
 * and the extent of the written atoms. Unknown symbols, unwrapping along the third vector and a
 * read error partway through are covered too.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "input/phases.hpp"
#include "input/slab_vacuum.hpp"
#include "temp_run.hpp"
#include "text/stops.hpp"

namespace quorvel {
namespace {

using testing_support::RunSetup;
using testing_support::TempRun;

std::string atomLine(const char* symbol, float x, float y, float z) {
  // Two columns of symbol, eight blanks and three 20-wide numbers put x, y and z in columns 11-30,
  // 31-50 and 51-70.
  char text[128];
  std::snprintf(text, sizeof text, "%-2s        %20.14f%20.14f%20.14f\n", symbol, static_cast<double>(x),
                static_cast<double>(y), static_cast<double>(z));
  return text;
}

// Every atom read, where the scene places it.
std::vector<Vec3> sceneAtoms(const quorvel::Run& run) { return run.scene.atoms().positions(); }

// Folding multiplies by reciprocal vectors, so folded values may be off by an ulp.
void expectNear(const std::vector<Vec3>& actual, const std::vector<Vec3>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // 1e-5 bohr absorbs the ulp-sized error of folding.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(actual[i][k], expected[i][k], 1e-5f) << "point " << i;
  }
}

// The stored atoms as positions, element numbers and sources.
void expectStored(const std::vector<StoredAtom>& coor, const std::vector<Vec3>& positions,
                  const std::vector<int>& elements, const std::vector<std::int32_t>& sources) {
  std::vector<Vec3> p;
  std::vector<int> e;
  std::vector<std::int32_t> s;
  for (const StoredAtom& atom : coor) {
    p.push_back(atom.position);
    e.push_back(atom.element);
    s.push_back(atom.source);
  }
  expectNear(p, positions);
  EXPECT_EQ(e, elements);
  EXPECT_EQ(s, sources);
}

TEST(Coordinates, FaceModeStoresChemicalElementsOnly) {
  TempRun t(atomLine("Qa", 0, 0, 0) + atomLine("c", 5, 0, 0) + atomLine("Xx", 1, 1, 1) +
                atomLine("O", 12, 0, 0) + "$end\n",
            RunSetup().inBox(10, 10, 10).completingFaces());
  readCoordinates(*t.run, *t.input);
  const quorvel::Run& run = *t.run;
  // 8 for the two stored atoms.
  EXPECT_EQ(run.atoms.ncoor(), 8);
  // Only C and O are stored; sources are zero-based line numbers. Lowercase "c" reads as C, and O
  // at x 12 is folded by the box edge of 10 to 2.
  expectStored(run.atoms.coor, {{5, 0, 0}, {2, 0, 0}}, {6, 8}, {1, 3});
  // All four lines count as atoms, the Q symbol and the unknown one included.
  EXPECT_EQ(run.nat(), 4);
  expectNear(sceneAtoms(run), {{0, 0, 0}, {5, 0, 0}, {1, 1, 1}, {2, 0, 0}});
  EXPECT_EQ(t.scene(),
            " atom      Qa         0.000     0.000     0.000\n"
            " atom      C          5.000     0.000     0.000\n"
            " atom      Xx         1.000     1.000     1.000\n"
            " atom      O          2.000     0.000     0.000\n");
  EXPECT_EQ(t.console(),
            "Element Radius (display RGBcolor) in ATOMR format\n"
            "Qa  0.2000    0.000  1.000  0.000  104\n"
            "C   1.7570    0.300  0.300  0.300    6\n"
            "Warning: unknown element symbol \"Xx\" on line 3, atom drawn without element data\n"
            "O   2.0167    0.900  0.000  0.000    8\n");
  // "Qa" is given element number 104 with radius 0.2, though it is not stored in face mode.
  EXPECT_EQ(run.elements[104].radius, 0.2f);
}

TEST(Coordinates, BondModeStoresMarkersWithTheirElementNumber) {
  TempRun t(atomLine("Q", 1, 0, 0) + atomLine("", 0, 2, 0) + atomLine("H", 0, 0, 3) + "$end\n",
            RunSetup().inBox(10, 10, 10).completingBonds());
  readCoordinates(*t.run, *t.input);
  const quorvel::Run& run = *t.run;
  // In bond mode the Q marker is stored as element 108; the blank symbol is warned about and left
  // out, so sources are 0 and 2.
  expectStored(run.atoms.coor, {{1, 0, 0}, {0, 0, 3}}, {108, 1}, {0, 2});
  EXPECT_EQ(run.elements[108].radius, -0.2f);
  EXPECT_NE(t.console().find("unknown element symbol \"  \" on line 2"), std::string::npos);
}

TEST(Coordinates, UnwrapKeepsLayersTogether) {
  TempRun t(atomLine("C", 0, 0, -5.4f) + atomLine("C", 12, 0, -0.09f) + "$end\n",
            RunSetup().inBox(10, 10, 18).keyword(&KeywordOptions::unwrap, true));
  readCoordinates(*t.run, *t.input);
  const quorvel::Run& run = *t.run;
  EXPECT_TRUE(run.atoms.coor.empty());
  ASSERT_EQ(sceneAtoms(run).size(), 2u);
  // In a box 18 high, z -5.4 is fraction -0.3; unwrapping adds one cell height, giving 12.6.
  EXPECT_NEAR(sceneAtoms(run)[0][2], 12.6f, 1e-5f);  // f3 -0.3 moves up to 0.7
  EXPECT_NEAR(sceneAtoms(run)[1][0], 2.0f, 1e-5f);
  // A fraction as small as -0.005 is left alone, so the value stays bit for bit.
  EXPECT_EQ(sceneAtoms(run)[1][2], -0.09f);  // f3 -0.005 stays
  // fmax3 and fmin3 are the extreme third fractions after unwrapping.
  EXPECT_NEAR(run.atoms.fmax3, 0.7f, 1e-6f);
  EXPECT_NEAR(run.atoms.fmin3, -0.005f, 1e-6f);
}

TEST(Coordinates, SlabRequestWithFaceModeDrawsNoBonds) {
  TempRun t("$end\n", RunSetup().inBox(10, 10, 10).completingFaces().keyword(&KeywordOptions::slab, true));
  readCoordinates(*t.run, *t.input);
  // No atom, so no slab test: the request alone makes the slab.
  EXPECT_FALSE(t.run->atoms.slabFound);
  settleOptions(*t.run);
  // settleOptions turns the slab keyword on and all bonds off in face mode.
  EXPECT_TRUE(t.run->opt().slab);
  EXPECT_FALSE(t.run->opt().allbonds);
  EXPECT_EQ(t.console(), "Element Radius (display RGBcolor) in ATOMR format\n");
}

TEST(SlabVacuum, LargestGapBetweenNeighboursInsideTheCell) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<float> fractions;
    bool found;
    float below;
    float above;
  };
  const std::vector<Case> cases{
      {"layer straddling the boundary", {0.43f, -0.47f, 0.47f, -0.43f}, true, -0.43f, 0.43f},
      {"not finite values take no part", {0.1f, nan, -0.2f}, true, -0.2f, 0.1f},
      {"equal gaps: the lower one", {-0.3f, 0.0f, 0.3f}, true, -0.3f, 0.0f},
      {"one distinct value", {0.2f, 0.2f}, false, 0.0f, 0.0f},
      {"no value", {}, false, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const InnerGap gap = largestInnerGap(c.fractions);
    EXPECT_EQ(gap.found, c.found);
    if (!c.found) continue;
    EXPECT_EQ(gap.below, c.below);
    EXPECT_EQ(gap.above, c.above);
  }
}

TEST(Coordinates, SlabFoundWhereverItLiesIsWrittenWhole) {
  struct Case {
    const char* name;
    float height;             // z of the third cell vector
    std::vector<float> read;  // z of the atoms read
    bool allbonds;
    bool slabKeyword;
    std::vector<float> written;  // z of the atoms written
    const char* report;          // the slab line, or nothing
    float low, high;             // the extent of the box
  };
  // The report gives the written layer's lowest and highest third fractions.
  const char* centred = "slab detected!   0.450   0.550\n";
  const char* acrossBoundary = "slab detected!  -0.100   0.200\n";
  const std::vector<Case> cases{
      // Folded to 0.45 and -0.45: the vacuum lies inside the cell.
      {"centred, completed", 40, {18, 22}, true, false, {18, 22}, centred, 0.45f, 0.55f},
      {"centred, read beyond the cell", 40, {58, -18}, true, false, {18, 22}, centred, 0.45f, 0.55f},
      // Not completed: written as read, only the test finds the layer.
      {"centred, as read", 40, {18, 22}, false, false, {18, 22}, centred, 0.45f, 0.55f},
      // The vacuum across the fold boundary: nothing moves.
      {"across the boundary", 40, {-4, 8}, true, false, {-4, 8}, acrossBoundary, -0.1f, 0.2f},
      // 0.9 of 16 bohr is no slab; "$slab" still makes the layer whole.
      {"short gap", 16, {7.2f, 8.8f}, true, false, {7.2f, -7.2f}, "", -0.45f, 0.45f},
      {"short gap, $slab", 16, {7.2f, 8.8f}, true, true, {7.2f, 8.8f}, "", 0.45f, 0.55f},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file;
    for (const float z : c.read) file += atomLine("C", 1, 2, z);
    TempRun t(file + "$end\n", RunSetup()
                                   .inBox(10, 10, c.height)
                                   .completingBonds(c.allbonds)
                                   .keyword(&KeywordOptions::slab, c.slabKeyword));
    readCoordinates(*t.run, *t.input);
    const quorvel::Run& run = *t.run;
    std::vector<Vec3> written;
    std::string records;
    char record[80];
    for (const float z : c.written) {
      written.push_back({1, 2, z});
      std::snprintf(record, sizeof record, " atom      C          1.000     2.000%10.3f\n",
                    static_cast<double>(z));
      records += record;
    }
    expectNear(sceneAtoms(run), written);
    // Atoms are stored only when bonds are completed.
    if (c.allbonds)
      expectNear(std::vector<Vec3>{run.atoms.coor[0].position, run.atoms.coor[1].position}, written);
    EXPECT_EQ(t.scene(), records);
    EXPECT_EQ(t.console(),
              "Element Radius (display RGBcolor) in ATOMR format\n"
              "C   1.7570    0.300  0.300  0.300    6\n" +
                  std::string(c.report));
    // A slab is recorded exactly when the report line is expected.
    EXPECT_EQ(run.atoms.slabFound, *c.report != '\0');
    // writtenMin3 and writtenMax3 are the extreme third fractions of the written atoms.
    EXPECT_NEAR(run.atoms.writtenMin3, c.low, 1e-6f);
    EXPECT_NEAR(run.atoms.writtenMax3, c.high, 1e-6f);
  }
}

TEST(Coordinates, AtomsReadBeforeAnEarlyEndAreWritten) {
  TempRun t(atomLine("C", 0, 0, 18) + atomLine("C", 0, 0, 22) + "C         1.0.0\n",
            RunSetup().inBox(10, 10, 40).completingBonds());
  // The third line, "1.0.0", is unreadable and stops the read.
  EXPECT_THROW(readCoordinates(*t.run, *t.input), FatalStop);
  // No slab test: both atoms as folded.
  EXPECT_EQ(t.scene(),
            " atom      C          0.000     0.000    18.000\n"
            " atom      C          0.000     0.000   -18.000\n");
}

TEST(Coordinates, UnreadableAtomFieldIsReadError) {
  TempRun t(atomLine("C", 0, 0, 0) + "C         1.0.0\n", RunSetup());
  EXPECT_THROW(readCoordinates(*t.run, *t.input), FatalStop);
  std::string bad = "C         1.0.0";
  // The error echoes the line padded to kLineWidth.
  bad.resize(kLineWidth, ' ');
  std::string console = t.console();
  // The 6 covers the five letters of "Error" and the trailing newline.
  EXPECT_EQ(console.substr(console.size() - bad.size() - 6), "Error" + bad + "\n");
}

}  // namespace
}  // namespace quorvel
