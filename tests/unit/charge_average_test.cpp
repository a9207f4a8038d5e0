#include "surface/charge_average.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "surface/surface_constants.hpp"

namespace quorvel {
namespace {

// The reference: every segment j in ascending order, no cut-off.
float averageOverEverySegment(const std::vector<float>& s, std::int32_t n, std::int32_t i) {
  const auto at = [&](std::int32_t k, int c) {
    return s[static_cast<std::size_t>(k) * 6 + static_cast<std::size_t>(c)];
  };
  float numerator = 0.0f;
  float denominator = 0.0f;
  for (std::int32_t j = 0; j < n; ++j) {
    const float dx = at(i, 0) - at(j, 0);
    const float dy = at(i, 1) - at(j, 1);
    const float dz = at(i, 2) - at(j, 2);
    const float d2 = dx * dx + dy * dy + dz * dz;
    const float e = std::exp(-(d2 * kInverseAveragingRadiusSquared));
    const float weight = e / (at(j, 4) + kPiAveragingRadiusSquared);
    numerator = numerator + at(j, 3) * weight;
    denominator = denominator + at(j, 4) * weight;
  }
  return numerator / denominator;
}

struct Surface {
  std::vector<float> values;  // six per segment, as the block's lines give them
  std::vector<Segment> segments;
  std::int32_t count = 0;
  void add(float x, float y, float z, float charge, float area) {
    values.insert(values.end(), {x, y, z, charge, area, 0.0f});
    segments.push_back(Segment{{x, y, z}, charge, area, 0.0f});
    ++count;
  }
};

// Bit-for-bit agreement of the grid average with the reference for every segment.
// (Only the first `checked` segments when given.) The averages computed by
// several threads, for the segments listed backwards, must be the same floats.
void expectIdenticalAverages(const Surface& surface, std::int32_t checked = -1) {
  ChargeAverager averager(surface.segments);
  std::vector<std::int32_t> listed;
  std::vector<float> expectedAll;
  for (std::int32_t i = 0; i < (checked < 0 ? surface.count : checked); ++i) {
    const float expected = averageOverEverySegment(surface.values, surface.count, i);
    const float actual = averager.average(i);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(actual), std::bit_cast<std::uint32_t>(expected))
        << "segment " << i << " of " << surface.count << ": " << actual << " vs " << expected;
    listed.insert(listed.begin(), i);
    expectedAll.insert(expectedAll.begin(), expected);
  }
  for (const unsigned workers : {1u, 2u, 3u, 8u}) {
    const std::vector<float> all = averager.averages(listed, workers);
    ASSERT_EQ(all.size(), listed.size());
    for (std::size_t k = 0; k < all.size(); ++k) {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(all[k]), std::bit_cast<std::uint32_t>(expectedAll[k]))
          << "segment " << listed[k] << " with " << workers << " threads";
    }
  }
}

TEST(ChargeAverageConstants, AreComputedInFloat) {
  EXPECT_FLOAT_EQ(kAveragingRadiusSquared, 0.8927669f);
  EXPECT_FLOAT_EQ(kPiAveragingRadiusSquared, 2.80471f);
  EXPECT_FLOAT_EQ(kInverseAveragingRadiusSquared, 1.1201133f);
  const float w = 0.94486344f;
  const float w2 = w * w;
  EXPECT_EQ(kAveragingRadiusSquared, w2);
  EXPECT_EQ(kPiAveragingRadiusSquared, 3.1415927f * w2);
  EXPECT_EQ(kInverseAveragingRadiusSquared, 1.0f / w2);
}

// The grid relies on this: every float exponent above the bound gives exactly 0.
TEST(ChargeAverageConstants, ExponentialVanishesBeyondTheBound) {
  const std::uint32_t first = std::bit_cast<std::uint32_t>(std::nextafter(kExponentBeyondZero, 1e30f));
  const std::uint32_t last = std::bit_cast<std::uint32_t>(1024.0f);
  for (std::uint32_t bits = first; bits <= last; ++bits) {
    const float x = std::bit_cast<float>(bits);
    ASSERT_EQ(std::exp(-x), 0.0f) << x;
  }
  for (float x = 1024.0f; x < std::numeric_limits<float>::max() / 2; x *= 1.5f)
    ASSERT_EQ(std::exp(-x), 0.0f) << x;
  EXPECT_EQ(std::exp(-std::numeric_limits<float>::max()), 0.0f);
  EXPECT_EQ(std::exp(-std::numeric_limits<float>::infinity()), 0.0f);
  // A point just beyond the reach along an axis gives an exponent above the bound.
  const float beyond = static_cast<float>(averagingReach());
  EXPECT_GT(beyond * beyond * kInverseAveragingRadiusSquared, kExponentBeyondZero);
  EXPECT_LT(averagingReach(), 9.7);
}

TEST(ChargeAverage, MatchesEverySegmentSumOnRandomSurfaces) {
  std::mt19937 random(20240611u);
  struct Shape {
    int count;
    float extent;  // segments uniformly in a cube of this edge
  };
  // Dense (many segments per cubic bohr), typical, sparse and very sparse.
  for (const Shape shape : {Shape{2000, 8.0f}, Shape{2500, 40.0f}, Shape{1500, 300.0f}, Shape{400, 1.0e5f}}) {
    std::uniform_real_distribution<float> position(-shape.extent / 2, shape.extent / 2);
    std::uniform_real_distribution<float> charge(-0.01f, 0.01f);
    std::uniform_real_distribution<float> area(0.01f, 0.6f);
    Surface surface;
    for (int k = 0; k < shape.count; ++k)
      surface.add(position(random), position(random), position(random), charge(random), area(random));
    SCOPED_TRACE(shape.extent);
    expectIdenticalAverages(surface);
  }
}

// Segments on a sphere, as a real cavity surface lies.
TEST(ChargeAverage, MatchesEverySegmentSumOnASphere) {
  std::mt19937 random(7u);
  std::normal_distribution<float> normal(0.0f, 1.0f);
  std::uniform_real_distribution<float> charge(-0.02f, 0.02f);
  Surface surface;
  for (int k = 0; k < 3000; ++k) {
    const float x = normal(random), y = normal(random), z = normal(random);
    const float r = std::sqrt(x * x + y * y + z * z);
    surface.add(25.0f * x / r, 25.0f * y / r, 25.0f * z / r, charge(random), 0.26f);
  }
  expectIdenticalAverages(surface);
}

// Pairs at distances where the exponential underflows to the smallest
// subnormals. The centre of each pair has no charge and no area, and its
// partner a huge charge, so a missed term changes the centre's average
// (to 0/0). Pairs lie far apart, mostly along an axis, at random places
// relative to the cells; uncharged segments of no area fill the space so
// that the grid keeps its finest cells.
TEST(ChargeAverage, MatchesEverySegmentSumAtTheCutOff) {
  std::mt19937 random(99u);
  std::uniform_real_distribution<float> direction(-1.0f, 1.0f);
  std::uniform_real_distribution<float> offset(0.0f, 2.0f);
  std::uniform_real_distribution<float> anywhere(0.0f, 176.0f);
  const float underflow = std::sqrt(103.97f / kInverseAveragingRadiusSquared);  // about 9.63 bohr
  Surface surface;
  const int pairs = 448;
  for (int k = 0; k < pairs; ++k) {
    const float cx = 22.0f * static_cast<float>(k % 8) + offset(random);
    const float cy = 22.0f * static_cast<float>(k / 8 % 8) + offset(random);
    const float cz = 22.0f * static_cast<float>(k / 64) + offset(random);
    float d3[3] = {0.05f * direction(random), 0.05f * direction(random), 0.05f * direction(random)};
    d3[k % 3] = k % 2 == 0 ? 1.0f : -1.0f;
    const float norm = std::sqrt(d3[0] * d3[0] + d3[1] * d3[1] + d3[2] * d3[2]);
    // From well inside to just beyond the underflow distance.
    const float d = underflow - 0.6f + 0.0015f * static_cast<float>(k);
    surface.add(cx, cy, cz, 0.0f, 0.0f);
    surface.add(cx + d * d3[0] / norm, cy + d * d3[1] / norm, cz + d * d3[2] / norm, 1.0e30f, 0.3f);
  }
  for (int k = 0; k < 4000; ++k)
    surface.add(anywhere(random), anywhere(random), anywhere(random), 0.0f, 0.0f);
  expectIdenticalAverages(surface, 2 * pairs);
}

// Zero areas (0/0), an area that cancels pi w^2, huge and infinite values:
// the grid must give what the full sum gives, not-a-number included.
TEST(ChargeAverage, MatchesEverySegmentSumWithDegenerateSegments) {
  const float inf = std::numeric_limits<float>::infinity();
  {
    Surface zeroAreas;
    for (int k = 0; k < 50; ++k) zeroAreas.add(static_cast<float>(k), 0.0f, 0.0f, 0.01f, 0.0f);
    expectIdenticalAverages(zeroAreas);
  }
  Surface surface;
  std::mt19937 random(3u);
  std::uniform_real_distribution<float> position(-30.0f, 30.0f);
  for (int k = 0; k < 300; ++k)
    surface.add(position(random), position(random), position(random), 0.01f, 0.3f);
  surface.add(100.0f, 0.0f, 0.0f, 0.02f, -kPiAveragingRadiusSquared);  // denominator exactly 0
  surface.add(1.0e30f, 0.0f, 0.0f, 0.01f, 0.3f);
  surface.add(-3.0e38f, 3.0e38f, 0.0f, 0.01f, 0.3f);
  surface.add(200.0f, 0.0f, 0.0f, inf, 0.3f);
  expectIdenticalAverages(surface);
  surface.add(0.0f, inf, 0.0f, 0.01f, 0.3f);
  expectIdenticalAverages(surface);
}

TEST(ChargeAverage, SingleSegmentIsItsChargeOverItsArea) {
  Surface surface;
  surface.add(1.0f, 2.0f, 3.0f, 0.003f, 0.25f);
  ChargeAverager averager(surface.segments);
  EXPECT_FLOAT_EQ(averager.average(0), 0.003f / 0.25f);
}

}  // namespace
}  // namespace quorvel
