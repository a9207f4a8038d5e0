#pragma once
#include <string>

#include "formats/scene_model.hpp"
#include "text/diagnostics.hpp"

namespace quorvel {

// Reads the scene file at `path` into `scene`. Records that cannot be used
// are skipped with a warning; false (after an error message) when the file
// cannot be read or holds no atom record at all (it is then no scene, such as
// a structure file given by mistake, and its warnings are not shown).
bool readScene(const std::string& path, Scene& scene, Diagnostics& diagnostics);

}  // namespace quorvel
