#pragma once
// The grammar of "l0.bs": for each record kind, one row that both the writer
// and the readers use: the text the record opens with, its layout, and how a
// record read as fields (names and numbers between blanks, as the viewer
// reads them) is recognised as that kind. Next to each row stand the
// kind's writer and its reader.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/length_unit.hpp"
#include "formats/scene_model.hpp"
#include "formats/scene_records.hpp"
#include "text/layout.hpp"

namespace quorvel {

// The first field of a record, which names its family.
enum class RecordWord : std::uint8_t { Atom, Spec, Bonds, Line, Inc, None };

// What the second field of a record of the family holds, when it tells the
// kinds of one family apart.
enum class RecordName : std::uint8_t {
  Species,      // an element symbol (or any other species name)
  Corner,       // a cell-box corner: A or B and a digit 1 to 4
  ColourClass,  // a number: the colour class of surface points
  None,
};

// The block of a movie frame that a record's point goes to; none for a
// record whose point does not move.
enum class FrameBlock : std::uint8_t { None, Coordinates, Corners, Surface };

struct RecordGrammar {
  RecordKind kind;
  std::string_view opening;  // the record's first characters
  Layout layout;             // the whole record, opening included
  RecordWord word;
  RecordName name;
  FrameBlock block = FrameBlock::None;
  AtomKind drawnAs = AtomKind::kAtom;  // for an atom record, what a drawer shows it as
};

const RecordGrammar& grammarOf(RecordKind kind);

// The kind of a record read as fields; none for a record of no kind this
// scene writes. Structure atoms and face copies are written alike, so a
// record of either reads as a structure atom.
std::optional<RecordKind> recogniseRecord(std::span<const std::string_view> fields);

// The cell-box corner names "A1".."A4" and "B1".."B4".
bool isCornerName(std::string_view name);

// A cell-box stick radius as a corner bond record writes it (three
// decimals), brought down where needed so that it is no thicker than a
// corner ball of `ballRadius` as a corner species record writes it (four
// decimals): the viewer draws no stick thicker than the balls it joins.
// Both radii are in the unit written.
float cornerStickWithinBall(float stickRadius, float ballRadius);

// Appends the record's line, its lengths in `unit`.
void appendRecord(std::string& out, const StructureAtom& r, LengthUnit unit);
void appendRecord(std::string& out, const BondImage& r, LengthUnit unit);
void appendRecord(std::string& out, const FaceCopy& r, LengthUnit unit);
void appendRecord(std::string& out, const Line& r, LengthUnit unit);
void appendRecord(std::string& out, const CellCorner& r, LengthUnit unit);
void appendRecord(std::string& out, const CornerSpecies& r, LengthUnit unit);
void appendRecord(std::string& out, const CornerBond& r, LengthUnit unit);
void appendRecord(std::string& out, const SurfacePoint& r, LengthUnit unit);
void appendRecord(std::string& out, const PlainSurfacePoint& r, LengthUnit unit);
void appendRecord(std::string& out, const ElementSpecies& r, LengthUnit unit);
void appendRecord(std::string& out, const ClassSpecies& r, LengthUnit unit);
void appendRecord(std::string& out, const SpeciesBond& r, LengthUnit unit);
void appendEmptyRecord(std::string& out);
void appendClosingRecord(std::string& out);

// Reads a record of the kind from its fields, its values as written (the
// file does not say its unit); false when a field is missing or a number
// unreadable. The source atom and cell offset of images are not written,
// and read as none.
using RecordFields = std::span<const std::string_view>;
bool readRecord(RecordFields fields, StructureAtom& r);
bool readRecord(RecordFields fields, BondImage& r);
bool readRecord(RecordFields fields, Line& r);
bool readRecord(RecordFields fields, CellCorner& r);
bool readRecord(RecordFields fields, CornerSpecies& r);
bool readRecord(RecordFields fields, CornerBond& r);
bool readRecord(RecordFields fields, SurfacePoint& r);
bool readRecord(RecordFields fields, PlainSurfacePoint& r);
bool readRecord(RecordFields fields, ElementSpecies& r);
bool readRecord(RecordFields fields, ClassSpecies& r);
bool readRecord(RecordFields fields, SpeciesBond& r);

}  // namespace quorvel
