/*
 * Finds the movie that goes with a scene and refuses an output that would overwrite an input, then
 * warns of species whose atoms go undrawn. inputMovie settles the movie's name first, so the
 * overwrite check sees the same path the program will read.
 */
#include "cli/scene_inputs.hpp"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "text/terminal_text.hpp"

namespace quorvel::drawing {

namespace {

// True when `output` names an existing file that is `input` too.
bool sameFile(const std::string& output, const std::string& input) {
  // The error_code form makes a missing file or a failed lookup count as different instead of
  // throwing; an empty input, such as no movie, never matches.
  std::error_code error;
  return !input.empty() && std::filesystem::equivalent(output, input, error);
}

// The movie named, else the one beside the scene; empty when there is none.
std::string moviePath(const std::string& named, const std::string& scene) {
  if (!named.empty()) return named;
  if (!scene.ends_with(".bs")) return {};
  // For the scene "a/run.bs" the movie tried is "a/run.mv"; a scene without the .bs suffix has no
  // movie beside it.
  std::string movie = scene.substr(0, scene.size() - 3) + ".mv";
  std::error_code error;
  return std::filesystem::exists(movie, error) ? movie : std::string();
}

}  // namespace

std::optional<std::string> inputMovie(const std::string& named, const std::string& scene,
                                      const std::string& output, std::string_view noun,
                                      Diagnostics& diagnostics) {
  std::string movie = moviePath(named, scene);
  if (output != "-" && (sameFile(output, scene) || sameFile(output, movie))) {
    diagnostics.error("the " + std::string(noun) + " " + output + " would overwrite an input file");
    return std::nullopt;
  }
  return movie;
}

void warnUndrawnSpecies(const Scene& scene, Diagnostics& diagnostics) {
  std::vector<std::size_t> atoms(scene.species.size(), 0);
  // Each atomSpecies entry is used as an index into species.
  for (std::uint32_t s : scene.atomSpecies) ++atoms[s];
  for (std::size_t s = 0; s < scene.species.size(); ++s) {
    if (atoms[s] > 0 && !scene.species[s].described) {
      diagnostics.warnAboutOne("species " + quoteName(scene.species[s].name) + " has no spec record; its " +
                               std::to_string(atoms[s]) + (atoms[s] == 1 ? " atom is" : " atoms are") +
                               " not drawn");
    }
  }
}

}  // namespace quorvel::drawing
