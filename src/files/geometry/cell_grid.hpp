#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace quorvel {

// A set of points sorted into cubic cells at least `reach` wide, so that all
// points within `reach` of a place lie in its own cell or the 26 around it.
// Cells grow beyond `reach` when the points are spread thinly, so the grid
// never holds more than a few cells per point. Members at one and the same
// place form one group, visited once: a search near a pile of atoms on one
// spot costs one distance, not one per atom.
class CellGrid {
 public:
  // `members` index into `positions` (x, y, z per point).
  void build(const std::vector<std::uint32_t>& members, const float* positions, float reach);

  std::size_t groupCount() const { return groupStart_.empty() ? 0 : groupStart_.size() - 1; }
  // The members of group `g`, in the order they were given.
  std::span<const std::uint32_t> group(std::size_t g) const {
    return {grouped_.data() + groupStart_[g], grouped_.data() + groupStart_[g + 1]};
  }

  // Calls visit(g, group(g)) for each group in the cells around `point`:
  // cell by cell, and in a cell in the order of the groups' first members.
  template <class Visit>
  void forEachNear(const float* point, Visit&& visit) const {
    int lo[3];
    int hi[3];
    for (int axis = 0; axis < 3; ++axis) {
      int at = cellOf(point[axis], axis);
      lo[axis] = at > 0 ? at - 1 : 0;
      hi[axis] = at + 1 < dims_[axis] ? at + 1 : dims_[axis] - 1;
      if (lo[axis] > hi[axis]) return;
    }
    for (int z = lo[2]; z <= hi[2]; ++z) {
      for (int y = lo[1]; y <= hi[1]; ++y) {
        std::size_t row =
            (static_cast<std::size_t>(z) * static_cast<std::size_t>(dims_[1]) + static_cast<std::size_t>(y)) *
            static_cast<std::size_t>(dims_[0]);
        for (std::size_t c = row + static_cast<std::size_t>(lo[0]);
             c <= row + static_cast<std::size_t>(hi[0]); ++c) {
          for (std::uint32_t g = cellStart_[c]; g < cellStart_[c + 1]; ++g) visit(g, group(g));
        }
      }
    }
  }

 private:
  // The cell number along `axis`, -1 or dims_[axis] for places outside the grid.
  int cellOf(float coordinate, int axis) const;
  // Appends the members of one cell to grouped_, one group per place.
  void groupCell(std::span<const std::uint32_t> cell, const float* positions);

  float origin_[3] = {0.0f, 0.0f, 0.0f};
  float cell_ = 1.0f;
  int dims_[3] = {0, 0, 0};
  std::vector<std::uint32_t> cellStart_;   // first group of each cell, then the group count
  std::vector<std::uint32_t> groupStart_;  // first place in grouped_ of each group, then its size
  std::vector<std::uint32_t> grouped_;     // the members, cell by cell and group by group
  std::vector<std::uint32_t> order_;       // scratch: one cell's members sorted by place
  std::vector<std::uint32_t> runs_;        // scratch: where each place starts in order_
};

}  // namespace quorvel
