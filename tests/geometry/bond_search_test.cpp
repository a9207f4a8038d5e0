/*
 * Checks findSticks against a search that tests every pair. It also checks coincident atoms, a
 * pile of 100,000 atoms on one spot, and the stick limit. pairsOf and allPairsWithin both reduce
 * results to a set of (lower atom, higher atom, rule index), so the order in which pairs are found
 * does not matter. Each test passes findSticks drawnAtomsBySpecies(scene), the positions and a
 * limit; false means more pairs qualified than the limit allows.
 */
#include "geometry/bond_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

namespace quorvel {
namespace {

using Pair = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;  // lower atom, higher atom, rule

// Each stick is stored lower atom first, so 7-3 and 3-7 are the same entry; a second insert of it
// returns false and fails the test, so findSticks must give each pair and rule once.
std::set<Pair> pairsOf(const std::vector<Stick>& sticks) {
  std::set<Pair> pairs;
  for (const Stick& s : sticks) {
    EXPECT_TRUE(pairs.insert({std::min(s.first, s.second), std::max(s.first, s.second), s.rule}).second)
        << "pair found twice: " << s.first << " " << s.second;
  }
  return pairs;
}

// Every pair tested, for comparison.
std::set<Pair> allPairsWithin(const Scene& scene) {
  std::set<Pair> pairs;
  for (std::uint32_t r = 0; r < scene.bondRules.size(); ++r) {
    const BondRule& rule = scene.bondRules[r];
    for (std::uint32_t a = 0; a < scene.atomCount(); ++a) {
      for (std::uint32_t b = a + 1; b < scene.atomCount(); ++b) {
        const std::uint32_t sa = scene.atomSpecies[a], sb = scene.atomSpecies[b];
        // Species with described false never get sticks, so rule 4 (species 3 with species 0) must
        // join nothing in the random test.
        if (!scene.species[sa].described || !scene.species[sb].described) continue;
        if (!((sa == rule.first && sb == rule.second) || (sa == rule.second && sb == rule.first))) continue;
        const float* p = &scene.atomPositions[3 * a];
        const float* q = &scene.atomPositions[3 * b];
        const float dx = q[0] - p[0], dy = q[1] - p[1], dz = q[2] - p[2];
        const float d2 = dx * dx + dy * dy + dz * dz;
        // Squared lengths are compared, both bounds inclusive; a rule whose shortest exceeds its
        // longest, such as {1, 1, 2.0, 1.0} (needs d2 <= 1 and d2 >= 4), joins nothing.
        if (d2 <= rule.longest * rule.longest && d2 >= rule.shortest * rule.shortest) pairs.insert({a, b, r});
      }
    }
  }
  return pairs;
}

// Random clouds of four species (one without a spec record), a quarter of
// the atoms on the place of an earlier one, rules of either order, a rule
// with a shortest length, a rule of one species with itself and a rule
// reaching across the whole cloud.
TEST(BondSearch, FindsExactlyThePairsThatTestingAllPairsFinds) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 20; ++trial) {
    Scene scene;
    scene.species = {{"A", true, 1, {}}, {"B", true, 1, {}}, {"C", true, 1, {}}, {"D", false, 0, {}}};
    const int atoms = 50 + trial * 25;
    std::uniform_real_distribution<float> place(-10.0f, trial % 2 ? 10.0f : 40.0f);
    std::uniform_int_distribution<std::uint32_t> pick(0, 3);
    for (int i = 0; i < atoms; ++i) {
      scene.atomSpecies.push_back(pick(random));
      // With pick giving 0 to 3, on average one atom in four copies an earlier atom's position, so
      // zero distances occur.
      if (i > 0 && pick(random) == 0) {
        const std::size_t earlier = 3 * std::uniform_int_distribution<std::size_t>(0, i - 1)(random);
        for (int k = 0; k < 3; ++k) scene.atomPositions.push_back(scene.atomPositions[earlier + k]);
      } else {
        for (int k = 0; k < 3; ++k) scene.atomPositions.push_back(place(random));
      }
    }
    scene.bondRules = {{0, 0, 0.0f, 3.0f, 0.1f, {}},  {1, 0, 1.5f, 4.0f, 0.1f, {}},
                       {2, 1, 0.0f, 2.5f, 0.1f, {}},  {2, 2, 0.0f, 80.0f, 0.1f, {}},
                       {3, 0, 0.0f, 50.0f, 0.1f, {}}, {1, 1, 2.0f, 1.0f, 0.1f, {}}};
    std::vector<Stick> sticks;
    // The limit 1 << 20 is above the most pairs 525 atoms can form (525 × 524 / 2 = 137,550), so
    // the search must finish.
    ASSERT_TRUE(findSticks(scene, drawnAtomsBySpecies(scene), scene.atomPositions, 1u << 20, sticks));
    EXPECT_EQ(pairsOf(sticks), allPairsWithin(scene)) << "trial " << trial;
  }
}

TEST(BondSearch, CoincidentAtomsAndAllAtomsInOnePlane) {
  Scene scene;
  scene.species = {{"A", true, 1, {}}};
  scene.atomSpecies = {0, 0, 0, 0};
  // Atoms 0 and 1 coincide at the origin, atom 2 is at x = 1 and atom 3 at x = 5; with longest 0
  // only the coincident pair qualifies.
  scene.atomPositions = {0, 0, 0, 0, 0, 0, 1, 0, 0, 5, 0, 0};
  scene.bondRules = {{0, 0, 0.0f, 0.0f, 0.1f, {}}};
  std::vector<Stick> sticks;
  ASSERT_TRUE(findSticks(scene, drawnAtomsBySpecies(scene), scene.atomPositions, 100, sticks));
  EXPECT_EQ(pairsOf(sticks), (std::set<Pair>{{0, 1, 0}}));
  scene.bondRules[0].longest = 1.0f;
  // The sticks vector is reused, so pairsOf would report 0-1 twice if findSticks added to it
  // instead of refilling it; pairs at exactly distance 1 count, atom 3 stays out.
  ASSERT_TRUE(findSticks(scene, drawnAtomsBySpecies(scene), scene.atomPositions, 100, sticks));
  EXPECT_EQ(pairsOf(sticks), (std::set<Pair>{{0, 1, 0}, {0, 2, 0}, {1, 2, 0}}));
}

// 100,000 atoms on one spot cost one distance per atom, not one per pair:
// with a shortest length no pair is joined, without one the sticks stop at
// the limit. Testing every pair would take minutes.
TEST(BondSearch, AtomsOnOneSpotAreSearchedOnce) {
  Scene scene;
  scene.species = {{"A", true, 1, {}}};
  scene.atomSpecies.assign(100000, 0);
  scene.atomPositions.assign(3 * scene.atomSpecies.size(), 2.5f);
  scene.bondRules = {{0, 0, 0.5f, 3.0f, 0.1f, {}}};
  const auto atoms = drawnAtomsBySpecies(scene);
  std::vector<Stick> sticks;
  // Shortest 0.5 excludes distance 0, so no pair of the pile is joined and the call returns true.
  EXPECT_TRUE(findSticks(scene, atoms, scene.atomPositions, 1000, sticks));
  EXPECT_TRUE(sticks.empty());
  scene.bondRules[0].shortest = 0.0f;
  // With shortest 0 every pair qualifies, far more than 1000, so the call returns false with
  // exactly 1000 distinct sticks, the last one joining atom 0 to atom 1000.
  EXPECT_FALSE(findSticks(scene, atoms, scene.atomPositions, 1000, sticks));
  ASSERT_EQ(sticks.size(), 1000u);
  EXPECT_EQ(pairsOf(sticks).size(), 1000u);
  EXPECT_EQ(sticks.back().first, 0u);
  EXPECT_EQ(sticks.back().second, 1000u);
}

TEST(BondSearch, StopsAtTheLimit) {
  Scene scene;
  scene.species = {{"A", true, 1, {}}};
  for (int i = 0; i < 30; ++i) {
    scene.atomSpecies.push_back(0);
    scene.atomPositions.insert(scene.atomPositions.end(), {static_cast<float>(i), 0.0f, 0.0f});
  }
  // 30 atoms 1 apart along x all lie within 100 of each other: 30 × 29 / 2 = 435 pairs, so a limit
  // of 100 stops early and a limit of exactly 435 completes.
  scene.bondRules = {{0, 0, 0.0f, 100.0f, 0.1f, {}}};
  std::vector<Stick> sticks;
  EXPECT_FALSE(findSticks(scene, drawnAtomsBySpecies(scene), scene.atomPositions, 100, sticks));
  EXPECT_EQ(sticks.size(), 100u);
  EXPECT_TRUE(findSticks(scene, drawnAtomsBySpecies(scene), scene.atomPositions, 435, sticks));
  EXPECT_EQ(sticks.size(), 435u);
}

}  // namespace
}  // namespace quorvel
