#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "input/phases.hpp"
#include "temp_run.hpp"
#include "text/stops.hpp"

namespace quorvel {
namespace {

using testing_support::TempRun;

std::string atomLine(const char* symbol, float x, float y, float z) {
  char text[128];
  std::snprintf(text, sizeof text, "%-2s        %20.14f%20.14f%20.14f\n", symbol, static_cast<double>(x),
                static_cast<double>(y), static_cast<double>(z));
  return text;
}

// The coordinate section starts right away; the cell is set directly.
void setCell(Run& run, float a, float b, float c) {
  run.header.xtal.ndim = 3;
  run.header.xtal.cellvec = {{{a, 0, 0}, {0, b, 0}, {0, 0, c}}};
  recip(run.header.xtal.cellvec, run.header.xtal.recvec, run.header.cellVolume);
}

// Folding multiplies by reciprocal vectors, so folded values may be off by an ulp.
void expectNear(const std::vector<Vec3>& actual, const std::vector<Vec3>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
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

int countLines(const std::string& text) {
  int n = 0;
  for (char ch : text) n += ch == '\n';
  return n;
}

TEST(Coordinates, StoreLimitStopsAtTheAtomThatOverflowsIt) {
  for (int atoms : {22499, 22500}) {
    std::string file;
    for (int i = 0; i < atoms; ++i) file += atomLine("H", 0, 0, static_cast<float>(i % 7));
    file += "$end\n";
    TempRun t(file);
    setCell(*t.run, 100, 100, 100);
    t.run->header.completion.allbonds = true;
    if (atoms == 22499) {
      readCoordinates(*t.run);
      EXPECT_EQ(t.run->atoms.ncoor(), 89996);
      EXPECT_EQ(t.run->atoms.nat(), 22499);
      continue;
    }
    try {
      readCoordinates(*t.run);
      FAIL() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.stoptext, "n3");
    }
    // No console message; the overflowing atom is neither kept nor written.
    EXPECT_EQ(t.console(),
              "Element Radius (display RGBcolor) in ATOMR format\n"
              "H   0.7981    0.970  0.970  0.970    1\n");
    EXPECT_EQ(t.run->atoms.nat(), 22499);
    EXPECT_EQ(countLines(t.scene()), 22499);
  }
}

TEST(Coordinates, FaceModeStoresChemicalElementsOnly) {
  TempRun t(atomLine("Qa", 0, 0, 0) + atomLine("c", 5, 0, 0) + atomLine("Xx", 1, 1, 1) +
            atomLine("O", 12, 0, 0) + "$end\n");
  setCell(*t.run, 10, 10, 10);
  t.run->header.completion.allface = true;
  readCoordinates(*t.run);
  const quorvel::Run& run = *t.run;
  EXPECT_EQ(run.atoms.ncoor(), 8);
  expectStored(run.atoms.coor, {{5, 0, 0}, {2, 0, 0}}, {6, 8}, {1, 3});
  EXPECT_EQ(run.atoms.nat(), 4);
  expectNear(run.atoms.coor0, {{0, 0, 0}, {5, 0, 0}, {1, 1, 1}, {2, 0, 0}});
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
  EXPECT_EQ(run.elements[104].radius, 0.2f);
}

TEST(Coordinates, BondModeStoresMarkersWithTheirElementNumber) {
  TempRun t(atomLine("Q", 1, 0, 0) + atomLine("", 0, 2, 0) + atomLine("H", 0, 0, 3) + "$end\n");
  setCell(*t.run, 10, 10, 10);
  t.run->header.completion.allbonds = true;
  readCoordinates(*t.run);
  const quorvel::Run& run = *t.run;
  expectStored(run.atoms.coor, {{1, 0, 0}, {0, 0, 3}}, {108, 1}, {0, 2});
  EXPECT_EQ(run.elements[108].radius, -0.2f);
  EXPECT_NE(t.console().find("unknown element symbol \"  \" on line 2"), std::string::npos);
}

TEST(Coordinates, UnwrapKeepsLayersTogether) {
  TempRun t(atomLine("C", 0, 0, -5.4f) + atomLine("C", 12, 0, -0.09f) + "$end\n");
  setCell(*t.run, 10, 10, 18);
  t.run->header.keywords.unwrap = true;
  readCoordinates(*t.run);
  const quorvel::Run& run = *t.run;
  EXPECT_TRUE(run.atoms.coor.empty());
  ASSERT_EQ(run.atoms.coor0.size(), 2u);
  EXPECT_NEAR(run.atoms.coor0[0][2], 12.6f, 1e-5f);  // f3 -0.3 moves up to 0.7
  EXPECT_NEAR(run.atoms.coor0[1][0], 2.0f, 1e-5f);
  EXPECT_EQ(run.atoms.coor0[1][2], -0.09f);  // f3 -0.005 stays
  EXPECT_NEAR(run.atoms.fmax3, 0.7f, 1e-6f);
  EXPECT_NEAR(run.atoms.fmin3, -0.005f, 1e-6f);
}

TEST(Coordinates, SlabRequestWithFaceModeDrawsNoBonds) {
  TempRun t("$end\n");
  setCell(*t.run, 10, 10, 10);
  t.run->header.keywords.slab = true;
  t.run->header.completion.allface = true;
  readCoordinates(*t.run);
  // No atom, so no slab test: the request alone makes the slab.
  EXPECT_FALSE(t.run->atoms.slabFound);
  settleOptions(*t.run);
  EXPECT_TRUE(t.run->opt().slab);
  EXPECT_FALSE(t.run->opt().allbonds);
  EXPECT_EQ(t.console(), "Element Radius (display RGBcolor) in ATOMR format\n");
}

TEST(Coordinates, UnreadableAtomFieldIsReadError) {
  TempRun t(atomLine("C", 0, 0, 0) + "C         1.0.0\n");
  EXPECT_THROW(readCoordinates(*t.run), FatalStop);
  std::string bad = "C         1.0.0";
  bad.resize(kLineWidth, ' ');
  std::string console = t.console();
  EXPECT_EQ(console.substr(console.size() - bad.size() - 6), "Error" + bad + "\n");
}

}  // namespace
}  // namespace quorvel
