#pragma once
// The solvation-surface phase: surface energy and coloured surface points.
#include "run/flow.hpp"
#include "run/run.hpp"
#include "run/structure_cursor.hpp"

namespace quorvel {

Flow readSolvationSurface(Run& run, StructureCursor& input);

}  // namespace quorvel
