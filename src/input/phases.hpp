#pragma once
// The phases that read the inputs: "ATOMR", the keyword header and the
// coordinate section of the structure file, and the settling of the options.
#include "run/run.hpp"

namespace quorvel {

void readRadiusOverrides(Run& run);  // "ATOMR", when it exists
void readKeywordHeader(Run& run);    // header up to "$coordinates"
void readCoordinates(Run& run);      // atoms, folding, slab test
// Every option of the run, from the keywords, the completion chosen after the
// header and a slab found among the atoms; read-only afterwards.
void settleOptions(Run& run);

}  // namespace quorvel
