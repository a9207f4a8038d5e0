#pragma once
// The records of the run's point stores.
#include <cstdint>

#include "lattice/vec3.hpp"

namespace quorvel {

// An atom kept for periodic completion: one entry of `coor`.
struct StoredAtom {
  Vec3 position{};          // bohr, folded into the home cell, a slab's layer kept whole
  int element = 0;          // element number, 1..108
  std::int32_t source = 0;  // its number among the atoms read, from 0
};

}  // namespace quorvel
