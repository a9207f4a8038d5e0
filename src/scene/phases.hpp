#pragma once
// The phases that complete a periodic structure in "l0.bs" and finish it.
#include "run/run.hpp"

namespace quorvel {

void writeBondImages(Run& run);       // with allbonds
void writeFaceAtoms(Run& run);        // with allface
void writeCellOutline(Run& run);      // with a cell
void writeSpeciesAndBonds(Run& run);  // species, bonds, closing record

}  // namespace quorvel
