/*
 * Builds a CellGrid. The members' bounding box is cut into cells, the members are counting-sorted
 * by cell, and groupCell merges members with identical coordinates into groups. forEachNear reads
 * the flat arrays cellStart_, groupStart_ and grouped_ filled here. order_ and runs_ are scratch
 * reused from cell to cell, and each build replaces everything.
 */
#include "geometry/cell_grid.hpp"

#include <algorithm>
#include <cmath>

namespace quorvel {

int CellGrid::cellOf(float coordinate, int axis) const {
  // Any place outside the grid clamps to -1 or dims_[axis], so forEachNear still offers it the
  // edge cells, and the caller's distance test rejects them.
  float at = std::floor((coordinate - origin_[axis]) / cell_);
  // Clamped in float first: a place far outside must not overflow the int.
  at = std::clamp(at, -1.0f, static_cast<float>(dims_[axis]));
  return static_cast<int>(at);
}

void CellGrid::build(const std::vector<std::uint32_t>& members, const float* positions, float reach) {
  // With no members the box stays at the origin, giving one empty cell and no groups.
  float lo[3] = {0.0f, 0.0f, 0.0f};
  float hi[3] = {0.0f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < members.size(); ++i) {
    const float* p = positions + 3 * static_cast<std::size_t>(members[i]);
    for (int axis = 0; axis < 3; ++axis) {
      lo[axis] = i == 0 ? p[axis] : std::min(lo[axis], p[axis]);
      hi[axis] = i == 0 ? p[axis] : std::max(hi[axis], p[axis]);
    }
  }
  float extent = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
  // Cells no finer than a millionth of the extent keep the counts below in float range.
  cell_ = std::max({reach, extent * 1e-6f, 1e-6f});
  // The grid has at most max(2n, 8) cells. Example: 10 members in a 10-wide cube with reach 1
  // start at 11³ = 1331 cells. The cell then grows to about 4.09, 4.57 and 5.10, ending at 2×2×2 =
  // 8 cells.
  const float limit = static_cast<float>(std::max<std::size_t>(2 * members.size(), 8));
  float counts[3];
  for (;;) {
    for (int axis = 0; axis < 3; ++axis) counts[axis] = std::floor((hi[axis] - lo[axis]) / cell_) + 1.0f;
    float total = counts[0] * counts[1] * counts[2];
    if (total <= limit) break;
    // total exceeds limit here, so each pass grows the cell by at least 1% and the loop makes
    // progress even when the ratio is near 1.
    cell_ *= std::cbrt(total / limit) * 1.01f;
  }
  for (int axis = 0; axis < 3; ++axis) {
    origin_[axis] = lo[axis];
    dims_[axis] = static_cast<int>(counts[axis]);
  }
  const std::size_t cells = static_cast<std::size_t>(dims_[0]) * static_cast<std::size_t>(dims_[1]) *
                            static_cast<std::size_t>(dims_[2]);
  // Counting sort of the members by cell, then each cell's members grouped by place.
  std::vector<std::uint32_t> cellOfMember(members.size());
  // start[c + 1] first counts the members of cell c; the prefix sums below turn start[c] into
  // where cell c begins in `sorted`.
  std::vector<std::uint32_t> start(cells + 1, 0);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const float* p = positions + 3 * static_cast<std::size_t>(members[i]);
    std::size_t c = 0;
    // The cell number is x + dims_[0]·(y + dims_[1]·z), the layout forEachNear walks row by row.
    // The clamp keeps a member that rounds onto the boundary inside the grid.
    for (int axis = 2; axis >= 0; --axis) {
      int at = std::clamp(cellOf(p[axis], axis), 0, dims_[axis] - 1);
      c = c * static_cast<std::size_t>(dims_[axis]) + static_cast<std::size_t>(at);
    }
    cellOfMember[i] = static_cast<std::uint32_t>(c);
    ++start[c + 1];
  }
  for (std::size_t c = 0; c < cells; ++c) start[c + 1] += start[c];
  std::vector<std::uint32_t> sorted(members.size());
  std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
  // The scatter runs in member order, so each cell keeps its members in the order given.
  for (std::size_t i = 0; i < members.size(); ++i) sorted[fill[cellOfMember[i]]++] = members[i];
  cellStart_.assign(cells + 1, 0);
  groupStart_.assign(1, 0);
  grouped_.clear();
  grouped_.reserve(members.size());
  for (std::size_t c = 0; c < cells; ++c) {
    // cellStart_ is read before groupCell appends, so cell c's groups run from cellStart_[c] to
    // cellStart_[c + 1]. An empty cell gets equal bounds.
    cellStart_[c] = static_cast<std::uint32_t>(groupCount());
    groupCell(std::span<const std::uint32_t>(sorted.data() + start[c], start[c + 1] - start[c]), positions);
  }
  cellStart_[cells] = static_cast<std::uint32_t>(groupCount());
}

void CellGrid::groupCell(std::span<const std::uint32_t> cell, const float* positions) {
  auto closeGroup = [this] { groupStart_.push_back(static_cast<std::uint32_t>(grouped_.size())); };
  // An empty or one-member cell needs no sorting.
  if (cell.size() <= 1) {
    for (std::uint32_t member : cell) {
      grouped_.push_back(member);
      closeGroup();
    }
    return;
  }
  auto place = [&](std::uint32_t i) { return positions + 3 * static_cast<std::size_t>(cell[i]); };
  auto samePlace = [&](std::uint32_t i, std::uint32_t j) {
    const float* p = place(i);
    const float* q = place(j);
    return p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
  };
  // Sorted by place and, at one place, by the order given.
  order_.resize(cell.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](std::uint32_t i, std::uint32_t j) {
    const float* p = place(i);
    const float* q = place(j);
    for (int axis = 0; axis < 3; ++axis) {
      if (p[axis] != q[axis]) return p[axis] < q[axis];
    }
    // Ties broken by index keep members at one place in the order given.
    return i < j;
  });
  runs_.clear();
  for (std::uint32_t k = 0; k < order_.size(); ++k) {
    // runs_ records each position in order_ where a new place begins.
    if (k == 0 || !samePlace(order_[k - 1], order_[k])) runs_.push_back(k);
  }
  // Groups in the order of their first members, so that a cell of distinct
  // places is visited in the order given.
  std::sort(runs_.begin(), runs_.end(),
            [&](std::uint32_t r, std::uint32_t s) { return order_[r] < order_[s]; });
  // order_[run] is the first member given at that place, because ties sort by index. The loop
  // takes every following entry at the same place.
  for (std::uint32_t run : runs_) {
    std::uint32_t k = run;
    do {
      grouped_.push_back(cell[order_[k]]);
    } while (++k < order_.size() && samePlace(order_[run], order_[k]));
    closeGroup();
  }
}

}  // namespace quorvel
