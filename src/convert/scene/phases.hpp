#pragma once
// The phases that complete a periodic structure in "l0.bs" and finish it.
#include "run/flow.hpp"
#include "run/run.hpp"

namespace quorvel {

Flow writeBondImages(Run& run);       // with allbonds
Flow writeFaceAtoms(Run& run);        // with allface
Flow writeCellOutline(Run& run);      // with a cell
Flow writeSpeciesAndBonds(Run& run);  // species, bonds, closing record

}  // namespace quorvel
