#pragma once
// Gaussian-weighted average of the segment charge densities around one
// segment, over all segments:
//   e = exp(-(d2 * invw2)), weight = e / (area_j + pi w^2),
//   average = sum(charge_j * weight) / sum(area_j * weight), j ascending.
// Beyond about 9.6 bohr the float exponential is exactly zero and such a term
// changes neither sum, so a grid visits only nearby segments; the remaining
// terms are added in ascending j with the same float operations, which makes
// the result bit-identical to the sum over every segment.
#include <cstdint>
#include <span>
#include <vector>

#include "surface/segment.hpp"

namespace quorvel {

// For x above this, std::exp(-x) in float is exactly 0 (the true value is
// below half the smallest subnormal); the unit tests check it float by float.
inline constexpr float kExponentBeyondZero = 104.0f;

// Distance in bohr beyond which the float exponent certainly exceeds
// kExponentBeyondZero: sqrt(104 w^2) = 9.64 bohr, widened by a thousandth for
// the rounding of the squared distance.
double averagingReach();

class ChargeAverager {
 public:
  // Segments of a six-value block (position, charge, area).
  explicit ChargeAverager(std::span<const Segment> segments);

  // Averaged charge density around segment i (0-based).
  float average(std::int32_t i);
  // The averaged densities of the segments listed, in their order, computed
  // by up to `workers` threads; the same floats for any number of threads.
  std::vector<float> averages(const std::vector<std::int32_t>& segments, unsigned workers) const;

 private:
  float x(std::int32_t j) const { return segments_[static_cast<std::size_t>(j)].position[0]; }
  float y(std::int32_t j) const { return segments_[static_cast<std::size_t>(j)].position[1]; }
  float z(std::int32_t j) const { return segments_[static_cast<std::size_t>(j)].position[2]; }
  float charge(std::int32_t j) const { return segments_[static_cast<std::size_t>(j)].charge; }
  float area(std::int32_t j) const { return segments_[static_cast<std::size_t>(j)].area; }

  // Per average: the terms found, as bits in ascending j, and their
  // exponentials. Each thread that averages has one of its own.
  struct Scratch {
    explicit Scratch(std::size_t count) : marks((count + 63) / 64, 0), exponentOf(count) {}
    void mark(std::int32_t j, float e) {
      const auto word = static_cast<std::size_t>(j) >> 6;
      marks[word] |= std::uint64_t{1} << (static_cast<unsigned>(j) & 63u);
      exponentOf[static_cast<std::size_t>(j)] = e;
      if (word < firstWord) firstWord = word;
      if (word > lastWord) lastWord = word;
    }
    std::vector<std::uint64_t> marks;
    std::vector<float> exponentOf;
    std::size_t firstWord = 0;
    std::size_t lastWord = 0;
  };

  float exponential(std::int32_t i, std::int32_t j) const;
  float averageOverAll(std::int32_t i) const;
  float average(std::int32_t i, Scratch& scratch) const;
  void buildGrid();
  void buildRows();
  std::int32_t cellIndex(double value, double origin, std::int32_t cells) const;

  std::span<const Segment> segments_;
  std::int32_t count_;
  std::vector<float> denominator_;           // area_j + pi w^2, as every term uses it
  std::vector<bool> regular_;                // every value finite, denominator finite and non-zero
  std::vector<std::int32_t> alwaysVisited_;  // the other segments: their terms may not vanish

  // Regular segments bucketed by cell, ascending j inside each cell.
  double origin_[3] = {0.0, 0.0, 0.0};
  double cellEdge_ = 1.0;
  std::int32_t cells_[3] = {1, 1, 1};
  std::vector<std::int32_t> cellStart_;
  std::vector<std::int32_t> cellMembers_;
  std::vector<float> memberX_, memberY_, memberZ_;  // positions in member order, for streaming
  // Cells that can hold a segment within reach, as rows along x: offsets
  // dy, dz and the largest |dx| of the row.
  struct Row {
    std::int32_t dy, dz, dxReach;
  };
  std::vector<Row> rows_;

  Scratch scratch_;  // for average(i)
};

}  // namespace quorvel
