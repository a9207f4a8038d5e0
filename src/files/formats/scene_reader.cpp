/*
 * Reads a scene file in two ways, and both split each line into fields and let the grammar shared
 * with the writers recognise its kind. readScene builds the drawable Scene through a SceneBuilder.
 * The builder numbers species in order of first mention and keeps one bond rule per pair, and
 * readScene skips unusable records with a warning, holding its warnings until an atom record shows
 * the file is a scene. readSceneModel is strict: it reads every record into the typed model and
 * stops with an error at the first line it cannot take.
 */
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
#include "formats/scene_grammar.hpp"
#include "text/terminal_text.hpp"

namespace quorvel {

namespace {

using Fields = std::vector<std::string_view>;

// A colour is three values (red, green, blue) where the record has them, else one grey value.
bool readColour(const Fields& fields, std::size_t first, Colour& colour) {
  // With at least three fields from `first` the colour is red, green and blue, otherwise one grey
  // value; e.g. "0.5" gives (0.5, 0.5, 0.5), and each value is clamped into 0 to 1, so 1.2 becomes
  // 1.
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

// The error of a scene file that cannot be opened or read; false.
bool cannotRead(const std::string& path, const LineSource& reader, Diagnostics& diagnostics) {
  diagnostics.error("cannot read " + path + ": " + reader.problem());
  return false;
}

// Appends to the scene it is given; its name and pair maps know only the species and rules it
// added itself, so one builder serves one read.
class SceneBuilder {
 public:
  explicit SceneBuilder(Scene& scene) : scene_(scene) {}

  // False when the record lacks a field or holds an unreadable number.
  bool atom(const Fields& f, RecordKind kind) {
    float xyz[3];
    // Field 1 is the species name and fields 2 to 4 are x, y, z; the size check guards f[1] before
    // speciesNumber reads it.
    if (f.size() < 2 || !readNumbers(f, 2, 3, xyz)) return false;
    scene_.atomSpecies.push_back(speciesNumber(f[1]));
    scene_.atomPositions.insert(scene_.atomPositions.end(), xyz, xyz + 3);
    scene_.atomKinds.push_back(grammarOf(kind).drawnAs);
    // The surface points of averaged charges go on with a point number, the
    // density and its class steps.
    if (kind == RecordKind::SurfacePoint && !scene_.averagedSurface && readNumbers(f, 5, 3, xyz)) {
      scene_.averagedSurface = true;
    }
    return true;
  }

  bool spec(const Fields& f) {
    float radius = 0.0f;
    Colour colour;
    if (f.size() < 2 || !readNumbers(f, 2, 1, &radius) || !readColour(f, 3, colour)) return false;
    // A spec for a species not yet mentioned adds it here; a later spec for the same name replaces
    // the values, and a negative radius is kept as 0.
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
    // Fields 1 and 2 name the species, fields 3 to 5 are shortest, longest and stick radius, and
    // the colour starts at field 6.
    if (f.size() < 3 || !readNumbers(f, 3, 3, limits) || !readColour(f, 6, rule.colour)) return false;
    rule.first = speciesNumber(f[1]);
    rule.second = speciesNumber(f[2]);
    rule.shortest = limits[0];
    rule.longest = limits[1];
    rule.radius = std::max(limits[2], 0.0f);
    // Ordering the pair makes "Si O" and "O Si" share one slot, while the rule itself keeps the
    // order as written.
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
    // The new Species copies its name from the map's own key, so it does not depend on the line
    // buffer the view points into.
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
  if (!reader.open(path)) return cannotRead(path, reader, diagnostics);
  SceneBuilder builder(scene);
  // Until the file proves to hold atom records, its warnings wait.
  diagnostics.hold();
  bool atomRecords = false;
  std::set<std::string, std::less<>> unknownKinds;
  Fields fields;
  std::string_view line;
  bool warnedCut = false;
  while (reader.next(line) == LineOutcome::Read) {
    // A cut line is warned about once per file, at the first one.
    if (reader.lineCut() && !warnedCut) {
      warnedCut = true;
      diagnostics.warnAt(path, reader.lineNumber(), longLineWarning());
    }
    splitFields(line, fields);
    if (fields.empty()) continue;
    const std::string_view kind = fields[0];
    const std::optional<RecordKind> recognised = recogniseRecord(fields);
    bool usable = false;
    if (recognised) {
      switch (grammarOf(*recognised).word) {
        case RecordWord::Atom:
          atomRecords = true;
          usable = builder.atom(fields, *recognised);
          break;
        case RecordWord::Spec:
          usable = builder.spec(fields);
          break;
        case RecordWord::Bonds:
          usable = builder.bonds(fields);
          break;
        case RecordWord::Line:
          usable = builder.line(fields);
          break;
        // The closing record only marks the scene closed; records after it are still read.
        case RecordWord::Inc:
          scene.closed = true;
          continue;
        case RecordWord::None:
          continue;
      }
    }
    // Each unknown kind is warned about once; after that its lines are skipped silently.
    if (!recognised) {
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
  // A read failure in mid-file is reported as an unreadable file even after records were used.
  if (reader.failed()) return cannotRead(path, reader, diagnostics);
  if (!atomRecords) {
    // The held warnings are dropped, so a structure file given by mistake shows only this error.
    diagnostics.drop();
    diagnostics.error(path +
                      " holds no atom records, so it is not a scene; run quorvel on a structure file "
                      "first, and draw the l0.bs it writes");
    return false;
  }
  // The file held atom records, so the held warnings are shown now.
  diagnostics.release();
  return true;
}

namespace {

// Reads a record of `kind` from `fields` and appends it; false when it cannot be read.
template <class Record>
bool appendRead(std::span<const std::string_view> fields, SceneModel& scene) {
  // A record that fails to read leaves the scene unchanged.
  Record record;
  if (!readRecord(fields, record)) return false;
  scene.add(record);
  return true;
}

bool appendRecordRead(RecordKind kind, std::span<const std::string_view> fields, SceneModel& scene) {
  switch (kind) {
    case RecordKind::StructureAtom:
    // Face copies are written like structure atoms, so they read back as structure atoms.
    case RecordKind::FaceCopy:
      return appendRead<StructureAtom>(fields, scene);
    case RecordKind::BondImage:
      return appendRead<BondImage>(fields, scene);
    case RecordKind::Line:
      return appendRead<Line>(fields, scene);
    case RecordKind::CellCorner:
      return appendRead<CellCorner>(fields, scene);
    case RecordKind::CornerSpecies:
      return appendRead<CornerSpecies>(fields, scene);
    case RecordKind::CornerBond:
      return appendRead<CornerBond>(fields, scene);
    case RecordKind::SurfacePoint:
      return appendRead<SurfacePoint>(fields, scene);
    case RecordKind::PlainSurfacePoint:
      return appendRead<PlainSurfacePoint>(fields, scene);
    case RecordKind::ElementSpecies:
      return appendRead<ElementSpecies>(fields, scene);
    case RecordKind::ClassSpecies:
      return appendRead<ClassSpecies>(fields, scene);
    case RecordKind::SpeciesBond:
      return appendRead<SpeciesBond>(fields, scene);
    case RecordKind::Empty:
      scene.addEmpty();
      return true;
    case RecordKind::Closing:
      scene.close();
      return true;
  }
  // Reached only for a value outside the listed kinds.
  return false;
}

}  // namespace

bool readSceneModel(const std::string& path, SceneModel& scene, Diagnostics& diagnostics) {
  LineSource reader(kRecordLines);
  if (!reader.open(path)) return cannotRead(path, reader, diagnostics);
  // The file does not say its unit, so the values as written are taken as bohr.
  scene.setUnit(LengthUnit::Bohr);
  std::vector<std::string_view> fields;
  std::string_view line;
  while (reader.next(line) == LineOutcome::Read) {
    splitFields(line, fields);
    const std::optional<RecordKind> kind = recogniseRecord(fields);
    // An unrecognised line, any record after the closing one, or one its kind cannot read ends the
    // whole read with an error naming that line.
    if (!kind || scene.closed() || !appendRecordRead(*kind, fields, scene)) {
      diagnostics.error(path + ", line " + std::to_string(reader.lineNumber()) + ": not a record of a scene");
      return false;
    }
  }
  if (reader.failed()) return cannotRead(path, reader, diagnostics);
  return true;
}

}  // namespace quorvel
