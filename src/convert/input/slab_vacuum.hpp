#pragma once
// The vacuum of a slab: the third fractional coordinates of the atoms, folded
// into the home cell, read as points on a circle of length 1. The largest
// empty stretch between neighbours, going round the cell, is the vacuum.
#include <span>

namespace quorvel {

// The largest empty stretch between two neighbouring fractions inside the
// cell, that is not across the fold boundary at -0.5/+0.5. When it is longer
// than the stretch across the boundary, the layer straddles the boundary:
// the fractions up to `below` are the part of the layer that lies one cell
// above the rest.
struct InnerGap {
  bool found = false;  // at least two distinct finite fractions
  float below = 0.0f;  // the highest fraction under the gap
  float above = 0.0f;  // the lowest fraction over it
  float length() const { return above - below; }
};

// `fractions` in any order; a value that is not finite takes no part. Of two
// gaps of equal length the lower one is taken.
InnerGap largestInnerGap(std::span<const float> fractions);

}  // namespace quorvel
