// The end of the scene: one species per element with a radius, the colour
// classes of the surface points, one bond rule per pair of elements and the
// closing record.
#include <algorithm>

#include "scene/phases.hpp"

namespace quorvel {

namespace {

constexpr float kSpeciesFactor = 0.3f;
constexpr float kSpeciesMinimum = 0.4f;
// The stick of every bond rule between elements (bohr).
constexpr float kStickRadius = 0.109f;
constexpr int kColourClasses = 21;
constexpr float kClassRadius = 0.15f;
constexpr float kClassStep = 0.1f;
// An element with a negative radius (the Q marker) bonds only with itself,
// with these fixed lengths in bohr.
constexpr SpeciesBond markerBond(const Symbol& marker) {
  return {.first = marker,
          .second = marker,
          .minimum = 0.0f,
          .maximum = 15.0f,
          .radius = 0.03f,
          .colourValue = 1.0f};
}

void writeElementSpecies(Run& run) {
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementEntry& element = run.elements[z];
    float radius = 0.0f;
    if (element.radius > 0.0f) {
      radius = std::max(kSpeciesFactor * element.radius, kSpeciesMinimum);
    } else if (element.radius < 0.0f) {
      radius = -element.radius;
    } else {
      continue;
    }
    run.scene.add(ElementSpecies{nuc(z), radius, element.colour});
  }
}

// Surface-point classes from blue (1) through white (11) to red (21).
void writeClassSpecies(Run& run) {
  for (int n = 1; n <= kColourClasses; ++n) {
    float red = std::min(static_cast<float>(n - 1) * kClassStep, 1.0f);
    float blue = std::min(static_cast<float>(kColourClasses - n) * kClassStep, 1.0f);
    float green = std::min(red, blue);
    run.scene.add(ClassSpecies{n, kClassRadius, {red, green, blue}});
  }
}

// Each element with a positive radius pairs with itself and every element of
// smaller number with a positive radius; bonds reach up to the sum of the radii.
void writeBondRules(Run& run) {
  for (int z = 1; z <= kElementCount; ++z) {
    float rz = run.elements[z].radius;
    if (rz < 0.0f) {
      run.scene.add(markerBond(nuc(z)));
      continue;
    }
    if (rz == 0.0f) continue;
    for (int k = 1; k <= z; ++k) {
      float rk = run.elements[k].radius;
      if (!(rk > 0.0f)) continue;
      run.scene.add(SpeciesBond{.first = nuc(z),
                                .second = nuc(k),
                                .minimum = 0.0f,
                                .maximum = rk + rz,
                                .radius = kStickRadius,
                                .colourValue = 1.0f,
                                .elementStick = true});
    }
  }
}

}  // namespace

Flow writeSpeciesAndBonds(Run& run) {
  run.scene.addEmpty();
  writeElementSpecies(run);
  run.scene.addEmpty();
  if (run.solvation.classSpecies()) {
    writeClassSpecies(run);
    run.scene.addEmpty();
  }
  writeBondRules(run);
  run.scene.close();
  // The scene is finished: "l0.bs" is written before the movie moves its points.
  run.sceneFile.write(run.scene);
  run.sceneFile.close();
  return Flow::Continue;
}

}  // namespace quorvel
