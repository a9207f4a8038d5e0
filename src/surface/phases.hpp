#pragma once
// The solvation-surface phase: surface energy and coloured surface points.
#include "run/run.hpp"

namespace quorvel {

void readSolvationSurface(Run& run);

}  // namespace quorvel
