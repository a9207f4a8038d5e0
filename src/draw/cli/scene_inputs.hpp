#pragma once
// The input files of a drawing program: the scene, the movie beside it, and
// the checks both programs make on them before drawing.
#include <optional>
#include <string>
#include <string_view>

#include "formats/scene_model.hpp"
#include "text/diagnostics.hpp"

namespace quorvel::drawing {

// The movie of a program that writes `output`: the one `named` on the
// command line, else the scene's name with ".bs" replaced by ".mv" where that
// file exists; empty when there is none. Nothing, after the error "the NOUN
// OUTPUT would overwrite an input file", when `output` (a file, not "-") is
// the scene or that movie.
std::optional<std::string> inputMovie(const std::string& named, const std::string& scene,
                                      const std::string& output, std::string_view noun,
                                      Diagnostics& diagnostics);

// A warning for each species whose atoms are not drawn for want of its spec
// record.
void warnUndrawnSpecies(const Scene& scene, Diagnostics& diagnostics);

}  // namespace quorvel::drawing
