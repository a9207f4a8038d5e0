#pragma once
// The first "$segment" block of the structure file: the cell-area line of a
// periodic structure, two skipped lines, then the segment lines.
#include <vector>

#include "run/run.hpp"
#include "run/structure_cursor.hpp"
#include "surface/segment.hpp"

namespace quorvel {

struct SegmentBlock {
  // Six-value segments (x, y, z, charge, area, unused) once a Dielect value
  // was read, else four-value segments (x, y, z, charge density).
  bool sixValue = false;
  std::vector<Segment> segments;
};

// Called with the "$segment" line just read. Returns false when the
// file ends in the two lines after it: the phase then ends without points.
bool readSegmentBlock(Run& run, StructureCursor& input, float dielectricEnergy, SegmentBlock& block);

}  // namespace quorvel
