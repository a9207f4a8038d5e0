#pragma once
#include <string>

#include "svg/diagnostics.hpp"
#include "svg/scene.hpp"

namespace quorvel::svg {

// Reads the scene file at `path` into `scene`. Records that cannot be used
// are skipped with a warning; false (after an error message) only when the
// file cannot be read.
bool readScene(const std::string& path, Scene& scene, Diagnostics& diagnostics);

}  // namespace quorvel::svg
