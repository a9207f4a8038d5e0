/*
 * Turns the scene's bond rules into sticks. drawnAtomsBySpecies lists the drawn atoms of each
 * species once. For each rule, findSticks then puts the atoms of the species with fewer of them
 * (the second on a tie) into a CellGrid of the rule's longest length, and searches it around each
 * atom of the other species. Sticks accumulate rule by rule until the limit is reached.
 */
#include "geometry/bond_search.hpp"

#include <algorithm>

#include "geometry/cell_grid.hpp"

namespace quorvel {

std::vector<std::vector<std::uint32_t>> drawnAtomsBySpecies(const Scene& scene) {
  std::vector<std::vector<std::uint32_t>> atoms(scene.species.size());
  for (std::size_t i = 0; i < scene.atomCount(); ++i) {
    const std::uint32_t s = scene.atomSpecies[i];
    // Atoms are pushed in ascending order, so each list, and each grid group built from it, is
    // ascending, which the upper_bound below relies on.
    if (scene.species[s].described) atoms[s].push_back(static_cast<std::uint32_t>(i));
  }
  return atoms;
}

bool findSticks(const Scene& scene, const std::vector<std::vector<std::uint32_t>>& atomsBySpecies,
                const std::vector<float>& positions, std::size_t limit, std::vector<Stick>& sticks) {
  sticks.clear();
  CellGrid grid;
  for (std::size_t r = 0; r < scene.bondRules.size(); ++r) {
    const BondRule& rule = scene.bondRules[r];
    // A NaN or negative longest length, or a shortest longer than the longest, gives the rule no
    // sticks.
    if (!(rule.longest >= 0.0f) || rule.longest < rule.shortest) continue;
    // The grid holds the atoms of the species with fewer of them.
    const auto* queried = &atomsBySpecies[rule.first];
    const auto* gridded = &atomsBySpecies[rule.second];
    // After this swap a stick's first atom comes from the larger species, which is not necessarily
    // rule.first.
    if (queried->size() < gridded->size()) std::swap(queried, gridded);
    if (queried->empty() || gridded->empty()) continue;
    const bool samePair = rule.first == rule.second;
    const float longest2 = rule.longest * rule.longest;
    // With no positive shortest length, -1 lets every distance pass the lower test.
    const float shortest2 = rule.shortest > 0.0f ? rule.shortest * rule.shortest : -1.0f;
    grid.build(*gridded, positions.data(), rule.longest);
    for (std::uint32_t a : *queried) {
      const float* p = &positions[3 * static_cast<std::size_t>(a)];
      bool full = false;
      grid.forEachNear(p, [&](std::uint32_t, std::span<const std::uint32_t> group) {
        if (full) return;
        // One distance for all the atoms at one place; a pair of one species counts once.
        const float* q = &positions[3 * static_cast<std::size_t>(group.front())];
        const float dx = q[0] - p[0];
        const float dy = q[1] - p[1];
        const float dz = q[2] - p[2];
        const float d2 = dx * dx + dy * dy + dz * dz;
        if (d2 > longest2 || d2 < shortest2) return;
        // For one species, only atoms numbered above `a` are taken, so each pair appears once and
        // no atom pairs with itself.
        for (auto b = samePair ? std::upper_bound(group.begin(), group.end(), a) : group.begin();
             b != group.end(); ++b) {
          // Reaching exactly `limit` sticks still returns true; only one more stick sets `full`.
          if (sticks.size() == limit) {
            full = true;
            return;
          }
          sticks.push_back({a, *b, static_cast<std::uint32_t>(r)});
        }
      });
      if (full) return false;
    }
  }
  return true;
}

}  // namespace quorvel
