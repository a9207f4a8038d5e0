/*
 * Recognises the kinds of line that follow the atoms. Each LineKind has one row in a table that
 * holds its test, and isLine finds the row by indexing the table with the kind's value.
 * Compile-time checks keep the rows in enum order with one row per kind, so a new kind needs its
 * row in the matching place.
 */
#include "run/line_kinds.hpp"

#include <cstddef>
#include <iterator>

#include "text/columns.hpp"

namespace quorvel {

namespace {

// Columns `first` to `last` (1-based) hold only blanks or tabs (a tab reads
// as one blank).
bool columnsBlank(std::string_view line, std::size_t first, std::size_t last) {
  // Columns past the end of a short line count as blank, so a line holding only "df" is an empty
  // step line.
  for (std::size_t c = first; c <= last && c <= line.size(); ++c) {
    if (line[c - 1] != ' ' && line[c - 1] != '\t') return false;
  }
  return true;
}

// A plain function pointer, so each capture-free lambda below converts to it and the table can be
// constexpr.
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
// isLine indexes by the kind's value, which is right only while row k carries kind k; otherwise
// the build fails here.
static_assert(rowsInKindOrder());
static_assert(std::size(kLineKinds) == static_cast<std::size_t>(LineKind::SegmentBlock) + 1);

}  // namespace

// No kind is tested ahead of another here: "df  bin" is also a StepLine, so the caller picks the
// order.
bool isLine(LineKind kind, std::string_view line) {
  return kLineKinds[static_cast<std::size_t>(kind)].test(line);
}

}  // namespace quorvel
