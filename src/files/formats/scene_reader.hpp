#pragma once
#include <string>

#include "formats/scene.hpp"
#include "formats/scene_model.hpp"
#include "text/diagnostics.hpp"

namespace quorvel {

// Reads the scene file at `path` into `scene`. Records that cannot be used
// are skipped with a warning; false (after an error message) when the file
// cannot be read or holds no atom record at all (it is then no scene, such as
// a structure file given by mistake, and its warnings are not shown).
bool readScene(const std::string& path, Scene& scene, Diagnostics& diagnostics);

// Reads every record of the scene file at `path` into the scene model, its
// values as written (the model's unit is bohr: the file does not say its
// own). Face copies read as structure atoms, written alike. False (after an
// error message naming the line) when the file cannot be read or holds a
// record that is of no kind, or that its kind cannot read.
bool readSceneModel(const std::string& path, SceneModel& scene, Diagnostics& diagnostics);

}  // namespace quorvel
