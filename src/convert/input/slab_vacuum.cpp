/*
 * Sorts the finite fractions and keeps the widest gap between neighbours; equal values give no
 * gap.
 */
#include "input/slab_vacuum.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvel {

InnerGap largestInnerGap(std::span<const float> fractions) {
  std::vector<float> sorted;
  sorted.reserve(fractions.size());
  for (const float f : fractions) {
    if (std::isfinite(f)) sorted.push_back(f);
  }
  std::sort(sorted.begin(), sorted.end());
  InnerGap best;
  for (std::size_t k = 1; k < sorted.size(); ++k) {
    const float length = sorted[k] - sorted[k - 1];
    // The strict ">" keeps the lower of equal gaps: for 0.0, 0.25 and 0.5 the gap from 0.0 to 0.25
    // stays.
    if (length > 0.0f && (!best.found || length > best.length())) best = {true, sorted[k - 1], sorted[k]};
  }
  return best;
}

}  // namespace quorvel
