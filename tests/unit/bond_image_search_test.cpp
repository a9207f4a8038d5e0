/*
 * Checks BondImageSearch against a brute-force reference. fullScan walks every home atom, every
 * copy offset from -1 to 1 along each cell vector and every partner, keeping copies outside the
 * home cell that lie within the sum of the two radii. searched gives the same atoms to
 * BondImageSearch and collects imagesOf for each atom in turn. expectSame then demands the same
 * images in the same order, with bit-identical positions and distances. The cases are random cells
 * of several shapes, bonds exactly at the radius sum, bonds along the axes, and degenerate radii
 * or positions.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "scene/image_search.hpp"

namespace quorvel {
namespace {

// The full scan: every home atom, every offset a, b, c from -1 to 1, every
// partner, in that order. The cell list must agree with it exactly.
std::vector<FoundImage> fullScan(const std::vector<float>& coor, const std::vector<float>& radius,
                                 const Cell& v) {
  std::vector<FoundImage> found;
  const auto n = static_cast<std::int32_t>(radius.size());
  for (std::int32_t i = 0; i < n; ++i) {
    // coor holds four floats per atom; only the first three are read here.
    const float* home = &coor[static_cast<std::size_t>(4 * i)];
    for (int a = -1; a <= 1; ++a) {
      for (int b = -1; b <= 1; ++b) {
        for (int c = -1; c <= 1; ++c) {
          for (std::int32_t k = 0; k < n; ++k) {
            const float* r = &coor[static_cast<std::size_t>(4 * k)];
            Vec3 p;
            for (int j = 0; j < 3; ++j) {
              // The sum is bracketed a, then b, then c, which fixes the float rounding; the search
              // has to reach the same bits for expectSame to pass.
              p[j] = ((r[j] + static_cast<float>(a) * v[0][j]) + static_cast<float>(b) * v[1][j]) +
                     static_cast<float>(c) * v[2][j];
            }
            const float dx = p[0] - home[0], dy = p[1] - home[1], dz = p[2] - home[2];
            const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
            const bool homeCell = a == 0 && b == 0 && c == 0;
            // With >= a distance equal to the radius sum bonds; a NaN radius or distance makes the
            // test false, so such atoms find nothing. The home cell is skipped only as a whole, so
            // an atom can still bond to its own copy one cell away.
            if (radius[static_cast<std::size_t>(i)] + radius[static_cast<std::size_t>(k)] >= d && !homeCell) {
              // The offset index is 9(a+1)+3(b+1)+(c+1): a=+1, b=c=0 gives 22, and the skipped
              // home cell is 13.
              found.push_back(FoundImage{i, k, 9 * (a + 1) + 3 * (b + 1) + (c + 1), p, d});
            }
          }
        }
      }
    }
  }
  return found;
}

std::vector<FoundImage> searched(const std::vector<float>& coor, const std::vector<float>& radius,
                                 const Cell& cell, bool* grid = nullptr) {
  std::vector<Vec3> positions;
  // Only complete groups of four are taken, and the fourth value of each is dropped.
  for (std::size_t i = 0; i + 3 < coor.size(); i += 4)
    positions.push_back({coor[i], coor[i + 1], coor[i + 2]});
  const BondImageSearch search(positions, radius, cell);
  // The optional out-parameter reports whether the search built its cell list.
  if (grid != nullptr) *grid = search.usesGrid();
  std::vector<FoundImage> found;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(radius.size()); ++i) search.imagesOf(i, found);
  return found;
}

// Comparing raw bits tells -0 from +0 and lets a NaN match a NaN of the same pattern, which == on
// floats would not.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

void expectSame(const std::vector<FoundImage>& expected, const std::vector<FoundImage>& actual) {
  // ASSERT stops at the first difference, so one misplaced image does not flood the output with
  // every later one.
  ASSERT_EQ(expected.size(), actual.size());
  for (std::size_t n = 0; n < expected.size(); ++n) {
    const FoundImage& e = expected[n];
    const FoundImage& a = actual[n];
    ASSERT_EQ(e.home, a.home) << "image " << n;
    ASSERT_EQ(e.offset, a.offset) << "image " << n;
    ASSERT_EQ(e.partner, a.partner) << "image " << n;
    for (int c = 0; c < 3; ++c) ASSERT_EQ(bits(e.position[c]), bits(a.position[c])) << "image " << n;
    ASSERT_EQ(bits(e.distance), bits(a.distance)) << "image " << n;
  }
}

struct Structure {
  Cell cell{};
  std::vector<float> coor;    // four reals per atom; the fourth is not read by the search
  std::vector<float> radius;  // per atom
};

// Atoms at random fractional coordinates in [low, high) along each vector,
// shifted by `origin`, with radii drawn from `radii`.
Structure randomStructure(std::uint32_t seed, const Cell& cell, int atoms, const std::vector<float>& radii,
                          float low, float high, const Vec3& origin = {}) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> frac(low, high);
  // radii must not be empty: pick draws from 0 to size-1.
  std::uniform_int_distribution<std::size_t> pick(0, radii.size() - 1);
  Structure s;
  s.cell = cell;
  for (int n = 0; n < atoms; ++n) {
    const float f[3] = {frac(rng), frac(rng), frac(rng)};
    for (int c = 0; c < 3; ++c) {
      // Fractions outside -0.5..0.5 (the "unfolded atoms" case) place atoms beyond the home cell.
      s.coor.push_back(origin[c] + ((f[0] * cell[0][c] + f[1] * cell[1][c]) + f[2] * cell[2][c]));
    }
    s.coor.push_back(0.0f);
    s.radius.push_back(radii[pick(rng)]);
  }
  return s;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const Cell kCube{{{10, 0, 0}, {0, 10, 0}, {0, 0, 10}}};
const Cell kSkewed{{{9, 0, 0}, {4, 8, 0}, {-3, 2, 7}}};
// kSkewed with its first two vectors swapped, which turns the determinant from +504 to -504.
const Cell kLeftHanded{{{4, 8, 0}, {9, 0, 0}, {-3, 2, 7}}};
// Edges of about 1.1 to 1.5 with radii up to 2.6, so bonds reach well past the neighbouring cells.
const Cell kTiny{{{1.5f, 0, 0}, {0.3f, 1.2f, 0}, {0.1f, 0.2f, 1.1f}}};
const Cell kSlab{{{8, 0, 0}, {0, 8, 0}, {0, 0, 40}}};
// Two 12-long vectors 120 degrees apart over a short 3.1 third vector.
const Cell kFlat{{{12, 0, 0}, {-6, 10.3923f, 0}, {0, 0, 3.1f}}};
// Element-like radii, Q's negative radius, and a NaN for an atom that takes no part.
const std::vector<float> kRadii{0.798f, 1.512f, 2.017f, 1.2f, -0.2f, kNaN};

struct RandomCase {
  std::string name;
  Cell cell;
  int atoms;
  float low, high;
  Vec3 origin;
  std::vector<float> radii;
};

TEST(BondImageSearch, AgreesWithFullScanOnRandomCells) {
  const std::vector<RandomCase> cases{
      {"cube", kCube, 150, -0.5f, 0.5f, {}, kRadii},
      {"skewed", kSkewed, 120, -0.5f, 0.5f, {}, kRadii},
      {"left-handed", kLeftHanded, 120, -0.5f, 0.5f, {}, kRadii},
      {"tiny cell, long bonds", kTiny, 12, -0.5f, 0.5f, {}, {1.1f, 1.9f, 2.6f}},
      {"slab", kSlab, 100, -0.1f, 0.1f, {}, kRadii},
      {"flat hexagonal", kFlat, 100, -0.5f, 0.5f, {}, kRadii},
      {"unfolded atoms", kSkewed, 100, -1.6f, 1.6f, {}, kRadii},
      {"far from the origin", kSkewed, 100, -0.5f, 0.5f, {40000.0f, -25000.0f, 3.0f}, kRadii},
      {"huge bonds", kCube, 40, -0.5f, 0.5f, {}, {9.0f, 14.0f}},
      {"only short bonds", kCube, 100, -0.5f, 0.5f, {}, {0.05f, 0.1f}},
  };
  for (const RandomCase& rc : cases) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(rc.name + ", seed " + std::to_string(seed));
      const Structure s = randomStructure(seed, rc.cell, rc.atoms, rc.radii, rc.low, rc.high, rc.origin);
      bool grid = false;
      const auto expected = fullScan(s.coor, s.radius, s.cell);
      expectSame(expected, searched(s.coor, s.radius, s.cell, &grid));
      // Every case must take the grid path, so the agreement checked is that of the cell list.
      EXPECT_TRUE(grid);
    }
  }
}

// Radii chosen so that radius sums equal float distances exactly, and miss
// them by one step either way: equality bonds, one step short does not.
TEST(BondImageSearch, AgreesAtExactlyTheBondLength) {
  for (const Cell& cell : {kCube, kSkewed, kLeftHanded}) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      Structure s = randomStructure(seed, cell, 60, {1.0f}, -0.5f, 0.5f);
      // Nearest copies across the faces by the full scan with generous radii.
      std::vector<float> wide(s.radius.size(), 2.5f);
      const auto candidates = fullScan(s.coor, wide, cell);
      ASSERT_FALSE(candidates.empty());
      // Give pairs of atoms the half-distance of one of their copies (exact in
      // float), nudged by one step on a third of them.
      std::vector<bool> taken(s.radius.size(), false);
      int exact = 0;
      for (const FoundImage& c : candidates) {
        const auto i = static_cast<std::size_t>(c.home), k = static_cast<std::size_t>(c.partner);
        // Self-copies are skipped and each atom is given a radius only once.
        if (i == k || taken[i] || taken[k]) continue;
        taken[i] = taken[k] = true;
        // Halving is exact in float for these distances, so half + half equals the distance
        // exactly.
        float half = c.distance / 2.0f;
        // One step below: since doubling is exact, the sum falls one ulp short of the distance and
        // must not bond; the next line makes it one ulp over.
        if (exact % 3 == 1) half = std::nextafter(half, 0.0f);
        if (exact % 3 == 2) half = std::nextafter(half, 100.0f);
        s.radius[i] = s.radius[k] = half;
        ++exact;
      }
      for (std::size_t n = 0; n < taken.size(); ++n) {
        // Atoms outside a pair get a short radius, so they add only close bonds.
        if (!taken[n]) s.radius[n] = 0.1f;
      }
      const auto expected = fullScan(s.coor, s.radius, cell);
      expectSame(expected, searched(s.coor, s.radius, cell));
      // At least three pairs, so the exact, short and long variants each occur at least once.
      ASSERT_GT(exact, 2);
      ASSERT_FALSE(expected.empty());
    }
  }
}

// Pairs whose copies lie at the longest bond length straight along an axis:
// the layout where a window or a bin that is too small loses bonds first.
TEST(BondImageSearch, AgreesForBondsOfFullLengthAlongTheAxes) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> inside(-3.0f, 3.0f);
  std::uniform_real_distribution<float> nearFace(3.1f, 4.9f);
  std::vector<float> coor;
  for (int pair = 0; pair < 60; ++pair) {
    const int axis = pair % 3;
    Vec3 home{inside(rng), inside(rng), inside(rng)};
    home[static_cast<std::size_t>(axis)] = nearFace(rng);
    Vec3 partner = home;
    // The partner sits 8 below home on one axis, so its copy shifted +10 lies about 2.0 away, the
    // sum of the two radii of 1.0.
    partner[static_cast<std::size_t>(axis)] = home[static_cast<std::size_t>(axis)] + 2.0f - 10.0f;
    coor.insert(coor.end(), {home[0], home[1], home[2], 0, partner[0], partner[1], partner[2], 0});
  }
  const std::vector<float> radius(coor.size() / 4, 1.0f);
  const auto expected = fullScan(coor, radius, kCube);
  expectSame(expected, searched(coor, radius, kCube));
  // Each pair that bonds counts once from each side, so more than 60 means a good share of the
  // full-length bonds were there to compare.
  EXPECT_GT(expected.size(), 60u);
}

TEST(BondImageSearch, TwoAtomsAcrossTheFace) {
  // Atom 1's copy shifted +10 lies at 5.5, exactly 1.0 from atom 0 and equal to the radius sum 0.5
  // + 0.5.
  const std::vector<float> coor{4.5f, 0, 0, 1, -4.5f, 0, 0, 1};
  const auto found = searched(coor, {0.5f, 0.5f}, kCube);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].home, 0);
  EXPECT_EQ(found[0].partner, 1);
  EXPECT_EQ(found[0].offset, 9 * 2 + 3 * 1 + 1);  // a = +1
  EXPECT_EQ(found[0].position, (Vec3{5.5f, 0, 0}));
  EXPECT_EQ(found[0].distance, 1.0f);
  EXPECT_EQ(found[1].home, 1);
  EXPECT_EQ(found[1].partner, 0);
  // From atom 1 the copy of atom 0 is the one shifted -10.
  EXPECT_EQ(found[1].position, (Vec3{-5.5f, 0, 0}));
}

TEST(BondImageSearch, SingleAtomBondsToAllItsNeighbouringCopies) {
  const Cell small{{{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}};
  const std::vector<float> coor{0.3f, -0.2f, 0.1f, 6};
  const auto found = searched(coor, {1.8f}, small);  // longest copy distance 2 sqrt(3) < 3.6
  ASSERT_EQ(found.size(), 26u);
  for (std::size_t n = 0; n < found.size(); ++n) {
    EXPECT_EQ(found[n].home, 0);
    EXPECT_EQ(found[n].partner, 0);
    // The 26 copies come in offset order 0..26 with the home cell, 13, left out, so entries from
    // 13 on carry offset n + 1.
    EXPECT_EQ(found[n].offset, static_cast<int>(n < 13 ? n : n + 1));
  }
}

TEST(BondImageSearch, DegenerateRadiiAndPositions) {
  // An infinite radius makes its sum at least any finite distance, so that atom bonds with every
  // copy it is checked against.
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    std::string name;
    std::vector<float> radii;
    bool nonFinitePosition;
  };
  const std::vector<Case> cases{
      {"an infinite radius", {1.0f, inf, 0.8f}, false},
      {"only negative radii", {-0.2f}, false},
      {"only NaN radii", {kNaN}, false},
      {"zero radii", {0.0f}, false},
      {"non-finite positions", {1.0f, 2.0f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Structure s = randomStructure(7, kTiny, 20, c.radii, -0.5f, 0.5f);
    if (c.nonFinitePosition) {
      // coor[0], coor[5] and coor[10] are x of atom 0, y of atom 1 and z of atom 2.
      s.coor[0] = inf;
      s.coor[5] = kNaN;
      s.coor[10] = -inf;
    }
    expectSame(fullScan(s.coor, s.radius, kTiny), searched(s.coor, s.radius, kTiny));
  }
  // Two atoms exactly one cell vector apart meet at distance 0 with radius 0.
  const std::vector<float> coor{1, 1, 1, 1, 11, 1, 1, 1};
  // Atom 1's copy shifted by -10 falls exactly on atom 0, so distance 0 against a radius sum 0
  // bonds under >=, once from each side.
  const auto found = searched(coor, {0.0f, 0.0f}, kCube);
  expectSame(fullScan(coor, {0.0f, 0.0f}, kCube), found);
  EXPECT_EQ(found.size(), 2u);
}

}  // namespace
}  // namespace quorvel
