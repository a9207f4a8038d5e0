#pragma once
// Surface points: one scene record per segment, coloured by its charge
// density (Gaussian-averaged for six-value segments).
#include "run/run.hpp"
#include "surface/segment_block.hpp"

namespace quorvel {

void writeSurfacePoints(Run& run, const SegmentBlock& block);

}  // namespace quorvel
