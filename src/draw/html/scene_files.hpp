#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formats/scene_model.hpp"
#include "geometry/bond_search.hpp"
#include "geometry/view.hpp"
#include "text/diagnostics.hpp"
#include "text/terminal_text.hpp"

// The one place where quorvel-html meets the shared scene and movie readers
// and the bond search; the rest of src/draw/html/ sees them only through the names
// below.
namespace quorvel::html {

using quorvel::BondRule;
using quorvel::Colour;
using quorvel::Diagnostics;
using quorvel::quoteName;
using quorvel::Scene;
using quorvel::Species;
using quorvel::Vec3;
using quorvel::View;

// Every frame of a movie, read into memory: the positions of the scene's
// atoms in each frame (atoms a frame does not reach keep their scene
// positions) and each frame's header line.
struct Movie {
  std::vector<std::vector<float>> positions;
  std::vector<std::string> headers;
};

// False (after an error message) when the file cannot be read.
bool readSceneFile(const std::string& path, Scene& scene, Diagnostics& diagnostics);
bool readMovieFile(const std::string& path, const Scene& scene, Diagnostics& diagnostics, Movie& movie);

// Finds the sticks the bond rules make between the drawn atoms at
// `positions`, as pairs of atom numbers (scene order) in `pairs`; false when
// more than `limit` would be made (the first `limit` are kept).
class BondFinder {
 public:
  explicit BondFinder(const Scene& scene);
  bool find(const std::vector<float>& positions, std::size_t limit, std::vector<std::uint32_t>& pairs);

 private:
  const Scene& scene_;
  std::vector<std::vector<std::uint32_t>> atomsBySpecies_;
  std::vector<Stick> sticks_;
};

// The side the scene is first seen from without --view, as quorvel-svg
// chooses it.
View defaultSceneView(const Scene& scene);

}  // namespace quorvel::html
