#include "formats/step_energy.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quorvel {
namespace {

// The energy and gradient of the step-end lines the calculations print, and
// the labels the end-to-end cases use, which hold no number.
TEST(StepEnergy, NumbersAfterTheirNamesAsPrinted) {
  const struct {
    const char* line;
    const char* energy;
    const char* gradient;
  } cases[] = {
      {"df  bin            step   0   energy =     -8.5123417   |grad| =  0.041210", "-8.5123417",
       "0.041210"},
      {"df  bin            lattice step 1, geo 1 E = -274.6123418  grad = 0.031270", "-274.6123418",
       "0.031270"},
      {"df  bin  energy =  step one", "", ""},
      {"df  bin  energy = -4.5e+02 grad=.012", "-4.5e+02", ".012"},
      // Not a plain number: a D exponent, a number glued to a word.
      {"df  bin  energy = 1.5D+00  grad = 3x", "", ""},
      // Nor an exponent without its letter, which the outputs' readers take
      // for something else.
      {"df  bin  energy =  1.5+3  |grad| = 2.0-1", "", ""},
      {"df  bin  E = -1.5-03  grad = +2.E+1", "", "+2.E+1"},
      // "E" and "grad" only as words: not inside "ENERGY" or "gradient".
      {"df  bin  ENERGY = 1.0  gradient = 2.0  E = 3.0", "3.0", ""},
      {"df  bin", "", ""},
  };
  for (const auto& c : cases) {
    const StepEnergy found = readStepEnergy(c.line);
    EXPECT_EQ(found.energy, c.energy) << c.line;
    EXPECT_EQ(found.gradient, c.gradient) << c.line;
  }
}

TEST(StepEnergy, PlainNumbersInTheFormEveryReaderTakes) {
  const struct {
    const char* text;
    const char* plain;
  } cases[] = {
      {"-8.5123417", "-8.5123417"}, {"+1.5", "1.5"},          {".012", "0.012"}, {"-.5", "-0.5"}, {"2.", "2"},
      {"007.50", "7.50"},           {"-4.5e+02", "-4.5e+02"}, {"1.E5", "1E5"},
  };
  for (const auto& c : cases) EXPECT_EQ(plainNumber(c.text), c.plain) << c.text;
}

}  // namespace
}  // namespace quorvel
