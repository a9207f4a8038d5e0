#include "svg/enclosed_atoms.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "svg/bond_search.hpp"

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

}  // namespace
}  // namespace quorvel::svg
