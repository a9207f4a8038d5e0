/*
 * Tests the phase that reads per-element radius and colour overrides from an ATOMR file in the
 * working directory. A fixture gives each case a fresh run and directory, writes the file, calls
 * readRadiusOverrides directly and returns the console text. That text holds a banner, one echo
 * line per applied override and any error or unknown-symbol report. Cases then compare the element
 * table with a freshly built one, so only the named element may differ, and one case passes the
 * values read on to useElement.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "input/phases.hpp"
#include "run/run.hpp"
#include "temp_run.hpp"
#include "text/stops.hpp"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using Rgb = std::array<float, 3>;

// Printed first whenever the phase runs, even for an empty file, so every expected console text
// starts with it.
const std::string kBanner = " customized cutoff radii:( R_cut = r_a + r_b )\n";

std::string errorLine(int line) {
  // The line number comes after eleven spaces, so errorLine(2) ends in eleven spaces, "2" and a
  // newline; it names the line at which reading stopped.
  return " reading ATOMR ended with Error on line " + std::string(11, ' ') + std::to_string(line) + "\n";
}

// Runs the phase in a fresh working directory that holds `atomr` and keeps
// the console text. (Without "ATOMR" the phase does not run: see the phase table.)
class RadiusOverrides : public ::testing::Test {
 protected:
  std::string runWith(const char* atomr) {
    // A null text writes no file; the phase is still called directly, whatever the phase table
    // would decide.
    if (atomr != nullptr) scratch_->writeFile("ATOMR", atomr);
    readRadiusOverrides(*scratch_->run, *scratch_->input);
    return scratch_->console();
  }
  std::string console() { return scratch_->console(); }

  // Every element except `changed` still has its start-up values.
  void expectUntouchedExcept(int changed) {
    // A freshly built table holds the start-up values; passing 0, which is no element number,
    // checks every element from 1 to kElementCount.
    const ElementTable defaults;
    for (int z = 1; z <= kElementCount; ++z) {
      if (z == changed) continue;
      EXPECT_EQ(scratch_->run->elements[z].radius, defaults[z].radius) << "z=" << z;
      EXPECT_EQ(scratch_->run->elements[z].colour, defaults[z].colour) << "z=" << z;
    }
  }
  ElementEntry& element(int z) { return scratch_->run->elements[z]; }

  // A fresh run in a fresh directory, for each case of a table.
  void restart() {
    // The old run is destroyed before the new one is built, so the two never exist at once.
    scratch_.reset();
    scratch_ = std::make_unique<testing_support::TempRun>();
  }

  std::unique_ptr<testing_support::TempRun> scratch_ = std::make_unique<testing_support::TempRun>();
};

TEST_F(RadiusOverrides, EmptyFilePrintsBannerOnly) {
  EXPECT_EQ(runWith(""), kBanner);
  expectUntouchedExcept(0);
}

TEST_F(RadiusOverrides, SingleLines) {
  // Iron's start-up colour, for the cases that leave the colour alone.
  const Rgb ironDefault = ElementTable()[26].colour;
  // The echo gives the radius in bohr (au) and in ångström, so 2.2 au times about 0.529 prints
  // 1.16 A. The symbol is echoed in its proper case, as with "cl". Commas may separate values, and
  // values past the third colour are ignored, as the H line shows.
  const struct {
    const char* line;
    int z;
    float radius;
    Rgb colour;
    const char* echo;
  } cases[] = {
      {"Fe 2.2\n", 26, 2.2f, ironDefault, "  Fe  26   2.20 au   1.16 A  col=  0.64  0.60  0.92\n"},
      {" O 1.2 1 0 0\n",
       8,
       1.2f,
       {1.0f, 0.0f, 0.0f},
       "  O    8   1.20 au   0.64 A  col=  1.00  0.00  0.00\n"},
      {"cl 1.8 0 1 0\n",
       17,
       1.8f,
       {0.0f, 1.0f, 0.0f},
       "  Cl  17   1.80 au   0.95 A  col=  0.00  1.00  0.00\n"},
      {"C 0\n", 6, 0.0f, {0.3f, 0.3f, 0.3f}, "  C    6   0.00 au   0.00 A  col=  0.30  0.30  0.30\n"},
      {"Qa 1.0 1 1 1\n",
       104,
       1.0f,
       {1.0f, 1.0f, 1.0f},
       "  Qa 104   1.00 au   0.53 A  col=  1.00  1.00  1.00\n"},
      {"H  -1.5,0.5,0.5,0.5 9 9\n",
       1,
       -1.5f,
       {0.5f, 0.5f, 0.5f},
       "  H    1  -1.50 au  -0.79 A  col=  0.50  0.50  0.50\n"},
      // Fewer than three colour values, or a bad one: the colour stays.
      {"Fe 2.0 1 0\n", 26, 2.0f, ironDefault, "  Fe  26   2.00 au   1.06 A  col=  0.64  0.60  0.92\n"},
      {"Fe 2.0 1 0 x\n", 26, 2.0f, ironDefault, "  Fe  26   2.00 au   1.06 A  col=  0.64  0.60  0.92\n"},
      // A colour list ended by "/" or with empty values: what was read
      // applies, the rest of the colour stays.
      {"Fe 2.0 1 /\n",
       26,
       2.0f,
       {1.0f, ironDefault[1], ironDefault[2]},
       "  Fe  26   2.00 au   1.06 A  col=  1.00  0.60  0.92\n"},
      {"Fe 2.0,1,,0\n",
       26,
       2.0f,
       {1.0f, ironDefault[1], 0.0f},
       "  Fe  26   2.00 au   1.06 A  col=  1.00  0.60  0.00\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case starts afresh so no earlier line's change is seen; expectUntouchedExcept then
    // proves that the line touched only its own element.
    restart();
    EXPECT_EQ(runWith(c.line), kBanner + c.echo);
    EXPECT_EQ(element(c.z).radius, c.radius);
    EXPECT_EQ(element(c.z).colour, c.colour);
    expectUntouchedExcept(c.z);
  }
}

TEST_F(RadiusOverrides, UnreadableRadiusEndsThePhase) {
  const char* lines[] = {"Fe\n", "Fe x\n", "\n", "   \n"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    restart();
    EXPECT_EQ(runWith((std::string("O 1.2\n") + line + "H 1.0\n").c_str()),
              kBanner + "  O    8   1.20 au   0.64 A  col=  0.90  0.00  0.00\n" + errorLine(2));
    EXPECT_EQ(element(8).radius, 1.2f);
    expectUntouchedExcept(8);
  }
}

TEST_F(RadiusOverrides, LaterLinesOverrideAndBlankLineStopsReading) {
  const std::string out = runWith(
      "Fe 2.2\n"
      "fe 2.4 0 0 0\n"
      "C 1.5\n"
      "\n"
      "N 1.0\n");
  EXPECT_EQ(out, kBanner +
                     "  Fe  26   2.20 au   1.16 A  col=  0.64  0.60  0.92\n"
                     "  Fe  26   2.40 au   1.27 A  col=  0.00  0.00  0.00\n"
                     "  C    6   1.50 au   0.79 A  col=  0.30  0.30  0.30\n" +
                     errorLine(4));
  EXPECT_EQ(element(26).radius, 2.4f);
  EXPECT_EQ(element(6).radius, 1.5f);
  EXPECT_EQ(element(7).radius, 0.0f);
}

TEST_F(RadiusOverrides, UnknownSymbolIsReportedAndSkipped) {
  const std::string out = runWith(
      "Xx 1.0 1 1 1\n"
      "C1 2.0\n"
      "Fe 2.2\n");
  EXPECT_EQ(out, kBanner + " reading ATOMR: unknown element symbol Xx on line " + std::string(11, ' ') +
                     "1\n" + " reading ATOMR: unknown element symbol C1 on line " + std::string(11, ' ') +
                     "2\n" + "  Fe  26   2.20 au   1.16 A  col=  0.64  0.60  0.92\n");
  expectUntouchedExcept(26);
}

TEST_F(RadiusOverrides, ValuesMeetTheElementUseStep) {
  runWith(
      "C 0\n"
      "Qa 1.0 1 1 1\n"
      "Q  5.0\n"
      "O 1.2\n");
  Sink sink;
  // The radii read from the file are not final: the use step replaces the zero given to C with
  // 1.7569861 and Qa's 1.0 with 0.2, keeps Qa's colour, and leaves O's 1.2 as given.
  useElement(scratch_->run->elements, 6, nuc(6), sink);
  useElement(scratch_->run->elements, 104, nuc(104), sink);
  useElement(scratch_->run->elements, 108, nuc(108), sink);
  useElement(scratch_->run->elements, 8, nuc(8), sink);
  EXPECT_EQ(element(6).radius, 1.7569861f);
  EXPECT_EQ(element(104).radius, 0.2f);
  EXPECT_EQ(element(104).colour, (Rgb{1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(element(108).radius, -0.2f);
  EXPECT_EQ(element(8).radius, 1.2f);
}

TEST_F(RadiusOverrides, DirectoryNamedAtomrIsAFailure) {
  // Reading a directory named ATOMR throws IoError instead of being taken as an empty file.
  fs::create_directory(scratch_->dir() / "ATOMR");
  EXPECT_THROW(readRadiusOverrides(*scratch_->run, *scratch_->input), IoError);
}

}  // namespace
}  // namespace quorvel
