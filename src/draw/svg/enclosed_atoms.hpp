#pragma once
#include <cstdint>
#include <vector>

#include "formats/scene_model.hpp"

namespace quorvel::svg {

// Marks the drawn atoms whose ball lies wholly inside a larger ball, such as
// a cell-corner marker on an atom: they can never be seen, and drawn far to
// near by their centres they would show on top. `enclosed` gets one flag
// per atom of the scene.
void findEnclosedAtoms(const Scene& scene, const std::vector<std::vector<std::uint32_t>>& atomsBySpecies,
                       const std::vector<float>& positions, std::vector<bool>& enclosed);

}  // namespace quorvel::svg
