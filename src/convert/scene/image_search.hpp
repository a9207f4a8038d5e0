#pragma once
// Finding bond images: for a home atom, every copy of a stored atom in the 26
// neighbouring cells (offsets -1..1 along each cell vector) that lies within
// the sum of the two radii. A cell list over the copies near the stored atoms
// replaces the test of every pair at every offset; the copies found, their
// float positions and distances, and their order are those of that full test.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "lattice/lattice.hpp"

namespace quorvel {

struct FoundImage {
  std::int32_t home;     // store index of the home atom, from 0
  std::int32_t partner;  // store index of the atom copied, from 0
  std::int32_t offset;   // 9 (a+1) + 3 (b+1) + (c+1) for the offset a V1 + b V2 + c V3
  Vec3 position;         // ((partner + a V1) + b V2) + c V3, component by component
  float distance;        // from the home atom to the copy
};

// The offset a V1 + b V2 + c V3 numbered 0..26; 13 is the home cell.
inline constexpr int kHomeOffset = 13;
inline constexpr int kOffsetCount = 27;

// The multiples a, b, c of V1, V2, V3 that make offset number `offset`.
inline constexpr std::array<std::int32_t, 3> offsetMultiples(int offset) {
  return {offset / 9 - 1, offset / 3 % 3 - 1, offset % 3 - 1};
}

class BondImageSearch {
 public:
  // `positions` and `radius`: one per stored atom; a NaN radius marks an atom
  // that takes no part in the search.
  BondImageSearch(std::span<const Vec3> positions, std::span<const float> radius, const Cell& cell);

  // Appends the images of home atom `home` in scan order: offset a, then b,
  // then c (each -1, 0, 1), then partner in store order.
  void imagesOf(std::int32_t home, std::vector<FoundImage>& out) const;

  // True when the cell list is in use (false: every pair is tested).
  bool usesGrid() const { return mode_ == Mode::Grid; }

 private:
  enum class Mode { Nothing, Grid, Full };

  struct Copy {
    Vec3 position;
    std::int32_t partner;
    std::int32_t offset;
  };

  Vec3 homePosition(std::int32_t i) const;
  Vec3 copyPosition(std::int32_t k, int offset) const;
  bool tryImage(std::int32_t home, const Vec3& at, float homeRadius, std::int32_t partner, int offset,
                const Vec3& position, std::vector<FoundImage>& out) const;
  void build();
  void fullScan(std::int32_t home, std::vector<FoundImage>& out) const;
  int binOf(float value, int axis) const;

  std::span<const Vec3> positions_;
  std::span<const float> radius_;
  std::int32_t count_ = 0;
  // offsetVec_[o][j][c]: component c of (a, b or c, for j = 0, 1, 2) times the cell vector j.
  std::array<std::array<Vec3, 3>, kOffsetCount> offsetVec_{};
  Mode mode_ = Mode::Nothing;

  // Cell list over the copies that can lie within bonding distance of a
  // stored atom: copies sorted by bin, and in scan order within a bin.
  Vec3 low_{};
  float binSize_ = 1.0f;
  std::array<int, 3> bins_{1, 1, 1};
  std::vector<Copy> copies_;
  std::vector<std::int32_t> binStart_;  // copies_ of bin b are [binStart_[b], binStart_[b+1])
};

}  // namespace quorvel
