#pragma once
// The phases that read the inputs: "ATOMR", the keyword header and the
// coordinate section of the structure file.
#include "run/run.hpp"

namespace quorvel {

void readRadiusOverrides(Run& run);  // "ATOMR", when it exists
void readKeywordHeader(Run& run);    // header up to "$coordinates"
void readCoordinates(Run& run);      // atoms, folding, slab test

}  // namespace quorvel
