#include "formats/scene_reader.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formats/record_fields.hpp"
#include "formats/record_lines.hpp"
#include "text/terminal_text.hpp"

namespace quorvel {

namespace {

using Fields = std::vector<std::string_view>;

// Reads fields[first, first + count) as numbers; false if one is missing or unreadable.
bool readNumbers(const Fields& fields, std::size_t first, std::size_t count, float* values) {
  if (fields.size() < first + count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!readNumber(fields[first + i], values[i])) return false;
  }
  return true;
}

// A colour is three values (red, green, blue) where the record has them, else one grey value.
bool readColour(const Fields& fields, std::size_t first, Colour& colour) {
  float values[3];
  if (fields.size() >= first + 3) {
    if (!readNumbers(fields, first, 3, values)) return false;
  } else {
    if (!readNumbers(fields, first, 1, values)) return false;
    values[1] = values[2] = values[0];
  }
  auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  colour = {unit(values[0]), unit(values[1]), unit(values[2])};
  return true;
}

class SceneBuilder {
 public:
  explicit SceneBuilder(Scene& scene) : scene_(scene) {}

  // False when the record lacks a field or holds an unreadable number.
  bool atom(const Fields& f) {
    float xyz[3];
    if (f.size() < 2 || !readNumbers(f, 2, 3, xyz)) return false;
    scene_.atomSpecies.push_back(speciesNumber(f[1]));
    scene_.atomPositions.insert(scene_.atomPositions.end(), xyz, xyz + 3);
    // A bond image's record goes on with the symbol of the atom it bonds to.
    scene_.atomIsImage.push_back(f.size() > 5 && !readNumbers(f, 5, 1, xyz));
    if (f.size() >= 8 && readNumbers(f, 5, 3, xyz)) scene_.averagedSurface = true;
    return true;
  }

  bool spec(const Fields& f) {
    float radius = 0.0f;
    Colour colour;
    if (f.size() < 2 || !readNumbers(f, 2, 1, &radius) || !readColour(f, 3, colour)) return false;
    Species& species = scene_.species[speciesNumber(f[1])];
    species.described = true;
    species.radius = std::max(radius, 0.0f);
    species.colour = colour;
    return true;
  }

  // A later rule for the same pair of species replaces the earlier one.
  bool bonds(const Fields& f) {
    float limits[3];
    BondRule rule;
    if (f.size() < 3 || !readNumbers(f, 3, 3, limits) || !readColour(f, 6, rule.colour)) return false;
    rule.first = speciesNumber(f[1]);
    rule.second = speciesNumber(f[2]);
    rule.shortest = limits[0];
    rule.longest = limits[1];
    rule.radius = std::max(limits[2], 0.0f);
    auto pair = std::minmax(rule.first, rule.second);
    auto [slot, added] = ruleOfPair_.emplace(pair, scene_.bondRules.size());
    if (added) {
      scene_.bondRules.push_back(rule);
    } else {
      scene_.bondRules[slot->second] = rule;
    }
    return true;
  }

  bool line(const Fields& f) {
    float ends[6];
    if (!readNumbers(f, 1, 6, ends)) return false;
    scene_.lines.insert(scene_.lines.end(), ends, ends + 6);
    return true;
  }

 private:
  std::uint32_t speciesNumber(std::string_view name) {
    // Atom records of one species usually come in a row.
    if (!scene_.species.empty() && scene_.species[last_].name == name) return last_;
    auto [slot, added] =
        numberOfName_.emplace(std::string(name), static_cast<std::uint32_t>(scene_.species.size()));
    if (added) scene_.species.push_back(Species{slot->first, false, 0.0f, {}});
    last_ = slot->second;
    return last_;
  }

  Scene& scene_;
  std::unordered_map<std::string, std::uint32_t> numberOfName_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> ruleOfPair_;
  std::uint32_t last_ = 0;
};

}  // namespace

bool readScene(const std::string& path, Scene& scene, Diagnostics& diagnostics) {
  LineSource reader(kRecordLines);
  if (!reader.open(path)) {
    diagnostics.error("cannot read " + path + ": " + reader.problem());
    return false;
  }
  SceneBuilder builder(scene);
  // Until the file proves to hold atom records, its warnings wait.
  diagnostics.hold();
  bool atomRecords = false;
  std::set<std::string, std::less<>> unknownKinds;
  Fields fields;
  std::string_view line;
  bool warnedCut = false;
  while (reader.next(line) == LineOutcome::Read) {
    if (reader.lineCut() && !warnedCut) {
      warnedCut = true;
      diagnostics.warnAt(path, reader.lineNumber(), longLineWarning());
    }
    splitFields(line, fields);
    if (fields.empty()) continue;
    if (fields[0] == "inc") {
      scene.closed = true;
      continue;
    }
    const std::string_view kind = fields[0];
    bool known = true;
    bool usable = false;
    if (kind == "atom") {
      atomRecords = true;
      usable = builder.atom(fields);
    } else if (kind == "spec") {
      usable = builder.spec(fields);
    } else if (kind == "bonds") {
      usable = builder.bonds(fields);
    } else if (kind == "line") {
      usable = builder.line(fields);
    } else {
      known = false;
    }
    if (!known) {
      // Once warnings are only counted, a new kind is counted and not kept:
      // a file of garbage would otherwise keep every line's first field.
      if (unknownKinds.contains(kind)) continue;
      if (diagnostics.onlyCounting()) {
        diagnostics.warnAboutOne({});  // counted, not shown
      } else {
        unknownKinds.insert(std::string(kind));
        diagnostics.warnAt(path, reader.lineNumber(),
                           "records of kind " + quoteName(kind) + " are not drawn (said once per kind)");
      }
    } else if (!usable) {
      diagnostics.warnAt(path, reader.lineNumber(),
                         quoteName(kind) + " record with a missing or unreadable number skipped");
    }
  }
  if (reader.failed()) {
    diagnostics.error("cannot read " + path + ": " + reader.problem());
    return false;
  }
  if (!atomRecords) {
    diagnostics.drop();
    diagnostics.error(path +
                      " holds no atom records, so it is not a scene; run quorvel on a structure file "
                      "first, and draw the l0.bs it writes");
    return false;
  }
  diagnostics.release();
  return true;
}

}  // namespace quorvel
