#pragma once
// The kinds of line the calculation writes after the atoms, one row each of
// one table: how each is recognised. The movie set-up, the optimisation loop
// and the solvation phase all ask this table; a line may be of several kinds
// (a "cell" line ends a lattice step and may bring a new cell), and the
// reader that asks decides in which order they count.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "text/columns.hpp"

namespace quorvel {

enum class LineKind : std::uint8_t {
  VibrationStart,     // "Harmonic": the vibration modes follow
  ModeTableStart,     // "  Freq": a table of modes starts
  StepEnd,            // "df  bin": a step ends, its columns 20-78 label the frame
  StepHeader,         // "df", 12 blanks, "x": a step starts
  EmptyStepLine,      // "df" and nothing else in columns 3 to 15
  StepLine,           // any line beginning "df": a coordinate line when of none of the kinds above
  CellLine,           // beginning "cell": ends a lattice step, or brings a new cell
  AllDone,            // "all done" in columns 7-14: ends a lattice step
  OptimisationStart,  // "St_o"
  SurfaceLine,        // "Surface" in columns 3-9: the surface area of a solvation model
  DielectLine,        // "Dielect" in columns 3-9: its dielectric energy
  SegmentBlock,       // "$segment": the block of surface segments
};

namespace line_kinds {

// Columns `first` to `last` (1-based) hold only blanks or tabs (a tab reads
// as one blank).
constexpr bool columnsBlank(std::string_view line, std::size_t first, std::size_t last) {
  for (std::size_t c = first; c <= last && c <= line.size(); ++c) {
    if (line[c - 1] != ' ' && line[c - 1] != '\t') return false;
  }
  return true;
}

struct LineKindRow {
  LineKind kind;
  bool (*test)(std::string_view line);
};

// One row per kind, in the order of LineKind.
constexpr LineKindRow kLineKinds[] = {
    {LineKind::VibrationStart, [](std::string_view l) { return startsWith(l, "Harmonic"); }},
    {LineKind::ModeTableStart, [](std::string_view l) { return startsWith(l, "  Freq"); }},
    {LineKind::StepEnd, [](std::string_view l) { return startsWith(l, "df  bin"); }},
    {LineKind::StepHeader,
     [](std::string_view l) {
       return startsWith(l, "df") && columnsBlank(l, 3, 14) && columnsHold(l, 15, "x");
     }},
    {LineKind::EmptyStepLine,
     [](std::string_view l) { return startsWith(l, "df") && columnsBlank(l, 3, 15); }},
    {LineKind::StepLine, [](std::string_view l) { return startsWith(l, "df"); }},
    {LineKind::CellLine, [](std::string_view l) { return startsWith(l, "cell"); }},
    {LineKind::AllDone, [](std::string_view l) { return columnsHold(l, 7, "all done"); }},
    {LineKind::OptimisationStart, [](std::string_view l) { return startsWith(l, "St_o"); }},
    {LineKind::SurfaceLine, [](std::string_view l) { return columnsHold(l, 3, "Surface"); }},
    {LineKind::DielectLine, [](std::string_view l) { return columnsHold(l, 3, "Dielect"); }},
    {LineKind::SegmentBlock, [](std::string_view l) { return startsWith(l, "$segment"); }},
};

constexpr bool rowsInKindOrder() {
  for (std::size_t k = 0; k < std::size(kLineKinds); ++k) {
    if (static_cast<std::size_t>(kLineKinds[k].kind) != k) return false;
  }
  return true;
}
static_assert(rowsInKindOrder());
static_assert(std::size(kLineKinds) == static_cast<std::size_t>(LineKind::SegmentBlock) + 1);

}  // namespace line_kinds

// Whether `line` is of `kind`. The table is known at compile time, so a
// test of a given kind is the row's own test, inlined in the reading loops.
inline bool isLine(LineKind kind, std::string_view line) {
  return line_kinds::kLineKinds[static_cast<std::size_t>(kind)].test(line);
}

}  // namespace quorvel
