#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "surface/colour_class.hpp"
#include "surface/phases.hpp"
#include "temp_run.hpp"

namespace quorvel {
namespace {

using testing_support::TempRun;

TEST(ColourClass, NearestIntegerHalvesAwayFromZeroLimitedToTheRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float position;
    int expected;
  };
  for (const Case c :
       {Case{11.0f, 11}, Case{11.5f, 12}, Case{10.5f, 11}, Case{11.499999f, 11}, Case{10.49999f, 10},
        Case{1.5f, 2}, Case{1.49f, 1}, Case{0.5f, 1}, Case{-0.5f, 1}, Case{-3.0e9f, 1}, Case{20.5f, 21},
        Case{20.49f, 20}, Case{22.0f, 21}, Case{3.0e9f, 21}, Case{inf, 21}, Case{-inf, 1}, Case{nan, 11}}) {
    EXPECT_EQ(colourClass(c.position), c.expected) << c.position;
  }
}

std::string lines(int count, const std::string& (*line)(int)) {
  std::string text;
  for (int k = 1; k <= count; ++k) text += line(k);
  return text;
}

// Four-value densities: 0.001 for most, the largest 0.0031 first at 7 (again
// at 9), the smallest -0.0042 at 22500. A 22501st line would be class 21.
const std::string& fourValueLine(int k) {
  static std::string text;
  const char* density = k == 7 || k == 9 ? "0.0031" : k == 22500 ? "-0.0042" : k == 22501 ? "0.5" : "0.001";
  text = std::to_string(k) + " 1 0.5 -0.5 2.0 0 0 " + density + "\n";
  return text;
}

TEST(SolvationSurface, FourValueBlockAtCapacityShowsTheDensityRangeAndStops) {
  TempRun t("$segment\nskipped\nskipped\n" + lines(22501, fourValueLine) + "$end\n");
  readSolvationSurface(*t.run);
  EXPECT_EQ(t.console(),
            " min,max surf charge density a0-2 -0.0042  0.0031   AA-2:  -0.015   0.01122500    7\n"
            " Warning too many segments\n");
  const std::string scene = t.scene();
  EXPECT_NE(scene.find(" atom      13       0.500    -0.500     2.000     7\n"), std::string::npos);
  EXPECT_NE(scene.find(" atom      12       0.500    -0.500     2.000 22499\n"), std::string::npos);
  EXPECT_NE(scene.find(" atom       9       0.500    -0.500     2.000 22500\n"), std::string::npos);
  EXPECT_EQ(scene.find("22501"), std::string::npos);
  EXPECT_TRUE(t.run->cosmoseen);
  // The line after the capacity was not read.
  EXPECT_EQ(t.run->linebuf.substr(0, 6), "22500 ");
}

TEST(SolvationSurface, FourValueBlockEndingNormallyShowsNoDensityRange) {
  TempRun t("$segment\n\n\n1 1 0 0 0 0 0 0.002\n$end\n");
  readSolvationSurface(*t.run);
  EXPECT_EQ(t.console(), "");
  EXPECT_EQ(t.scene(), " atom      12       0.000     0.000     0.000     1\n");
}

}  // namespace
}  // namespace quorvel
