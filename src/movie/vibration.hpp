#pragma once
// Animation of the harmonic vibration modes: every mode becomes a short sine
// movement of the atoms (and their images) around the current geometry.
#include "run/run.hpp"

namespace quorvel {

// Entered with the first mode table line ("  Freq") in linebuf. Reads every
// block of modes, writes the frames, and ends the run: by StructureEnd after
// the last block, or by one of the stops of a broken mode table.
[[noreturn]] void animateVibrations(Run& run);

}  // namespace quorvel
