/*
 * Marks each atom whose ball lies wholly inside the ball of a larger atom. Only species with a
 * positive radius take part. Their atoms go into one CellGrid with the largest radius as its
 * reach, so each ball is tested only against members in nearby cells. Ball a lies inside ball b
 * when the distance between their centres is at most b's radius minus a's.
 */
#include "svg/enclosed_atoms.hpp"

#include <algorithm>
#include <cmath>

#include "svg/cell_grid.hpp"

namespace quorvel::svg {

void findEnclosedAtoms(const Scene& scene, const std::vector<std::vector<std::uint32_t>>& atomsBySpecies,
                       const std::vector<float>& positions, std::vector<bool>& enclosed) {
  enclosed.assign(scene.atomCount(), false);
  std::vector<std::uint32_t> balls;
  float largest = 0.0f;
  for (std::size_t s = 0; s < atomsBySpecies.size(); ++s) {
    // Written as a negated test, so that NaN radii are skipped along with zero and negative ones.
    if (!(scene.species[s].radius > 0.0f)) continue;
    balls.insert(balls.end(), atomsBySpecies[s].begin(), atomsBySpecies[s].end());
    largest = std::max(largest, scene.species[s].radius);
  }
  // A ball inside another lies less than the larger radius from its centre.
  CellGrid grid;
  grid.build(balls, positions.data(), largest);
  auto radiusOf = [&](std::uint32_t atom) { return scene.species[scene.atomSpecies[atom]].radius; };
  for (std::uint32_t a : balls) {
    const float* p = &positions[3 * static_cast<std::size_t>(a)];
    const float radius = radiusOf(a);
    grid.forEachNear(p, [&](std::uint32_t b) {
      const float outer = radiusOf(b);
      // Balls of equal radius, a ball compared with itself included, never enclose each other, and
      // no test runs once a is marked.
      if (enclosed[a] || !(outer > radius)) return;
      const float* q = &positions[3 * static_cast<std::size_t>(b)];
      const float dx = q[0] - p[0];
      const float dy = q[1] - p[1];
      const float dz = q[2] - p[2];
      const float reach = outer - radius;
      // Example: radii 1 and 3 give a reach of 2, so centres 1.5 apart mark the smaller ball, and
      // centres 2.5 apart do not.
      if (dx * dx + dy * dy + dz * dz <= reach * reach) enclosed[a] = true;
    });
  }
}

}  // namespace quorvel::svg
