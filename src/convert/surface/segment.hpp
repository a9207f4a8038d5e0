#pragma once
// One segment of the solvation surface, as a line of the first "$segment"
// block gives it.
#include "lattice/vec3.hpp"

namespace quorvel {

struct Segment {
  Vec3 position{};       // bohr
  float charge = 0.0f;   // six-value blocks: the segment's charge
  float area = 0.0f;     // six-value blocks: its area (bohr^2)
  float density = 0.0f;  // four-value blocks: the charge density
};

}  // namespace quorvel
