#include "scene/image_search.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {

namespace {

// A float distance is within a few rounding steps (relative) of the exact
// distance between the two float points, so a window this much wider than the
// largest bond length never misses a bond that the float test accepts.
constexpr float kRelativeMargin = 1.0e-5f;
// Covers squares of differences that underflow.
constexpr float kAbsoluteMargin = 1.0e-20f;
// Times the largest coordinate: covers the rounding of the box edges and of
// the bin arithmetic when coordinates are large next to the bond lengths.
constexpr float kCoordinateMargin = 1.0e-6f;
// Bins are a little wider than the window, so that rounding in the bin
// arithmetic never puts two points within the window more than one bin apart.
constexpr float kBinWidening = 1.01f;
// At most this many bins along an axis before the bins are made coarser.
constexpr float kMaxBinsPerAxis = 1024.0f;

bool finite3(const Vec3& v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

}  // namespace

BondImageSearch::BondImageSearch(std::span<const Vec3> positions, std::span<const float> radius,
                                 const Cell& cell)
    : positions_(positions), radius_(radius) {
  count_ = static_cast<std::int32_t>(std::min(positions.size(), radius.size()));
  for (int o = 0; o < kOffsetCount; ++o) {
    // The offset's multiples a, b, c of the three cell vectors, each -1, 0 or 1.
    const auto [a, b, c] = offsetMultiples(o);
    const float multiple[3] = {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)};
    for (std::size_t j = 0; j < 3; ++j) offsetVec_[o][j] = scaled(multiple[j], cell[j]);
  }
  build();
}

Vec3 BondImageSearch::homePosition(std::int32_t i) const { return positions_[static_cast<std::size_t>(i)]; }

Vec3 BondImageSearch::copyPosition(std::int32_t k, int offset) const {
  const auto& v = offsetVec_[offset];
  return plus(plus(plus(homePosition(k), v[0]), v[1]), v[2]);
}

bool BondImageSearch::tryImage(std::int32_t home, const Vec3& at, float homeRadius, std::int32_t partner,
                               int offset, const Vec3& position, std::vector<FoundImage>& out) const {
  const float d = vecnorm(minus(position, at));
  if (!(homeRadius + radius_[static_cast<std::size_t>(partner)] >= d)) return false;
  out.push_back(FoundImage{home, partner, offset, position, d});
  return true;
}

void BondImageSearch::build() {
  // The largest bond length any pair can have. Atoms with a NaN radius never
  // bond; an infinite radius leaves no finite window, so every pair is tested.
  bool anyAtom = false;
  float largest = -std::numeric_limits<float>::infinity();
  for (std::int32_t s = 0; s < count_; ++s) {
    const float r = radius_[static_cast<std::size_t>(s)];
    if (std::isnan(r)) continue;
    if (r == std::numeric_limits<float>::infinity()) {
      mode_ = Mode::Full;
      return;
    }
    anyAtom = true;
    largest = std::max(largest, r);
  }
  const float cut = largest + largest;
  if (!anyAtom || !(cut >= 0.0f)) return;  // no distance is ever that short

  // Box around the home atoms that can bond (finite positions; a non-finite
  // home position gives no finite distance).
  Vec3 low{};
  Vec3 high{};
  bool anyHome = false;
  for (std::int32_t s = 0; s < count_; ++s) {
    const Vec3 r = homePosition(s);
    if (std::isnan(radius_[static_cast<std::size_t>(s)]) || !finite3(r)) continue;
    for (int c = 0; c < 3; ++c) {
      low[c] = anyHome ? std::min(low[c], r[c]) : r[c];
      high[c] = anyHome ? std::max(high[c], r[c]) : r[c];
    }
    anyHome = true;
  }
  if (!anyHome) return;
  float largestCoordinate = 0.0f;
  for (int c = 0; c < 3; ++c) {
    largestCoordinate = std::max({largestCoordinate, std::fabs(low[c]), std::fabs(high[c])});
  }

  // The search window and the bin width; the box is widened by one bin.
  const float margin =
      cut * (1.0f + kRelativeMargin) + largestCoordinate * kCoordinateMargin + kAbsoluteMargin;
  float bin = margin * kBinWidening;
  if (!std::isfinite(bin)) {
    mode_ = Mode::Full;
    return;
  }
  Vec3 extent{};
  float widest = 0.0f;
  for (int c = 0; c < 3; ++c) {
    low[c] = low[c] - bin;
    high[c] = high[c] + bin;
    extent[c] = high[c] - low[c];
    widest = std::max(widest, extent[c]);
  }
  if (!finite3(low) || !finite3(high) || !std::isfinite(widest)) {
    mode_ = Mode::Full;
    return;
  }
  bin = std::max(bin, widest / kMaxBinsPerAxis);

  // Every copy (offset other than the home cell) that falls inside the box,
  // in scan order: offset, then partner.
  copies_.clear();
  for (int o = 0; o < kOffsetCount; ++o) {
    if (o == kHomeOffset) continue;
    for (std::int32_t k = 0; k < count_; ++k) {
      if (std::isnan(radius_[static_cast<std::size_t>(k)])) continue;
      const Vec3 p = copyPosition(k, o);
      bool inside = true;
      for (int c = 0; c < 3; ++c) inside = inside && p[c] >= low[c] && p[c] <= high[c];
      if (inside) copies_.push_back(Copy{p, k, o});
    }
  }
  mode_ = Mode::Grid;
  low_ = low;

  // Coarsen the bins until there are not many more of them than copies.
  const std::int64_t maxBins = std::max<std::int64_t>(64, 2 * static_cast<std::int64_t>(copies_.size()));
  for (;;) {
    std::int64_t total = 1;
    for (int c = 0; c < 3; ++c) {
      bins_[c] = static_cast<int>(std::min(extent[c] / bin, kMaxBinsPerAxis * 2.0f)) + 1;
      total *= bins_[c];
    }
    if (total <= maxBins) break;
    bin = bin * 1.25f;
  }
  binSize_ = bin;

  // Counting sort by bin; stable, so each bin keeps the scan order.
  const std::size_t binCount = static_cast<std::size_t>(bins_[0]) * bins_[1] * bins_[2];
  std::vector<std::int32_t> binOfCopy(copies_.size());
  binStart_.assign(binCount + 1, 0);
  for (std::size_t n = 0; n < copies_.size(); ++n) {
    const Vec3& p = copies_[n].position;
    const int b = (binOf(p[0], 0) * bins_[1] + binOf(p[1], 1)) * bins_[2] + binOf(p[2], 2);
    binOfCopy[n] = b;
    ++binStart_[static_cast<std::size_t>(b) + 1];
  }
  for (std::size_t b = 0; b < binCount; ++b) binStart_[b + 1] += binStart_[b];
  std::vector<std::int32_t> next(binStart_.begin(), binStart_.end() - 1);
  std::vector<Copy> sorted(copies_.size());
  for (std::size_t n = 0; n < copies_.size(); ++n) {
    sorted[static_cast<std::size_t>(next[static_cast<std::size_t>(binOfCopy[n])]++)] = copies_[n];
  }
  copies_.swap(sorted);
}

int BondImageSearch::binOf(float value, int axis) const {
  const float t = (value - low_[axis]) / binSize_;
  if (!(t > 0.0f)) return 0;
  if (!(t < static_cast<float>(bins_[axis]))) return bins_[axis] - 1;
  return static_cast<int>(t);
}

void BondImageSearch::fullScan(std::int32_t home, std::vector<FoundImage>& out) const {
  const Vec3 at = homePosition(home);
  const float homeRadius = radius_[static_cast<std::size_t>(home)];
  for (int o = 0; o < kOffsetCount; ++o) {
    if (o == kHomeOffset) continue;
    for (std::int32_t k = 0; k < count_; ++k) tryImage(home, at, homeRadius, k, o, copyPosition(k, o), out);
  }
}

void BondImageSearch::imagesOf(std::int32_t home, std::vector<FoundImage>& out) const {
  if (home < 0 || home >= count_) return;
  if (mode_ == Mode::Full) {
    fullScan(home, out);
    return;
  }
  if (mode_ == Mode::Nothing) return;
  const float homeRadius = radius_[static_cast<std::size_t>(home)];
  const Vec3 at = homePosition(home);
  // A NaN radius never bonds; with finite radii a non-finite home position
  // gives no distance that a bond length reaches.
  if (std::isnan(homeRadius) || !finite3(at)) return;

  const std::size_t first = out.size();
  int lowBin[3];
  int highBin[3];
  for (int c = 0; c < 3; ++c) {
    const int b = binOf(at[c], c);
    lowBin[c] = std::max(b - 1, 0);
    highBin[c] = std::min(b + 1, bins_[c] - 1);
  }
  for (int x = lowBin[0]; x <= highBin[0]; ++x) {
    for (int y = lowBin[1]; y <= highBin[1]; ++y) {
      for (int z = lowBin[2]; z <= highBin[2]; ++z) {
        const int bin = (x * bins_[1] + y) * bins_[2] + z;
        const auto b = static_cast<std::size_t>(bin);
        for (std::int32_t n = binStart_[b]; n < binStart_[b + 1]; ++n) {
          const Copy& copy = copies_[static_cast<std::size_t>(n)];
          tryImage(home, at, homeRadius, copy.partner, copy.offset, copy.position, out);
        }
      }
    }
  }
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
            [](const FoundImage& l, const FoundImage& r) {
              return l.offset != r.offset ? l.offset < r.offset : l.partner < r.partner;
            });
}

}  // namespace quorvel
