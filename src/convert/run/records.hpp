#pragma once
// The records of the run's point stores.
#include <array>
#include <cstdint>

#include "lattice/vec3.hpp"

namespace quorvel {

// An atom kept for periodic completion: one entry of `coor`.
struct StoredAtom {
  Vec3 position{};          // bohr, folded into the home cell, a slab's layer kept whole
  int element = 0;          // element number, 1..108
  std::int32_t source = 0;  // its number among the atoms read, from 0
};

// A bond image or face copy: one entry of the image list.
struct Image {
  Vec3 position{};          // bohr
  std::int32_t imgsrc = 0;  // the atom it copies, numbered among the atoms read from 0
  // The whole cells it lies away from that atom, along each cell vector: the
  // movie places it again with these when the cell changes.
  std::array<std::int32_t, 3> translation{};
};

}  // namespace quorvel
