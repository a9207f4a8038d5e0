#pragma once
#include <cstdint>
#include <vector>

namespace quorvel::svg {

// A set of points sorted into cubic cells at least `reach` wide, so that all
// points within `reach` of a place lie in its own cell or the 26 around it.
// Cells grow beyond `reach` when the points are spread thinly, so the grid
// never holds more than a few cells per point.
class CellGrid {
 public:
  // `members` index into `positions` (x, y, z per point).
  void build(const std::vector<std::uint32_t>& members, const float* positions, float reach);

  // Calls visit(member) for each member in the cells around `point`.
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
          for (std::uint32_t k = start_[c]; k < start_[c + 1]; ++k) visit(sorted_[k]);
        }
      }
    }
  }

 private:
  // The cell number along `axis`, -1 or dims_[axis] for places outside the grid.
  int cellOf(float coordinate, int axis) const;

  float origin_[3] = {0.0f, 0.0f, 0.0f};
  float cell_ = 1.0f;
  int dims_[3] = {0, 0, 0};
  std::vector<std::uint32_t> start_;
  std::vector<std::uint32_t> sorted_;
};

}  // namespace quorvel::svg
