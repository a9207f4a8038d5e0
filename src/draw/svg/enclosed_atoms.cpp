#include "svg/enclosed_atoms.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "geometry/cell_grid.hpp"

namespace quorvel::svg {

namespace {

// Balls whose radii lie within a factor of two of each other. Each class has
// a grid of its own, its cells sized by its own largest radius, so that one
// huge ball does not put every atom of the scene into one cell.
struct RadiusClass {
  std::vector<std::uint32_t> balls;
  float largest = 0.0f;
  CellGrid grid;
  std::vector<float> largestOfGroup;  // the largest radius at each place of the grid
};

}  // namespace

void findEnclosedAtoms(const Scene& scene, const std::vector<std::vector<std::uint32_t>>& atomsBySpecies,
                       const std::vector<float>& positions, std::vector<bool>& enclosed) {
  enclosed.assign(scene.atomCount(), false);
  auto radiusOf = [&](std::uint32_t atom) { return scene.species[scene.atomSpecies[atom]].radius; };
  std::map<int, RadiusClass> classes;  // by the binary exponent of the radius
  for (std::size_t s = 0; s < atomsBySpecies.size(); ++s) {
    const float radius = scene.species[s].radius;
    if (!(radius > 0.0f) || atomsBySpecies[s].empty()) continue;
    RadiusClass& radiusClass = classes[std::ilogb(radius)];
    radiusClass.balls.insert(radiusClass.balls.end(), atomsBySpecies[s].begin(), atomsBySpecies[s].end());
    radiusClass.largest = std::max(radiusClass.largest, radius);
  }
  // A ball inside another lies less than the larger radius from its centre;
  // of the balls at one place only the largest matters.
  for (auto& entry : classes) {
    RadiusClass& radiusClass = entry.second;
    radiusClass.grid.build(radiusClass.balls, positions.data(), radiusClass.largest);
    radiusClass.largestOfGroup.assign(radiusClass.grid.groupCount(), 0.0f);
    for (std::size_t g = 0; g < radiusClass.grid.groupCount(); ++g) {
      for (std::uint32_t atom : radiusClass.grid.group(g)) {
        radiusClass.largestOfGroup[g] = std::max(radiusClass.largestOfGroup[g], radiusOf(atom));
      }
    }
  }
  for (const auto& entry : classes) {
    for (std::uint32_t a : entry.second.balls) {
      const float* p = &positions[3 * static_cast<std::size_t>(a)];
      const float radius = radiusOf(a);
      for (const auto& larger : classes) {
        const RadiusClass& other = larger.second;
        if (!(other.largest > radius) || enclosed[a]) continue;
        other.grid.forEachNear(p, [&](std::uint32_t g, std::span<const std::uint32_t> group) {
          const float outer = other.largestOfGroup[g];
          if (enclosed[a] || !(outer > radius)) return;
          const float* q = &positions[3 * static_cast<std::size_t>(group.front())];
          const float dx = q[0] - p[0];
          const float dy = q[1] - p[1];
          const float dz = q[2] - p[2];
          const float reach = outer - radius;
          if (dx * dx + dy * dy + dz * dz <= reach * reach) enclosed[a] = true;
        });
      }
    }
  }
}

}  // namespace quorvel::svg
