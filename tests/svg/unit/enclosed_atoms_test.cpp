#include "svg/enclosed_atoms.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geometry/bond_search.hpp"

namespace quorvel::svg {
namespace {

// A big ball (radius 1) at the origin and small ones (radius 0.25) around it.
TEST(EnclosedAtoms, OnlyBallsWhollyInsideALargerOneAreMarked) {
  Scene scene;
  scene.species = {{"big", true, 1.0f, {}},
                   {"small", true, 0.25f, {}},
                   {"point", true, 0.0f, {}},
                   {"unseen", false, 0.0f, {}}};
  const struct {
    std::uint32_t species;
    float x;
    bool enclosed;
  } kAtoms[] = {
      {0, 0.0f, false},  // the big ball itself
      {1, 0.0f, true},   // at its centre
      {1, 0.75f, true},  // touching its surface from inside
      {1, 0.8f, false},  // reaching out of it
      {1, 3.0f, false},  // outside
      {0, 0.0f, false},  // a second big ball on the first: neither hides the other
      {2, 0.0f, false},  // no ball to hide
      {3, 0.0f, false},  // not drawn at all
      {1, 3.0f, false},  // two equal small balls on one place
  };
  for (const auto& atom : kAtoms) {
    scene.atomSpecies.push_back(atom.species);
    scene.atomPositions.insert(scene.atomPositions.end(), {atom.x, 0.0f, 0.0f});
  }
  std::vector<bool> enclosed;
  findEnclosedAtoms(scene, drawnAtomsBySpecies(scene), scene.atomPositions, enclosed);
  ASSERT_EQ(enclosed.size(), std::size(kAtoms));
  for (std::size_t i = 0; i < enclosed.size(); ++i)
    EXPECT_EQ(enclosed[i], kAtoms[i].enclosed) << "atom " << i;
}

// Radii of several sizes, a huge ball among them, and atoms on the places of
// earlier ones, against testing every pair of balls.
TEST(EnclosedAtoms, MarksWhatTestingEveryPairMarks) {
  std::mt19937 random(5);
  Scene scene;
  for (float radius : {0.05f, 0.25f, 0.3f, 0.9f, 1.0f, 1.9f, 400.0f, 0.0f}) {
    scene.species.push_back({"s", radius > 0.0f, radius, {}});
  }
  std::uniform_real_distribution<float> place(-4.0f, 4.0f);
  std::uniform_int_distribution<std::uint32_t> pick(0, 7);
  for (int i = 0; i < 600; ++i) {
    scene.atomSpecies.push_back(i == 300 ? 6 : pick(random) % 6);
    if (i > 0 && pick(random) < 2) {
      const std::size_t earlier = 3 * std::uniform_int_distribution<std::size_t>(0, i - 1)(random);
      for (int k = 0; k < 3; ++k) scene.atomPositions.push_back(scene.atomPositions[earlier + k]);
    } else {
      for (int k = 0; k < 3; ++k) scene.atomPositions.push_back(i == 300 ? 500.0f : place(random));
    }
  }
  std::vector<bool> enclosed;
  findEnclosedAtoms(scene, drawnAtomsBySpecies(scene), scene.atomPositions, enclosed);
  int marked = 0;
  for (std::uint32_t a = 0; a < scene.atomCount(); ++a) {
    const float radius = scene.species[scene.atomSpecies[a]].radius;
    bool inside = false;
    for (std::uint32_t b = 0; b < scene.atomCount() && radius > 0.0f; ++b) {
      const float outer = scene.species[scene.atomSpecies[b]].radius;
      const float* p = &scene.atomPositions[3 * a];
      const float* q = &scene.atomPositions[3 * b];
      const float dx = q[0] - p[0], dy = q[1] - p[1], dz = q[2] - p[2];
      inside =
          inside || (outer > radius && dx * dx + dy * dy + dz * dz <= (outer - radius) * (outer - radius));
    }
    EXPECT_EQ(enclosed[a], inside) << "atom " << a;
    marked += inside;
  }
  EXPECT_GT(marked, 30);
  EXPECT_LT(marked, 570);
}

// 100,000 atoms on one spot, and 100,000 spread atoms inside one ball of
// radius 400: testing every pair would take minutes.
TEST(EnclosedAtoms, AtomsOnOneSpotAndAHugeBallCostLittle) {
  Scene scene;
  scene.species = {{"small", true, 0.5f, {}}, {"huge", true, 400.0f, {}}};
  scene.atomSpecies.assign(100000, 0);
  scene.atomPositions.assign(3 * scene.atomSpecies.size(), 1.0f);
  std::vector<bool> enclosed;
  findEnclosedAtoms(scene, drawnAtomsBySpecies(scene), scene.atomPositions, enclosed);
  EXPECT_EQ(std::count(enclosed.begin(), enclosed.end(), true), 0);

  for (std::size_t i = 0; i < scene.atomCount(); ++i) {
    for (std::size_t k = 0; k < 3; ++k)
      scene.atomPositions[3 * i + k] = static_cast<float>((i >> (6 * k)) % 64);
  }
  scene.atomSpecies.push_back(1);
  scene.atomPositions.insert(scene.atomPositions.end(), {0.0f, 0.0f, 0.0f});
  findEnclosedAtoms(scene, drawnAtomsBySpecies(scene), scene.atomPositions, enclosed);
  EXPECT_EQ(std::count(enclosed.begin(), enclosed.end(), true), 100000);
  EXPECT_FALSE(enclosed.back());
}

}  // namespace
}  // namespace quorvel::svg
