/*
 * Checks how a surface position maps to a colour class, and how a four-value $segment block is
 * read into scene points. The reader tests write INCOOR through a TempRun, settle the options and
 * call readSolvationSurface. They then compare the console text, the written scene file and the
 * stored PlainSurfacePoint records.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "surface/colour_class.hpp"
#include "surface/phases.hpp"
#include "temp_run.hpp"

namespace quorvel {
namespace {

using testing_support::RunSetup;
using testing_support::TempRun;

// Rounding takes the nearest integer, with halves away from zero, and then clamps to 1..21. So
// -0.5 rounds to -1 and becomes 1, 22.0 becomes 21, and NaN goes to the middle class 11.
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

// Four-value densities of 0.001 (class 12), the last one 0.5 (class 21).
const std::string& fourValueLine(int k) {
  // All calls share one buffer, so the returned reference holds only until the next call; lines
  // appends it before calling again.
  static std::string text;
  text = std::to_string(k) + " 1 0.5 -0.5 2.0 0 0 " + (k == 22501 ? "0.5" : "0.001") + "\n";
  return text;
}

TEST(SolvationSurface, FourValueBlockIsReadWholeWithoutWarning) {
  // The two lines after $segment are passed over, so all 22501 numbered lines become points.
  TempRun t("$segment\nskipped\nskipped\n" + lines(22501, fourValueLine) + "$end\n", RunSetup());
  t.run->settle(RunOptions{});
  readSolvationSurface(*t.run, *t.input);
  EXPECT_EQ(t.console(), "");
  const std::string scene = t.scene();
  // Density 0.001 gives class 12 and the final 0.5 gives class 21, each printed with its
  // coordinates and line index.
  EXPECT_NE(scene.find(" atom      12       0.500    -0.500     2.000 22500\n"), std::string::npos);
  EXPECT_TRUE(scene.ends_with(" atom      21       0.500    -0.500     2.000 22501\n"));
  EXPECT_EQ(t.run->scene.records<PlainSurfacePoint>().size(), 22501u);
  // The block ends at the line that is not a segment.
  EXPECT_EQ(t.input->line().substr(0, 5), "$end ");
}

TEST(SolvationSurface, FourValueBlockEndingNormallyShowsNoDensityRange) {
  TempRun t("$segment\n\n\n1 1 0 0 0 0 0 0.002\n$end\n", RunSetup());
  t.run->settle(RunOptions{});
  readSolvationSurface(*t.run, *t.input);
  EXPECT_EQ(t.console(), "");
  EXPECT_EQ(t.scene(), " atom      12       0.000     0.000     0.000     1\n");
}

}  // namespace
}  // namespace quorvel
