#include "surface/charge_average.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "process/parallel.hpp"
#include "surface/surface_constants.hpp"

namespace quorvel {

namespace {

// Grids never get more cells than this many per segment (plus a few): a
// sparse surface spread over thousands of bohr gets bigger cells instead.
constexpr double kCellsPerSegment = 2.0;
constexpr double kMinimumCellBudget = 64.0;

bool isFinite(float v) { return std::isfinite(v); }

}  // namespace

double averagingReach() {
  return std::sqrt(static_cast<double>(kExponentBeyondZero) /
                   static_cast<double>(kInverseAveragingRadiusSquared)) *
         1.001;
}

ChargeAverager::ChargeAverager(std::span<const Segment> segments)
    : segments_(segments), count_(static_cast<std::int32_t>(segments.size())), scratch_(segments.size()) {
  const auto n = segments.size();
  denominator_.resize(n);
  regular_.resize(n);
  for (std::int32_t j = 0; j < count_; ++j) {
    const float denominator = area(j) + kPiAveragingRadiusSquared;
    denominator_[static_cast<std::size_t>(j)] = denominator;
    // A far segment adds exp(...) = 0 times finite values, i.e. a zero, only
    // when all of these hold; any other segment is visited for every average.
    const bool regular = isFinite(x(j)) && isFinite(y(j)) && isFinite(z(j)) && isFinite(charge(j)) &&
                         isFinite(area(j)) && isFinite(denominator) && denominator != 0.0f;
    regular_[static_cast<std::size_t>(j)] = regular;
    if (!regular) alwaysVisited_.push_back(j);
  }
  buildGrid();
}

void ChargeAverager::buildGrid() {
  double low[3] = {0.0, 0.0, 0.0};
  double high[3] = {0.0, 0.0, 0.0};
  bool any = false;
  for (std::int32_t j = 0; j < count_; ++j) {
    if (!regular_[static_cast<std::size_t>(j)]) continue;
    const double p[3] = {static_cast<double>(x(j)), static_cast<double>(y(j)), static_cast<double>(z(j))};
    for (int a = 0; a < 3; ++a) {
      low[a] = any ? std::min(low[a], p[a]) : p[a];
      high[a] = any ? std::max(high[a], p[a]) : p[a];
    }
    any = true;
  }
  // Cells of a third of the reach, so that the cells visited hug the sphere of
  // reach around a point; edges double while the cell count exceeds the budget.
  const double budget = std::max(kMinimumCellBudget, kCellsPerSegment * static_cast<double>(count_));
  cellEdge_ = averagingReach() / 3.0;
  double cells[3] = {1.0, 1.0, 1.0};
  for (;;) {
    for (int a = 0; a < 3; ++a) cells[a] = std::floor((high[a] - low[a]) / cellEdge_) + 1.0;
    if (cells[0] * cells[1] * cells[2] <= budget) break;
    cellEdge_ *= 2.0;
  }
  for (int a = 0; a < 3; ++a) {
    origin_[a] = low[a];
    cells_[a] = static_cast<std::int32_t>(cells[a]);
  }

  const auto cellCount = static_cast<std::size_t>(cells_[0]) * static_cast<std::size_t>(cells_[1]) *
                         static_cast<std::size_t>(cells_[2]);
  cellStart_.assign(cellCount + 1, 0);
  std::vector<std::int32_t> cellOf(static_cast<std::size_t>(count_), -1);
  for (std::int32_t j = 0; j < count_; ++j) {
    if (!regular_[static_cast<std::size_t>(j)]) continue;
    const std::int32_t cx = cellIndex(static_cast<double>(x(j)), origin_[0], cells_[0]);
    const std::int32_t cy = cellIndex(static_cast<double>(y(j)), origin_[1], cells_[1]);
    const std::int32_t cz = cellIndex(static_cast<double>(z(j)), origin_[2], cells_[2]);
    const std::int32_t cell = (cz * cells_[1] + cy) * cells_[0] + cx;
    cellOf[static_cast<std::size_t>(j)] = cell;
    ++cellStart_[static_cast<std::size_t>(cell) + 1];
  }
  for (std::size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
  // Filling in ascending j keeps each cell's members in ascending j.
  cellMembers_.resize(static_cast<std::size_t>(cellStart_[cellCount]));
  memberX_.resize(cellMembers_.size());
  memberY_.resize(cellMembers_.size());
  memberZ_.resize(cellMembers_.size());
  std::vector<std::int32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (std::int32_t j = 0; j < count_; ++j) {
    const std::int32_t cell = cellOf[static_cast<std::size_t>(j)];
    if (cell < 0) continue;
    const auto m = static_cast<std::size_t>(fill[static_cast<std::size_t>(cell)]++);
    cellMembers_[m] = j;
    memberX_[m] = x(j);
    memberY_[m] = y(j);
    memberZ_[m] = z(j);
  }
  buildRows();
}

void ChargeAverager::buildRows() {
  // Cell indices are monotone in the coordinate, so two points whose cells lie
  // k > 1 apart along an axis are at least (k - 1) edges apart along it (up
  // to rounding far below the reach's margin). Visit every cell whose such
  // lower bound of the distance is within reach.
  const double reachInCells = averagingReach() / cellEdge_;
  const double limit = reachInCells * reachInCells;
  const auto gap = [](std::int32_t d) { return static_cast<double>(std::max(std::abs(d) - 1, 0)); };
  const auto maxOffset = static_cast<std::int32_t>(std::floor(reachInCells)) + 1;
  for (std::int32_t dz = -maxOffset; dz <= maxOffset; ++dz) {
    for (std::int32_t dy = -maxOffset; dy <= maxOffset; ++dy) {
      const double rest = limit - gap(dy) * gap(dy) - gap(dz) * gap(dz);
      if (rest < 0.0) continue;
      rows_.push_back({dy, dz, static_cast<std::int32_t>(std::floor(std::sqrt(rest))) + 1});
    }
  }
}

std::int32_t ChargeAverager::cellIndex(double value, double origin, std::int32_t cells) const {
  // Index arithmetic only: double keeps the cell of a point exact enough that
  // two points closer than one cell edge never end up two cells apart.
  double index = std::floor((value - origin) / cellEdge_);
  index = std::clamp(index, 0.0, static_cast<double>(cells - 1));
  return static_cast<std::int32_t>(index);
}

float ChargeAverager::exponential(std::int32_t i, std::int32_t j) const {
  const float dx = x(i) - x(j);
  const float dy = y(i) - y(j);
  const float dz = z(i) - z(j);
  const float d2 = dx * dx + dy * dy + dz * dz;
  return std::exp(-(d2 * kInverseAveragingRadiusSquared));
}

float ChargeAverager::averageOverAll(std::int32_t i) const {
  float numerator = 0.0f;
  float denominator = 0.0f;
  for (std::int32_t j = 0; j < count_; ++j) {
    const float weight = exponential(i, j) / denominator_[static_cast<std::size_t>(j)];
    numerator = numerator + charge(j) * weight;
    denominator = denominator + area(j) * weight;
  }
  return numerator / denominator;
}

float ChargeAverager::average(std::int32_t i) { return average(i, scratch_); }

std::vector<float> ChargeAverager::averages(const std::vector<std::int32_t>& segments,
                                            unsigned workers) const {
  std::vector<float> densities(segments.size());
  // Each average is independent of the others and lands at its own index.
  constexpr std::size_t kChunk = 64;
  workers = std::max(1u, std::min<unsigned>(workers, static_cast<unsigned>(segments.size() / kChunk + 1)));
  std::vector<Scratch> scratch(workers, Scratch(static_cast<std::size_t>(count_)));
  forEachChunk(segments.size(), kChunk, workers, [&](unsigned worker, std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) densities[k] = average(segments[k], scratch[worker]);
  });
  return densities;
}

float ChargeAverager::average(std::int32_t i, Scratch& scratch) const {
  const float xi = x(i);
  const float yi = y(i);
  const float zi = z(i);
  // A point at infinity (or not a number) has no neighbourhood.
  if (!isFinite(xi) || !isFinite(yi) || !isFinite(zi)) return averageOverAll(i);

  scratch.firstWord = std::numeric_limits<std::size_t>::max();
  scratch.lastWord = 0;
  const std::int32_t cx = cellIndex(static_cast<double>(xi), origin_[0], cells_[0]);
  const std::int32_t cy = cellIndex(static_cast<double>(yi), origin_[1], cells_[1]);
  const std::int32_t cz = cellIndex(static_cast<double>(zi), origin_[2], cells_[2]);
  for (const Row& r : rows_) {
    const std::int32_t ky = cy + r.dy;
    const std::int32_t kz = cz + r.dz;
    if (ky < 0 || ky >= cells_[1] || kz < 0 || kz >= cells_[2]) continue;
    const std::int32_t row = (kz * cells_[1] + ky) * cells_[0];
    const std::int32_t firstCell = row + std::max(cx - r.dxReach, 0);
    const std::int32_t lastCell = row + std::min(cx + r.dxReach, cells_[0] - 1);
    // The cells of one row are contiguous: one run over their members.
    const auto end = static_cast<std::size_t>(cellStart_[static_cast<std::size_t>(lastCell) + 1]);
    for (auto m = static_cast<std::size_t>(cellStart_[static_cast<std::size_t>(firstCell)]); m < end; ++m) {
      const float dx = xi - memberX_[m];
      const float dy = yi - memberY_[m];
      const float dz = zi - memberZ_[m];
      const float d2 = dx * dx + dy * dy + dz * dz;
      const float exponent = d2 * kInverseAveragingRadiusSquared;
      if (exponent > kExponentBeyondZero) continue;
      const float e = std::exp(-exponent);
      if (e != 0.0f) scratch.mark(cellMembers_[m], e);
    }
  }
  for (std::int32_t j : alwaysVisited_) scratch.mark(j, exponential(i, j));

  // Ascending j, the same operations as the sum over every segment.
  float numerator = 0.0f;
  float denominator = 0.0f;
  for (std::size_t word = scratch.firstWord; word <= scratch.lastWord && word < scratch.marks.size();
       ++word) {
    std::uint64_t bits = scratch.marks[word];
    scratch.marks[word] = 0;
    while (bits != 0) {
      const auto j = static_cast<std::int32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
      bits &= bits - 1;
      const float weight =
          scratch.exponentOf[static_cast<std::size_t>(j)] / denominator_[static_cast<std::size_t>(j)];
      numerator = numerator + charge(j) * weight;
      denominator = denominator + area(j) * weight;
    }
  }
  return numerator / denominator;
}

}  // namespace quorvel
