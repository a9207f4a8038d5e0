#pragma once
// The input files of a drawing program: the scene, the movie beside it, and
// the checks both programs make on them before drawing.
#include <string>

#include "formats/scene_model.hpp"
#include "text/diagnostics.hpp"

namespace quorvel::drawing {

// The movie named on the command line, else the scene's name with ".bs"
// replaced by ".mv" where that file exists; empty when there is none.
std::string moviePath(const std::string& named, const std::string& scene);

// True when `output` (a file, not "-") names an existing file that is the
// scene or the movie too.
bool overwritesInput(const std::string& output, const std::string& scene, const std::string& movie);

// A warning for each species whose atoms are not drawn for want of its spec
// record.
void warnUndrawnSpecies(const Scene& scene, Diagnostics& diagnostics);

}  // namespace quorvel::drawing
