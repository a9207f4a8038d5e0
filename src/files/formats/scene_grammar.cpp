/*
 * Holds the scene grammar, with one row per record kind: opening text, layout, leading word, kind
 * of name and frame block. Records are written and read through it. Writing converts lengths to
 * the scene unit and lays the values out through the kind's row, found with grammarOf. Reading
 * first finds a record's kind from its first fields with recogniseRecord; a readRecord overload
 * then takes the fields by position. Compile-time checks keep the table directly indexable by
 * kind.
 */
#include "formats/scene_grammar.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "formats/record_fields.hpp"
#include "text/whole_number.hpp"

namespace quorvel {

namespace {

// One row per kind, in the order of RecordKind. The four blanks after a
// symbol are the layout's "4x".
constexpr RecordGrammar kSceneGrammar[] = {
    {RecordKind::StructureAtom, " atom      ", Layout("(a,a,4x,6f10.3)"), RecordWord::Atom,
     RecordName::Species, FrameBlock::Coordinates},
    {RecordKind::BondImage, " atom      ", Layout("(a,a,4x,3f10.3,1x,a,2i4,3f7.3)"), RecordWord::Atom,
     RecordName::Species, FrameBlock::Coordinates, AtomKind::kImage},
    {RecordKind::FaceCopy, " atom      ", Layout("(a,a,4x,6f10.3)"), RecordWord::Atom, RecordName::Species,
     FrameBlock::Coordinates},
    {RecordKind::Line, "  line ", Layout("(a,6f10.4)"), RecordWord::Line, RecordName::None},
    {RecordKind::CellCorner, " atom ", Layout("(a,a1,a1,3f10.4,3i5)"), RecordWord::Atom, RecordName::Corner,
     FrameBlock::Corners, AtomKind::kCellCorner},
    {RecordKind::CornerSpecies, " spec ", Layout("(a,a1,a1,6f10.4)"), RecordWord::Spec, RecordName::Corner},
    {RecordKind::CornerBond, " bonds ", Layout("(a,a1,a1,2x,a1,a1,6f8.3)"), RecordWord::Bonds,
     RecordName::Corner},
    {RecordKind::SurfacePoint, " atom", Layout("(a,i8,2x,2(3f10.5,i6))"), RecordWord::Atom,
     RecordName::ColourClass, FrameBlock::Surface, AtomKind::kSurfacePoint},
    {RecordKind::PlainSurfacePoint, " atom", Layout("(a,i8,2x,3f10.3,i6)"), RecordWord::Atom,
     RecordName::ColourClass, FrameBlock::Surface, AtomKind::kSurfacePoint},
    {RecordKind::ElementSpecies, " spec      ", Layout("(a,a,4x,9f10.3)"), RecordWord::Spec,
     RecordName::Species},
    {RecordKind::ClassSpecies, " spec", Layout("(a,i8,4x,9f10.3)"), RecordWord::Spec,
     RecordName::ColourClass},
    {RecordKind::SpeciesBond, " bonds     ", Layout("(a,a,4x,a,9f10.3)"), RecordWord::Bonds,
     RecordName::Species},
    {RecordKind::Empty, "", Layout("(a)"), RecordWord::None, RecordName::None},
    {RecordKind::Closing, "inc      1.000", Layout("(a)"), RecordWord::Inc, RecordName::None},
};
// Each kind has exactly one row.
static_assert(std::size(kSceneGrammar) == kRecordKinds);

// grammarOf indexes the table by kind, so row k must hold kind k. This is checked at compile time,
// so reordering RecordKind without reordering the rows fails to build.
constexpr bool rowsInKindOrder() {
  for (std::size_t k = 0; k < kRecordKinds; ++k) {
    if (static_cast<std::size_t>(kSceneGrammar[k].kind) != k) return false;
  }
  return true;
}
static_assert(rowsInKindOrder());

// Any other first word gives None, which recogniseRecord treats as an unrecognised record.
RecordWord wordOf(std::string_view field) {
  if (field == "atom") return RecordWord::Atom;
  if (field == "spec") return RecordWord::Spec;
  if (field == "bonds") return RecordWord::Bonds;
  if (field == "line") return RecordWord::Line;
  if (field == "inc") return RecordWord::Inc;
  return RecordWord::None;
}

// The name must be non-empty and all ASCII digits: "12" is a colour class, "1a" is not.
bool isColourClass(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

// Corner names are tested first, and whatever is neither a corner nor a colour class, element
// symbols included, is a species name.
RecordName nameOf(std::string_view field) {
  if (isCornerName(field)) return RecordName::Corner;
  if (isColourClass(field)) return RecordName::ColourClass;
  return RecordName::Species;
}

// The kind of the family `word` whose row takes `name`; a name no row of
// the family takes reads as the family's first kind.
std::optional<RecordKind> kindOf(RecordWord word, RecordName name) {
  // A row whose name is None takes any name. With no matching row the family's first kind is used:
  // "bonds 12" (a colour class) matches neither bond row and gives CornerBond. The result is
  // nullopt only when no row has the word.
  std::optional<RecordKind> first;
  for (const RecordGrammar& row : kSceneGrammar) {
    if (row.word != word) continue;
    if (row.name == name || row.name == RecordName::None) return row.kind;
    if (!first) first = row.kind;
  }
  return first;
}

// Every number of a scene stands between blanks: the viewer reads a record
// as names and numbers between blanks, so no number may touch another.
void appendRow(std::string& out, RecordKind kind, std::initializer_list<Value> values) {
  // Separated puts a blank before a number even when the previous value fills its width.
  grammarOf(kind).layout.write(out, values, NumberFields::Separated);
}

// The digit of a cell-box corner's name ("A1".."B4"): part of the name, so
// it is text, never a number set apart by a blank.
char cornerDigit(std::int32_t n) {
  // A digit outside 1..9 throws before anything is appended, leaving `out` untouched. For example,
  // 3 gives '3'.
  if (n < 1 || n > 9) throw std::logic_error("cell-box corner number outside 1..9");
  return static_cast<char>('0' + n);
}

// A one-character view into the caller's char, which must outlive its use. Here the chars are
// locals that live through appendRow.
std::string_view letterOf(const char& letter) { return {&letter, 1}; }

// Reads fields first..first+2 straight into x, y and z.
bool readVec(RecordFields f, std::size_t first, Vec3& v) { return readNumbers(f, first, 3, v.data()); }

// The field at `at` as a whole integer; false if it is missing or unreadable.
bool readIntegerAt(RecordFields f, std::size_t at, std::int32_t& value) {
  // The size test comes first, so f[at] is never read past the end.
  return f.size() > at && readInteger(f[at], value);
}

// A corner name's letter and digit.
bool readCornerName(RecordFields f, std::size_t at, char& letter, std::int32_t& n) {
  // After isCornerName the second character is '1' to '4', so n is 1 to 4.
  if (f.size() <= at || !isCornerName(f[at])) return false;
  letter = f[at][0];
  n = f[at][1] - '0';
  return true;
}

}  // namespace

const RecordGrammar& grammarOf(RecordKind kind) { return kSceneGrammar[static_cast<std::size_t>(kind)]; }

bool isCornerName(std::string_view name) {
  // Accepts exactly A1 to A4 and B1 to B4.
  return name.size() == 2 && (name[0] == 'A' || name[0] == 'B') && name[1] >= '1' && name[1] <= '4';
}

std::optional<RecordKind> recogniseRecord(std::span<const std::string_view> fields) {
  // A line with no fields is the empty record.
  if (fields.empty()) return RecordKind::Empty;
  const RecordWord word = wordOf(fields[0]);
  if (word == RecordWord::None) return std::nullopt;
  // A record holding only its word reads as though its name were a species.
  const RecordName name = fields.size() > 1 ? nameOf(fields[1]) : RecordName::Species;
  if (word == RecordWord::Atom) {
    // A surface point of averaged charges goes on with its density and its
    // value in class steps.
    if (name == RecordName::ColourClass)
      return fields.size() >= 8 ? RecordKind::SurfacePoint : RecordKind::PlainSurfacePoint;
    // A bond image's record goes on with the symbol of the atom it bonds to.
    float number = 0.0f;
    // Field 5 follows the word, symbol and position. In the 6f layout it is a number, but for a
    // bond image it is the home atom's symbol, so a non-number there marks a bond image. A record
    // of 5 fields skips this test.
    if (name == RecordName::Species && fields.size() > 5 && !readNumber(fields[5], number))
      return RecordKind::BondImage;
  }
  return kindOf(word, name);
}

// Caps the stick radius at the ball radius truncated to three decimals. For a ball of 0.2567: ball
// is 2567, thickest is 256, so a stick of 0.3 (300) becomes 0.256, and a stick of 0.2 (200) is
// returned unchanged.
float cornerStickWithinBall(float stickRadius, float ballRadius) {
  // Non-finite values, or a ball over 1e9, pass the stick through unchanged.
  if (!std::isfinite(stickRadius) || !std::isfinite(ballRadius) || std::fabs(ballRadius) > 1e9f) {
    return stickRadius;
  }
  // The values in units of their last written decimal, rounded as they are
  // written (halves away from zero); a float times a power of ten up to 10^4
  // is exact in a double.
  const double ball = std::round(static_cast<double>(ballRadius) * 1e4);
  const double stick = std::round(static_cast<double>(stickRadius) * 1e3);
  const double thickest = std::floor(ball / 10.0);
  if (stick <= thickest) return stickRadius;
  return static_cast<float>(thickest) / 1000.0f;
}

// ---- structure atoms, bond images, face copies ----

void appendRecord(std::string& out, const StructureAtom& r, LengthUnit unit) {
  const Vec3 p = inUnit(unit, r.position);
  appendRow(out, RecordKind::StructureAtom,
            {grammarOf(RecordKind::StructureAtom).opening, view(r.symbol), p[0], p[1], p[2]});
}

bool readRecord(RecordFields f, StructureAtom& r) {
  // Needs the symbol in field 1 and three numbers from field 2.
  if (f.size() < 2 || !readVec(f, 2, r.position)) return false;
  r.symbol = makeSymbol(f[1]);
  return true;
}

void appendRecord(std::string& out, const BondImage& r, LengthUnit unit) {
  const Vec3 p = inUnit(unit, r.position);
  appendRow(
      out, RecordKind::BondImage,
      {grammarOf(RecordKind::BondImage).opening, view(r.symbol), p[0], p[1], p[2], view(r.home), r.homeNumber,
       r.partnerNumber, inUnit(unit, r.homeRadius), inUnit(unit, r.partnerRadius), inUnit(unit, r.distance)});
}

bool readRecord(RecordFields f, BondImage& r) {
  // Fields: 1 symbol, 2 to 4 position, 5 home symbol, 6 and 7 atom numbers, 8 to 10 the two radii
  // and the distance. Values are kept as written, with no conversion back from the unit.
  float lengths[3];
  if (f.size() < 6 || !readVec(f, 2, r.position) || !readIntegerAt(f, 6, r.homeNumber) ||
      !readIntegerAt(f, 7, r.partnerNumber) || !readNumbers(f, 8, 3, lengths)) {
    return false;
  }
  r.symbol = makeSymbol(f[1]);
  r.home = makeSymbol(f[5]);
  r.homeRadius = lengths[0];
  r.partnerRadius = lengths[1];
  r.distance = lengths[2];
  return true;
}

void appendRecord(std::string& out, const FaceCopy& r, LengthUnit unit) {
  const Vec3 p = inUnit(unit, r.position);
  appendRow(out, RecordKind::FaceCopy,
            {grammarOf(RecordKind::FaceCopy).opening, view(r.symbol), p[0], p[1], p[2]});
}

// ---- the cell box ----

void appendRecord(std::string& out, const Line& r, LengthUnit unit) {
  const Vec3 a = inUnit(unit, r.from);
  const Vec3 b = inUnit(unit, r.to);
  appendRow(out, RecordKind::Line, {grammarOf(RecordKind::Line).opening, a[0], a[1], a[2], b[0], b[1], b[2]});
}

// from comes from fields 1 to 3, to from fields 4 to 6.
bool readRecord(RecordFields f, Line& r) { return readVec(f, 1, r.from) && readVec(f, 4, r.to); }

void appendRecord(std::string& out, const CellCorner& r, LengthUnit unit) {
  // The digit is checked before anything is appended, so a bad number throws with `out` unchanged.
  const char digit = cornerDigit(r.n);
  const Vec3 p = inUnit(unit, r.position);
  appendRow(
      out, RecordKind::CellCorner,
      {grammarOf(RecordKind::CellCorner).opening, letterOf(r.letter), letterOf(digit), p[0], p[1], p[2]});
}

bool readRecord(RecordFields f, CellCorner& r) {
  return readCornerName(f, 1, r.letter, r.n) && readVec(f, 2, r.position);
}

void appendRecord(std::string& out, const CornerSpecies& r, LengthUnit unit) {
  const char digit = cornerDigit(r.n);
  appendRow(out, RecordKind::CornerSpecies,
            {grammarOf(RecordKind::CornerSpecies).opening, letterOf(r.letter), letterOf(digit),
             inUnit(unit, r.radius), r.colour[0], r.colour[1], r.colour[2]});
}

bool readRecord(RecordFields f, CornerSpecies& r) {
  // Radius at field 2, colour at fields 3 to 5.
  return readCornerName(f, 1, r.letter, r.n) && readNumbers(f, 2, 1, &r.radius) &&
         readNumbers(f, 3, 3, r.colour.data());
}

void appendRecord(std::string& out, const CornerBond& r, LengthUnit unit) {
  const char first = cornerDigit(r.n);
  const char second = cornerDigit(r.m);
  // The stick is compared with the ball as both are written.
  const float radius = cornerStickWithinBall(inUnit(unit, r.radius), inUnit(unit, r.ballRadius));
  appendRow(
      out, RecordKind::CornerBond,
      {grammarOf(RecordKind::CornerBond).opening, "A", letterOf(first), "B", letterOf(second),
       inUnit(unit, r.minimum), inUnit(unit, r.maximum), radius, r.colour[0], r.colour[1], r.colour[2]});
}

bool readRecord(RecordFields f, CornerBond& r) {
  char a = 'A';
  char b = 'B';
  float lengths[3];
  if (!readCornerName(f, 1, a, r.n) || !readCornerName(f, 2, b, r.m) || a != 'A' || b != 'B' ||
      !readNumbers(f, 3, 3, lengths) || !readNumbers(f, 6, 3, r.colour.data())) {
    return false;
  }
  r.minimum = lengths[0];
  r.maximum = lengths[1];
  r.radius = lengths[2];
  // The record does not hold the ball radius, so it is taken from the stick. cornerStickWithinBall
  // then returns a read radius unchanged when the record is written again.
  r.ballRadius = lengths[2];  // as written, the stick is within its ball
  return true;
}

// ---- surface points ----

void appendRecord(std::string& out, const SurfacePoint& r, LengthUnit unit) {
  const Vec3 p = inUnit(unit, r.position);
  appendRow(out, RecordKind::SurfacePoint,
            {grammarOf(RecordKind::SurfacePoint).opening, r.colourClass, p[0], p[1], p[2], r.point, r.density,
             r.scaledDensity});
}

bool readRecord(RecordFields f, SurfacePoint& r) {
  // Fields: 1 class, 2 to 4 position, 5 point, 6 density, 7 scaled density.
  return readIntegerAt(f, 1, r.colourClass) && readVec(f, 2, r.position) && readIntegerAt(f, 5, r.point) &&
         readNumbers(f, 6, 1, &r.density) && readNumbers(f, 7, 1, &r.scaledDensity);
}

void appendRecord(std::string& out, const PlainSurfacePoint& r, LengthUnit unit) {
  const Vec3 p = inUnit(unit, r.position);
  appendRow(out, RecordKind::PlainSurfacePoint,
            {grammarOf(RecordKind::PlainSurfacePoint).opening, r.colourClass, p[0], p[1], p[2], r.point});
}

bool readRecord(RecordFields f, PlainSurfacePoint& r) {
  // The same fields as a surface point, without the two densities.
  return readIntegerAt(f, 1, r.colourClass) && readVec(f, 2, r.position) && readIntegerAt(f, 5, r.point);
}

// ---- species and bond rules ----

void appendRecord(std::string& out, const ElementSpecies& r, LengthUnit unit) {
  appendRow(out, RecordKind::ElementSpecies,
            {grammarOf(RecordKind::ElementSpecies).opening, view(r.symbol), inUnit(unit, r.radius),
             r.colour[0], r.colour[1], r.colour[2]});
}

bool readRecord(RecordFields f, ElementSpecies& r) {
  // Symbol at field 1, radius at 2, colour at 3 to 5.
  if (f.size() < 2 || !readNumbers(f, 2, 1, &r.radius) || !readNumbers(f, 3, 3, r.colour.data()))
    return false;
  r.symbol = makeSymbol(f[1]);
  return true;
}

void appendRecord(std::string& out, const ClassSpecies& r, LengthUnit unit) {
  appendRow(out, RecordKind::ClassSpecies,
            {grammarOf(RecordKind::ClassSpecies).opening, r.colourClass, inUnit(unit, r.radius), r.colour[0],
             r.colour[1], r.colour[2]});
}

bool readRecord(RecordFields f, ClassSpecies& r) {
  return readIntegerAt(f, 1, r.colourClass) && readNumbers(f, 2, 1, &r.radius) &&
         readNumbers(f, 3, 3, r.colour.data());
}

void appendRecord(std::string& out, const SpeciesBond& r, LengthUnit unit) {
  // The element stick is scaled to picometres only; every other length
  // follows the unit.
  const float stick = !r.elementStick                 ? inUnit(unit, r.radius)
                      : unit == LengthUnit::Picometre ? r.radius * kPicometrePerBohr
                                                      : r.radius;
  appendRow(out, RecordKind::SpeciesBond,
            {grammarOf(RecordKind::SpeciesBond).opening, view(r.first), view(r.second),
             inUnit(unit, r.minimum), inUnit(unit, r.maximum), stick, r.colourValue});
}

bool readRecord(RecordFields f, SpeciesBond& r) {
  float values[4];
  // Fields 1 and 2 are the two symbols; fields 3 to 6 are minimum, maximum, stick radius and
  // colour value.
  if (f.size() < 3 || !readNumbers(f, 3, 4, values)) return false;
  r.first = makeSymbol(f[1]);
  r.second = makeSymbol(f[2]);
  r.minimum = values[0];
  r.maximum = values[1];
  r.radius = values[2];
  r.colourValue = values[3];
  // A rule read back is written as an ordinary length through inUnit.
  r.elementStick = false;
  return true;
}

// The empty record is a bare newline, with no layout.
void appendEmptyRecord(std::string& out) { out.push_back('\n'); }

void appendClosingRecord(std::string& out) {
  // The closing record is the row's fixed opening text alone.
  out.append(grammarOf(RecordKind::Closing).opening);
  out.push_back('\n');
}

}  // namespace quorvel
