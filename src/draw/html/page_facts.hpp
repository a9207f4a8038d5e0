#pragma once
// What the converter knows of a scene that its files cannot hold, as the
// page takes it: the cell vectors, each movie frame's
// energy and gradient, each mode's frequency and each surface point's
// averaged charge density. (The unit of the lengths goes in as the page's
// --unit does.)
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/converted_run.hpp"
#include "html/scene_files.hpp"

namespace quorvel::html {

struct PageFacts {
  std::optional<std::array<float, 9>> cell;     // the three vectors in the unit, for a periodic structure
  std::vector<std::string> energies;            // each movie frame's energy and gradient as JSON
  std::vector<std::string> gradients;           // numbers, "null" where there is none
  std::span<const float> modeFrequencies;       // cm-1, mode by mode
  std::span<const SurfacePoint> surfacePoints;  // each with its averaged density, in scene order
};

// The facts of `run` for the scene and movie read back from its files.
PageFacts factsOf(const ConvertedRun& run, const Movie& movie);

// Appends the facts as the page data's fields: "cell", and in the
// movie object "energies", "gradients" and "modeFrequencies", and
// "surfaceDensities"; each followed by a comma.
void appendFacts(std::string& out, const PageFacts& facts);
void appendMovieFacts(std::string& out, const PageFacts& facts);

}  // namespace quorvel::html
