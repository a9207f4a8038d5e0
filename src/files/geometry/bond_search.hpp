#pragma once
#include <cstdint>
#include <vector>

#include "formats/scene_model.hpp"

namespace quorvel {

struct Stick {
  std::uint32_t first = 0;  // atom numbers, scene order
  std::uint32_t second = 0;
  std::uint32_t rule = 0;  // index into Scene::bondRules
};

// The atoms of each species that are drawn (their species has a spec record).
std::vector<std::vector<std::uint32_t>> drawnAtomsBySpecies(const Scene& scene);

// Finds every pair of drawn atoms joined by a bond rule at `positions`
// (x, y, z per atom), each pair once, rule by rule in file order. A grid per
// rule, over the atoms of one of its species, keeps the search proportional
// to the atoms. At most `limit` sticks are kept; returns false when more
// would have followed.
bool findSticks(const Scene& scene, const std::vector<std::vector<std::uint32_t>>& atomsBySpecies,
                const std::vector<float>& positions, std::size_t limit, std::vector<Stick>& sticks);

}  // namespace quorvel
