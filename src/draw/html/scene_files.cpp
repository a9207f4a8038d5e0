/*
 * Passes quorvel-html's scene reading, movie reading, bond search and default view on to the
 * shared quorvel code. Movie frames are gathered whole into a Movie, and sticks are flattened into
 * a plain list of atom numbers.
 */
#include "html/scene_files.hpp"

#include "formats/movie_reader.hpp"
#include "formats/scene_reader.hpp"
#include "geometry/default_view.hpp"

namespace quorvel::html {

bool readSceneFile(const std::string& path, Scene& scene, Diagnostics& diagnostics) {
  return quorvel::readScene(path, scene, diagnostics);
}

bool readMovieFile(const std::string& path, const Scene& scene, Diagnostics& diagnostics, Movie& movie) {
  quorvel::MovieReader reader(path, diagnostics);
  if (!reader.open()) return false;
  // Each frame starts as a copy of the scene's positions, so atoms the frame leaves out keep them;
  // it is copied again after each move because a moved-from vector holds no set contents.
  std::vector<float> frame = scene.atomPositions;
  while (reader.nextFrame(frame)) {
    movie.positions.push_back(std::move(frame));
    movie.headers.push_back(reader.header());
    frame = scene.atomPositions;
  }
  // Frames read before a failure stay in `movie`.
  return !reader.failed();
}

BondFinder::BondFinder(const Scene& scene)
    : scene_(scene), atomsBySpecies_(quorvel::drawnAtomsBySpecies(scene)) {}

bool BondFinder::find(const std::vector<float>& positions, std::size_t limit,
                      std::vector<std::uint32_t>& pairs) {
  const bool complete = quorvel::findSticks(scene_, atomsBySpecies_, positions, limit, sticks_);
  // Stick k fills places 2k and 2k+1: sticks (3,7) and (3,9) give 3,7,3,9.
  pairs.resize(2 * sticks_.size());
  for (std::size_t k = 0; k < sticks_.size(); ++k) {
    pairs[2 * k] = sticks_[k].first;
    pairs[2 * k + 1] = sticks_[k].second;
  }
  return complete;
}

View defaultSceneView(const Scene& scene) { return quorvel::defaultView(scene); }

}  // namespace quorvel::html
