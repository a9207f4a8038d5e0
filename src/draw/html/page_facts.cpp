/*
 * Gathers from a converted run what the page shows beside the drawing and writes it as JSON
 * fields. factsOf reads the trajectory: for a periodic structure, the first state's cell in the
 * run's unit, and each movie frame's energy and gradient text, found through that frame's state
 * index. appendFacts writes the cell and surface densities into the page object, and
 * appendMovieFacts writes the per-frame values into the movie object. Each field ends in a comma.
 */
#include "html/page_facts.hpp"

#include "formats/step_energy.hpp"
#include "html/page_data.hpp"
#include "html/page_text.hpp"

namespace quorvel::html {

namespace {

// Empty text, meaning no value, becomes the JSON literal null.
std::string numberOrNull(const std::string& text) { return text.empty() ? "null" : plainNumber(text); }

void appendTexts(std::string& out, const char* name, const std::vector<std::string>& values) {
  out += '"';
  out += name;
  out += "\":[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    // Values go in as they are, so they must already be JSON text, as factsOf makes them.
    out += values[i];
  }
  out += "],";
}

// "NAME":[...], with the number `field` gives of each of `values`.
template <class Value, class Field>
void appendNumbers(std::string& out, const char* name, std::span<const Value> values, Field field) {
  out += '"';
  out += name;
  out += "\":[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    appendNumber(out, field(values[i]));
  }
  out += "],";
}

}  // namespace

PageFacts factsOf(const ConvertedRun& run, const Movie& movie) {
  PageFacts facts;
  const Trajectory& trajectory = *run.trajectory;
  if (trajectory.periodic() && !trajectory.states().empty()) {
    const Cell& cell = trajectory.states().front().cell;
    std::array<float, 9> shown{};
    for (std::size_t v = 0; v < 3; ++v) {
      for (std::size_t c = 0; c < 3; ++c) shown[3 * v + c] = inUnit(run.unit, cell[v][c]);
    }
    facts.cell = shown;
  }
  const std::vector<std::int32_t>& frameStates = trajectory.frameStates();
  for (std::size_t f = 0; f < movie.positions.size(); ++f) {
    // A frame beyond frameStates, or whose state is negative or out of range, gets null for both
    // values, so every movie frame still has one entry.
    const std::int32_t state = f < frameStates.size() ? frameStates[f] : -1;
    const bool known = state >= 0 && static_cast<std::size_t>(state) < trajectory.states().size();
    facts.energies.push_back(known ? numberOrNull(trajectory.states()[static_cast<std::size_t>(state)].energy)
                                   : "null");
    facts.gradients.push_back(
        known ? numberOrNull(trajectory.states()[static_cast<std::size_t>(state)].gradient) : "null");
  }
  // A span does not own its values, so the facts must not outlive `run` and its trajectory.
  facts.modeFrequencies = trajectory.modes().frequencies;
  facts.surfacePoints = run.surfacePoints;
  return facts;
}

void appendFacts(std::string& out, const PageFacts& facts) {
  out += "\"cell\":";
  if (facts.cell) {
    out += '[';
    // Nine numbers, vector by vector, in the order factsOf filled them.
    for (std::size_t i = 0; i < 9; ++i) {
      if (i > 0) out += ',';
      appendNumber(out, (*facts.cell)[i]);
    }
    out += ']';
  } else {
    out += "null";
  }
  out += ',';
  appendNumbers(out, "surfaceDensities", facts.surfacePoints,
                [](const SurfacePoint& point) { return point.density; });
}

void appendMovieFacts(std::string& out, const PageFacts& facts) {
  appendTexts(out, "energies", facts.energies);
  appendTexts(out, "gradients", facts.gradients);
  appendNumbers(out, "modeFrequencies", facts.modeFrequencies, [](float frequency) { return frequency; });
}

}  // namespace quorvel::html
