#include "html/page_data.hpp"

#include <algorithm>
#include <string_view>

#include "html/page_facts.hpp"
#include "html/page_text.hpp"

namespace quorvel::html {

namespace {

void appendColour(std::string& out, const Colour& colour) {
  out += '[';
  appendNumber(out, colour[0]);
  out += ',';
  appendNumber(out, colour[1]);
  out += ',';
  appendNumber(out, colour[2]);
  out += ']';
}

// The pairs with the smaller atom number first, in ascending order.
std::vector<std::uint32_t> sortedPairs(const std::vector<std::uint32_t>& pairs) {
  std::vector<std::uint64_t> keys(pairs.size() / 2);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const auto [low, high] = std::minmax(pairs[2 * k], pairs[2 * k + 1]);
    keys[k] = (std::uint64_t{low} << 32) | high;
  }
  std::sort(keys.begin(), keys.end());
  std::vector<std::uint32_t> sorted(pairs.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    sorted[2 * k] = static_cast<std::uint32_t>(keys[k] >> 32);
    sorted[2 * k + 1] = static_cast<std::uint32_t>(keys[k]);
  }
  return sorted;
}

// Sorted pairs as small numbers, seven bits a byte (a set high bit: more
// bytes follow): each pair's first atom less the previous pair's, and its
// second atom less its first and one. Neighbours' numbers lie close, so most
// pairs take two or three bytes instead of eight.
std::vector<std::uint8_t> packedPairs(const std::vector<std::uint32_t>& pairs) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(3 * pairs.size() / 2);
  auto put = [&bytes](std::uint32_t value) {
    for (; value >= 128u; value >>= 7) bytes.push_back(static_cast<std::uint8_t>(value | 128u));
    bytes.push_back(static_cast<std::uint8_t>(value));
  };
  std::uint32_t previous = 0;
  for (std::size_t k = 0; k < pairs.size(); k += 2) {
    put(pairs[k] - previous);
    put(pairs[k + 1] - pairs[k] - 1);
    previous = pairs[k];
  }
  return bytes;
}

// Sticks of each frame, as a list of distinct sets and the set of each frame.
struct StickSets {
  std::vector<std::vector<std::uint32_t>> sets;  // the two atoms of each stick
  std::vector<std::uint32_t> ofFrame;            // the scene first, then each movie frame
  bool complete = true;

  void add(BondFinder& finder, const std::vector<float>& positions, std::size_t limit) {
    std::vector<std::uint32_t> pairs;
    complete = finder.find(positions, limit, pairs) && complete;
    pairs = sortedPairs(pairs);
    // Frames in a row mostly keep their sticks: such a frame shares its set.
    if (sets.empty() || pairs != sets.back()) sets.push_back(std::move(pairs));
    ofFrame.push_back(static_cast<std::uint32_t>(sets.size() - 1));
  }
};

// The number of leading atoms that some frame moves; the frames carry only these.
std::size_t movedAtoms(const Scene& scene, const Movie& movie) {
  std::size_t moved = 0;
  for (const std::vector<float>& frame : movie.positions) {
    for (std::size_t atom = scene.atomCount(); atom > moved; --atom) {
      const float* now = &frame[3 * (atom - 1)];
      const float* was = &scene.atomPositions[3 * (atom - 1)];
      if (now[0] != was[0] || now[1] != was[1] || now[2] != was[2]) {
        moved = atom;
        break;
      }
    }
  }
  return moved;
}

void appendView(std::string& out, const View& view) {
  out += "\"view\":[";
  const Vec3* axes[] = {&view.right, &view.up, &view.toward};
  for (std::size_t a = 0; a < 3; ++a) {
    if (a > 0) out += ',';
    appendNumber(out, (*axes[a])[0]);
    out += ',';
    appendNumber(out, (*axes[a])[1]);
    out += ',';
    appendNumber(out, (*axes[a])[2]);
  }
  out += "],";
}

void appendSpecies(std::string& out, const Scene& scene) {
  out += "\"species\":[";
  for (std::size_t s = 0; s < scene.species.size(); ++s) {
    const Species& species = scene.species[s];
    out += s > 0 ? R"(,{"name":)" : R"({"name":)";
    appendJsonString(out, species.name);
    out += species.described ? R"(,"drawn":true,"radius":)" : R"(,"drawn":false,"radius":)";
    appendNumber(out, species.radius);
    out += ",\"colour\":";
    appendColour(out, species.colour);
    out += '}';
  }
  // A stick takes the rule of its two atoms' species (one rule per pair).
  out += "],\"rules\":[";
  for (std::size_t r = 0; r < scene.bondRules.size(); ++r) {
    const BondRule& rule = scene.bondRules[r];
    out += r > 0 ? ",{\"species\":[" : "{\"species\":[";
    out += std::to_string(rule.first) + ',' + std::to_string(rule.second) + "],\"radius\":";
    appendNumber(out, rule.radius);
    out += ",\"colour\":";
    appendColour(out, rule.colour);
    // The distances it joins, for the sticks the page finds between repeats of the cell.
    out += ",\"shortest\":";
    appendNumber(out, rule.shortest);
    out += ",\"longest\":";
    appendNumber(out, rule.longest);
    out += '}';
  }
  out += "],";
}

void appendMovie(std::string& out, const Scene& scene, const Movie& movie, const StickSets& sticks,
                 const PageFacts* facts) {
  const std::size_t moved = movedAtoms(scene, movie);
  std::vector<float> positions;
  positions.reserve(movie.positions.size() * 3 * moved);
  for (const std::vector<float>& frame : movie.positions) {
    positions.insert(positions.end(), frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(3 * moved));
  }
  out += R"("movie":{)";
  if (facts != nullptr) appendMovieFacts(out, *facts);
  out += R"("frames":)" + std::to_string(movie.positions.size()) + R"(,"atoms":)" + std::to_string(moved);
  out += ",\"positions\":";
  appendBase64(out, positions);
  out += ",\"headers\":[";
  for (std::size_t f = 0; f < movie.headers.size(); ++f) {
    if (f > 0) out += ',';
    appendJsonString(out, movie.headers[f]);
  }
  out += "],\"stickSet\":[";
  for (std::size_t f = 1; f < sticks.ofFrame.size(); ++f) {
    if (f > 1) out += ',';
    out += std::to_string(sticks.ofFrame[f]);
  }
  out += "]}";
}

// Room for the data, so the long text is not copied as it grows.
std::size_t expectedSize(const Scene& scene, const Movie& movie, const StickSets& sticks) {
  std::size_t words = scene.atomSpecies.size() + scene.atomPositions.size() + scene.lines.size();
  for (const auto& set : sticks.sets) words += set.size();
  for (const auto& frame : movie.positions) words += frame.size();
  std::size_t text = 4096 + 64 * (scene.species.size() + scene.bondRules.size()) + 8 * sticks.ofFrame.size();
  for (const auto& header : movie.headers) text += 6 * header.size() + 4;
  return (4 * words + scene.atomCount()) / 3 * 4 + text;
}

}  // namespace

bool appendPageData(std::string& out, const Options& options, const Scene& scene, const Movie& movie,
                    const PageFacts* facts) {
  std::size_t drawn = 0;
  // What each atom is, as the scene grammar recognised its record, so the
  // page can show or hide each kind.
  std::vector<std::uint8_t> kinds(scene.atomCount());
  for (std::size_t atom = 0; atom < scene.atomCount(); ++atom) {
    kinds[atom] = static_cast<std::uint8_t>(scene.atomKinds[atom]);
    if (scene.species[scene.atomSpecies[atom]].described) ++drawn;
  }
  // As many sticks as quorvel-svg draws: far more than any real structure has.
  const std::size_t stickLimit = 16 * drawn + 1024;
  BondFinder finder(scene);
  StickSets sticks;
  sticks.add(finder, scene.atomPositions, stickLimit);
  for (const std::vector<float>& frame : movie.positions) sticks.add(finder, frame, stickLimit);
  out.reserve(out.size() + expectedSize(scene, movie, sticks));

  out += "{\"title\":";
  appendJsonString(out, options.title);
  out +=
      ",\"width\":" + std::to_string(options.width) + ",\"height\":" + std::to_string(options.height) + ',';
  appendView(out, *options.view);
  out += "\"unit\":";
  if (options.unit) {
    appendJsonString(out, unitName(*options.unit));
    out += ',';
  } else {
    out += "null,";
  }
  // How the converter made the surface points' charge classes, for the page to name their densities.
  const bool surface =
      std::ranges::find(kinds, static_cast<std::uint8_t>(AtomKind::kSurfacePoint)) != kinds.end();
  out += !surface                ? "\"surfaceForm\":null,"
         : scene.averagedSurface ? R"("surfaceForm":"averaged",)"
                                 : R"("surfaceForm":"plain",)";
  if (facts != nullptr) appendFacts(out, *facts);
  appendSpecies(out, scene);
  out += "\"atoms\":" + std::to_string(scene.atomCount()) + ",\"atomSpecies\":";
  appendBase64(out, scene.atomSpecies);
  out += ",\"atomKind\":";
  appendBase64(out, kinds);
  out += ",\"positions\":";
  appendBase64(out, scene.atomPositions);
  out += ",\"lines\":";
  appendBase64(out, scene.lines);
  out += ",\"stickSets\":[";
  for (std::size_t s = 0; s < sticks.sets.size(); ++s) {
    if (s > 0) out += ',';
    appendBase64(out, packedPairs(sticks.sets[s]));
  }
  out += "],";
  appendMovie(out, scene, movie, sticks, facts);
  out += '}';
  return sticks.complete;
}

}  // namespace quorvel::html
