#pragma once
// Animation of the harmonic vibration modes: every mode becomes a short sine
// movement of the atoms (and their images) around the current geometry.
#include "run/run.hpp"
#include "run/structure_cursor.hpp"

namespace quorvel {

// Entered with the first mode table line ("  Freq") just read. Reads every
// block of modes and writes the frames; the rest of the structure file is
// not read. A broken mode table ends the run by one of its stops.
void animateVibrations(Run& run, StructureCursor& input);

}  // namespace quorvel
