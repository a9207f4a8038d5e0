#pragma once
// The solvation-surface phase: surface energy and coloured surface points.
#include "run/flow.hpp"
#include "run/run.hpp"

namespace quorvel {

Flow readSolvationSurface(Run& run);

}  // namespace quorvel
