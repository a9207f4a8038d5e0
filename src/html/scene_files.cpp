/*
 * Adapts the scene reader, movie reader, bond search and view parser from the svg code to the page
 * writer's types. Movie frames are gathered as position vectors with their headers, and sticks are
 * copied into Bond records that keep the atom pair and the rule.
 */
#include "html/scene_files.hpp"

#include "svg/bond_search.hpp"
#include "svg/movie_reader.hpp"
#include "svg/scene_reader.hpp"

namespace quorvel::html {

bool readSceneFile(const std::string& path, Scene& scene, Diagnostics& diagnostics) {
  return svg::readScene(path, scene, diagnostics);
}

bool readMovieFile(const std::string& path, const Scene& scene, Diagnostics& diagnostics, Movie& movie) {
  svg::MovieReader reader(path, diagnostics);
  if (!reader.open()) return false;
  std::vector<float> frame = scene.atomPositions;
  // The move below leaves `frame` in an unspecified state, so it is reset to the scene positions
  // before each new frame.
  while (reader.nextFrame(frame)) {
    movie.positions.push_back(std::move(frame));
    movie.headers.push_back(reader.header());
    frame = scene.atomPositions;
  }
  // The loop ends both at the end of the file and on a failure; failed() tells which of the two it
  // was.
  return !reader.failed();
}

BondFinder::BondFinder(const Scene& scene)
    : scene_(scene), atomsBySpecies_(svg::drawnAtomsBySpecies(scene)) {}

bool BondFinder::find(const std::vector<float>& positions, std::size_t limit, std::vector<Bond>& bonds) {
  std::vector<svg::Stick> sticks;
  const bool complete = svg::findSticks(scene_, atomsBySpecies_, positions, limit, sticks);
  bonds.clear();
  bonds.reserve(sticks.size());
  for (const svg::Stick& stick : sticks) bonds.push_back({stick.first, stick.second, stick.rule});
  return complete;
}

bool parseViewText(std::string_view text, View& view) { return svg::parseView(text, view); }

}  // namespace quorvel::html
