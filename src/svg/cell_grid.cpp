/*
 * Sorts a point set into a uniform grid of cells so that a neighbour query scans at most 27 cells.
 * build takes the bounding box of the members and a cell width of at least reach. It widens the
 * cells until the cell count is at most twice the member count, and at least 8. A counting sort
 * then fills start_ with the first slot of each cell and sorted_ with the members grouped by cell.
 * cellOf gives -1 or dims for places outside the grid, and forEachNear uses that to shrink or skip
 * its scan.
 */
#include "svg/cell_grid.hpp"

#include <algorithm>
#include <cmath>

namespace quorvel::svg {

int CellGrid::cellOf(float coordinate, int axis) const {
  float at = std::floor((coordinate - origin_[axis]) / cell_);
  // Clamped in float first: a place far outside must not overflow the int.
  at = std::clamp(at, -1.0f, static_cast<float>(dims_[axis]));
  return static_cast<int>(at);
}

void CellGrid::build(const std::vector<std::uint32_t>& members, const float* positions, float reach) {
  float lo[3] = {0.0f, 0.0f, 0.0f};
  float hi[3] = {0.0f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < members.size(); ++i) {
    const float* p = positions + 3 * static_cast<std::size_t>(members[i]);
    for (int axis = 0; axis < 3; ++axis) {
      // With no members the box stays at the origin and the grid gets a single cell.
      lo[axis] = i == 0 ? p[axis] : std::min(lo[axis], p[axis]);
      hi[axis] = i == 0 ? p[axis] : std::max(hi[axis], p[axis]);
    }
  }
  float extent = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
  // Cells no finer than a millionth of the extent keep the counts below in float range.
  cell_ = std::max({reach, extent * 1e-6f, 1e-6f});
  // Example: 3 members give a limit of 8 cells, 100 members a limit of 200.
  const float limit = static_cast<float>(std::max<std::size_t>(2 * members.size(), 8));
  float counts[3];
  for (;;) {
    for (int axis = 0; axis < 3; ++axis) counts[axis] = std::floor((hi[axis] - lo[axis]) / cell_) + 1.0f;
    float total = counts[0] * counts[1] * counts[2];
    if (total <= limit) break;
    // Example: 1000 cells against a limit of 8 makes cbrt(125) = 5, so the cell grows to 5.05
    // times its width; the loop recounts because floor plus one can still exceed the limit.
    cell_ *= std::cbrt(total / limit) * 1.01f;
  }
  for (int axis = 0; axis < 3; ++axis) {
    origin_[axis] = lo[axis];
    dims_[axis] = static_cast<int>(counts[axis]);
  }
  const std::size_t cells = static_cast<std::size_t>(dims_[0]) * static_cast<std::size_t>(dims_[1]) *
                            static_cast<std::size_t>(dims_[2]);
  // Counting sort of the members by cell.
  std::vector<std::uint32_t> cellOfMember(members.size());
  start_.assign(cells + 1, 0);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const float* p = positions + 3 * static_cast<std::size_t>(members[i]);
    std::size_t c = 0;
    for (int axis = 2; axis >= 0; --axis) {
      // Every member lies inside the box, but rounding can put it at -1 or dims, so the cell
      // number is pulled back into range.
      int at = std::clamp(cellOf(p[axis], axis), 0, dims_[axis] - 1);
      c = c * static_cast<std::size_t>(dims_[axis]) + static_cast<std::size_t>(at);
    }
    cellOfMember[i] = static_cast<std::uint32_t>(c);
    // Counted one slot ahead, so the prefix sum below turns start_[c] into the first index of cell
    // c.
    ++start_[c + 1];
  }
  for (std::size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
  sorted_.resize(members.size());
  // Write cursors, one per cell, that start at each cell's first slot.
  std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
  for (std::size_t i = 0; i < members.size(); ++i) sorted_[fill[cellOfMember[i]]++] = members[i];
}

}  // namespace quorvel::svg
