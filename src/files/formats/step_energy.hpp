#pragma once
// The energy and gradient that a step-end line of an optimisation prints
// ("energy =     -8.5123417   |grad| =  0.041210", "E = -274.6123418  grad =
// 0.031270"): the number texts as the file prints them, for the writers that
// give them as numbers.
#include <string>
#include <string_view>

namespace quorvel {

struct StepEnergy {
  std::string energy;    // empty when the line holds none
  std::string gradient;  // empty when the line holds none
};

StepEnergy readStepEnergy(std::string_view line);

// A number text of the file in the form every reader takes, JSON's ("+1.5"
// as "1.5", ".5" as "0.5", "2." as "2", "007" as "7"); the text must be one
// that readStepEnergy gives.
std::string plainNumber(std::string_view text);

}  // namespace quorvel
