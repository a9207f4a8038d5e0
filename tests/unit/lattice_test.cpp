#include "lattice/lattice.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace quorvel {
namespace {

Lattice latticeOf(const Cell& cell) {
  Lattice xtal;
  xtal.cellvec = cell;
  float volume = 0.0f;
  recip(xtal.cellvec, xtal.recvec, volume);
  xtal.ndim = 3;
  return xtal;
}

const Cell kCubic10{{{10.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 10.0f}}};
const Cell kUnitCube{{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}};
// Oblique and not symmetric, so that a swapped index shows.
const Cell kOblique{{{4.0f, 0.5f, 0.0f}, {1.5f, 5.0f, 0.25f}, {-0.75f, 1.0f, 6.0f}}};

void expectDualBasis(const Cell& cell, const Cell& rec) {
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(dot(rec[i], cell[k]), i == k ? 1.0f : 0.0f, 1e-6f) << "i=" << i << " k=" << k;
    }
  }
}

TEST(Recip, CubicCell) {
  Cell rec{};
  float volume = 0.0f;
  recip(kCubic10, rec, volume);
  EXPECT_EQ(volume, 1000.0f);
  const Cell expected{{{0.1f, 0.0f, 0.0f}, {0.0f, 0.1f, 0.0f}, {0.0f, 0.0f, 0.1f}}};
  EXPECT_EQ(rec, expected);
}

TEST(Recip, DualBasisForRightAndLeftHandedCells) {
  const Cell leftCubic{{kCubic10[1], kCubic10[0], kCubic10[2]}};
  const Cell leftOblique{{kOblique[1], kOblique[0], kOblique[2]}};
  const struct {
    const char* name;
    Cell cell;
    float volume;
  } cases[] = {
      {"cubic", kCubic10, 1000.0f},
      {"left-handed cubic", leftCubic, 1000.0f},
      {"oblique", kOblique, 114.40625f},
      {"left-handed oblique", leftOblique, 114.40625f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Cell rec{};
    float volume = 0.0f;
    recip(c.cell, rec, volume);
    EXPECT_NEAR(volume, c.volume, 1e-4f);
    expectDualBasis(c.cell, rec);
  }
}

TEST(CellIsUsable, OnlyCellsWithAFiniteNonZeroVolume) {
  const struct {
    const char* name;
    Cell cell;
    bool usable;
  } cases[] = {
      {"cubic", kCubic10, true},
      {"oblique", kOblique, true},
      {"coplanar", {{{10.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f}, {10.0f, 10.0f, 0.0f}}}, false},
      {"zero vector", {{{10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}}}, false},
      {"all zero", Cell{}, false},
      // Products of 1e20 overflow: the volume is infinite, the dual vectors 0 or NaN.
      {"too long", {{{1e20f, 0.0f, 0.0f}, {0.0f, 1e20f, 0.0f}, {0.0f, 0.0f, 1e20f}}}, false},
      // A volume below the smallest float gives infinite dual vectors.
      {"too short", {{{1e-20f, 0.0f, 0.0f}, {0.0f, 1e-20f, 0.0f}, {0.0f, 0.0f, 1e-20f}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lattice xtal;
    xtal.cellvec = c.cell;
    float volume = 0.0f;
    recip(xtal.cellvec, xtal.recvec, volume);
    EXPECT_EQ(cellIsUsable(xtal, volume), c.usable);
  }
}

TEST(Abc, CubicCellInAngstrom) {
  const CellParameters p = abc(kCubic10, 0.529177f, 1000.0f);
  const float a = 10.0f * 0.529177f;
  EXPECT_EQ(p.a, a);
  EXPECT_EQ(p.b, a);
  EXPECT_EQ(p.c, a);
  EXPECT_EQ(p.volume, (0.529177f * 0.529177f * 0.529177f) * 1000.0f);
  for (float angle : {p.alpha, p.beta, p.gamma}) EXPECT_NEAR(angle, 90.0f, 1e-5f);
}

TEST(Abc, AnglesPairTheRightVectors) {
  // alpha between vectors 2 and 3, beta between 3 and 1, gamma between 1 and 2.
  const Cell cell{{{2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {0.0f, 3.0f, 3.0f}}};
  const CellParameters p = abc(cell, 1.0f, 6.0f);
  EXPECT_NEAR(p.a, 2.0f, 1e-6f);
  EXPECT_NEAR(p.b, std::sqrt(2.0f), 1e-6f);
  EXPECT_NEAR(p.c, std::sqrt(18.0f), 1e-5f);
  EXPECT_EQ(p.volume, 6.0f);
  EXPECT_NEAR(p.alpha, 60.0f, 1e-4f);
  EXPECT_NEAR(p.beta, 90.0f, 1e-4f);
  EXPECT_NEAR(p.gamma, 45.0f, 1e-4f);
}

TEST(Angle, SpecialDirections) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    Vec3 u;
    Vec3 v;
    float degrees;
  } cases[] = {
      {"parallel", {1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}, 0.0f},
      {"opposite", {1.0f, 2.0f, 3.0f}, {-3.0f, -6.0f, -9.0f}, 180.0f},
      {"zero vector first", {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f},
      {"zero vector second", {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
      {"not a number", {nan, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(angle(c.u, c.v), c.degrees, 1e-4f) << c.name;
  }
  // Exactly opposite unit vectors: arccos(-1) times the degree factor.
  EXPECT_EQ(angle({1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}),
            static_cast<float>(3.141592653589793 * 57.2957763671875));
  EXPECT_EQ(vecnorm({3.0f, 4.0f, 12.0f}), 13.0f);
}

TEST(Fold, ReducesFractionalCoordinatesOntoTheUpperFace) {
  // The unit cube makes fractional and Cartesian coordinates the same numbers,
  // so these comparisons are exact.
  const Lattice xtal = latticeOf(kUnitCube);
  const struct {
    Vec3 in;
    Vec3 out;
  } cases[] = {
      {{0.5f, -0.5f, 0.3f}, {0.5f, 0.5f, 0.3f}},
      {{0.5000005f, 0.0f, 0.0f}, {0.5000005f, 0.0f, 0.0f}},  // within the offset
      {{0.5000020f, 0.0f, 0.0f}, {0.5000020f - 1.0f, 0.0f, 0.0f}},
      {{-0.4999f, 2.5f, -3.0f}, {-0.4999f, 0.5f, 0.0f}},
  };
  for (const auto& c : cases) {
    Vec3 a = c.in;
    Vec3 fa{9.0f, 9.0f, 9.0f};
    redresa(xtal, a, fa);
    Vec3 b = c.in;
    redresb(xtal, b);
    EXPECT_EQ(a, c.out) << c.in[0] << " " << c.in[1] << " " << c.in[2];
    EXPECT_EQ(fa, c.out);
    EXPECT_EQ(b, c.out);
  }
}

TEST(Fold, CubicCellWithInexactSteps) {
  const Lattice xtal = latticeOf(kCubic10);
  Vec3 point{17.0f, -22.0f, 0.0f};
  Vec3 fractional{};
  redresa(xtal, point, fractional);
  EXPECT_NEAR(fractional[0], -0.3f, 1e-6f);
  EXPECT_NEAR(fractional[1], -0.2f, 1e-6f);
  EXPECT_EQ(fractional[2], 0.0f);
  EXPECT_NEAR(point[0], -3.0f, 1e-5f);
  EXPECT_NEAR(point[1], -2.0f, 1e-5f);
  EXPECT_EQ(point[2], 0.0f);
}

TEST(Fold, ObliqueCellMovesByWholeCellVectors) {
  const Lattice xtal = latticeOf(kOblique);
  const Vec3 frac{2.3f, -1.6f, 0.45f};
  Vec3 point{};
  for (int c = 0; c < 3; ++c) {
    for (int j = 0; j < 3; ++j) point[c] += frac[j] * kOblique[j][c];
  }
  Vec3 reduced{};
  redresa(xtal, point, reduced);
  const Vec3 expected{0.3f, 0.4f, 0.45f};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(reduced[i], expected[i], 1e-5f) << i;
  for (int c = 0; c < 3; ++c) {
    float x = 0.0f;
    for (int j = 0; j < 3; ++j) x += expected[j] * kOblique[j][c];
    EXPECT_NEAR(point[c], x, 1e-4f) << c;
  }
}

TEST(Fold, MoleculeIsLeftAlone) {
  Lattice molecule;  // ndim 0
  Vec3 point{17.0f, -22.0f, 0.5f};
  Vec3 fractional{7.0f, 8.0f, 9.0f};
  redresa(molecule, point, fractional);
  EXPECT_EQ(point, (Vec3{17.0f, -22.0f, 0.5f}));
  EXPECT_EQ(fractional, (Vec3{7.0f, 8.0f, 9.0f}));
  redresb(molecule, point);
  EXPECT_EQ(point, (Vec3{17.0f, -22.0f, 0.5f}));
}

TEST(Fold, HugeAndNonFiniteCoordinatesAreDefined) {
  const Lattice xtal = latticeOf(kUnitCube);
  // 3e9 and 1e30 lie beyond any 32-bit integer; as floats they are whole
  // numbers, so they reduce to 0.
  Vec3 point{3.0e9f, -1.0e30f, 0.25f};
  Vec3 fractional{};
  redresa(xtal, point, fractional);
  EXPECT_EQ(fractional, (Vec3{0.0f, 0.0f, 0.25f}));
  EXPECT_EQ(point, (Vec3{0.0f, 0.0f, 0.25f}));
  // A non-finite coordinate cannot be folded; it stays not-a-number.
  Vec3 nanPoint{std::numeric_limits<float>::quiet_NaN(), 0.25f, 0.0f};
  redresb(xtal, nanPoint);
  EXPECT_TRUE(std::isnan(nanPoint[0]));
}

// The fold takes the nearest integer of each fractional coordinate, halves
// away from zero, as std::round does: the same floats on random values from
// the subnormals to beyond 2^24, and on ties (k + 1/2, reached after the face
// offset) of either sign.
TEST(Fold, NearestIntegerAsTheLibraryRoundsIt) {
  const Lattice xtal = latticeOf(kUnitCube);
  auto expectLibraryRounding = [&](float x) {
    const float f = x - 0.000001f;
    const float expected = x - (std::round(f) + 0.0f);
    Vec3 point{x, 0.0f, 0.0f};
    Vec3 fractional{};
    redresa(xtal, point, fractional);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(fractional[0]), std::bit_cast<std::uint32_t>(expected)) << x;
  };
  for (int k = -300; k <= 300; ++k) {
    const float tie = static_cast<float>(k) + 0.5f;
    for (const float x : {tie, tie + 0.000001f, std::nextafter(tie + 0.000001f, 1e9f),
                          std::nextafter(tie + 0.000001f, -1e9f)}) {
      expectLibraryRounding(x);
    }
  }
  std::mt19937 random(23);
  for (int n = 0; n < 200000; ++n) {
    const auto exponent = static_cast<std::uint32_t>(random() % 160u);
    expectLibraryRounding(
        std::bit_cast<float>((static_cast<std::uint32_t>(random()) & 0x807FFFFFu) | (exponent << 23)));
  }
}

// A sum that starts from zero turns a first product of -0 into +0; the face
// report prints that sign, so the two forms must not be swapped.
TEST(Vec3Helpers, SumFromZeroDiffersOnlyInTheSignOfZero) {
  const Vec3 v{1.0f, 1.0f, 1.0f};
  EXPECT_TRUE(std::signbit(dot(Vec3{-0.0f, -0.0f, -0.0f}, v)));
  EXPECT_FALSE(std::signbit(dotFromZero(Vec3{-0.0f, -0.0f, -0.0f}, v)));
  EXPECT_EQ(dotFromZero(Vec3{1.5f, -2.0f, 0.25f}, Vec3{2.0f, 0.5f, 4.0f}), 3.0f);
  EXPECT_EQ(cross(Vec3{1, 0, 0}, Vec3{0, 1, 0}), (Vec3{0, 0, 1}));
  EXPECT_EQ(cross(Vec3{0, 1, 0}, Vec3{0, 0, 1}), (Vec3{1, 0, 0}));
}

// With the ends at -c and +c the box is symmetric: each B corner is exactly
// the negated A corner before it, as the movie's corner lines need.
TEST(CellBoxCorners, WholeCellCornersComeInOppositePairs) {
  const Vec3 c = kOblique[2];
  const std::array<Vec3, 8> corners =
      cellBoxCorners(kOblique[0], kOblique[1], scaled(-1.0f, c), scaled(1.0f, c));
  for (std::size_t n = 0; n < 8; n += 2) EXPECT_EQ(corners[n + 1], negated(corners[n])) << "pair " << n / 2;
  // A1 = 0.5 (-v1 - v2 - v3).
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(corners[0][k], 0.5f * ((-kOblique[0][k] + -kOblique[1][k]) + -c[k])) << k;
  }
  // A cut box: A1 halfway to the lower end, B1 halfway to the upper end.
  const std::array<Vec3, 8> cut = cellBoxCorners(kCubic10[0], kCubic10[1], Vec3{0, 0, -4}, Vec3{0, 0, 8});
  EXPECT_EQ(cut[0], (Vec3{-5, -5, -2}));
  EXPECT_EQ(cut[1], (Vec3{5, 5, 4}));
}

}  // namespace
}  // namespace quorvel
