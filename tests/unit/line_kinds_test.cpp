// The kinds of the calculation's lines after the atoms: each line of the
// table is of exactly the kinds listed.
#include "run/line_kinds.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quorvel {
namespace {

using enum LineKind;

TEST(LineKinds, EachLineIsOfTheKindsItsColumnsShow) {
  const struct {
    const char* line;
    std::set<LineKind> kinds;
  } kCases[] = {
      {"Harmonic frequencies", {VibrationStart}},
      {"  Freq     1595.3", {ModeTableStart}},
      {" Freq", {}},
      {"df  binding energy     -81.7440363Ha", {StepEnd, StepLine}},
      {"df            x", {StepHeader, StepLine}},
      {"df\t           x", {StepHeader, StepLine}},  // a tab reads as a blank
      {"df           x", {StepLine}},                // the x one column early
      {"df", {EmptyStepLine, StepLine}},
      {"df             ", {EmptyStepLine, StepLine}},
      {"df    H     6.815412  -4.760238 -10.738634", {StepLine}},
      {"cell vectors", {CellLine}},
      {"      all done", {AllDone}},
      {"cell  all done", {CellLine, AllDone}},
      {"St_o", {OptimisationStart}},
      {"  Surface area of cavity", {SurfaceLine}},
      {"  Dielectric energy [au]:", {DielectLine}},
      {"$segment_information", {SegmentBlock}},
      {"Df  bin", {}},
      {"", {}},
  };
  const LineKind kAll[] = {VibrationStart,    ModeTableStart, StepEnd,     StepHeader,
                           EmptyStepLine,     StepLine,       CellLine,    AllDone,
                           OptimisationStart, SurfaceLine,    DielectLine, SegmentBlock};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    // The structure cursor hands over lines padded to 121 columns.
    std::string padded = c.line;
    padded.resize(121, ' ');
    std::set<LineKind> found;
    for (const LineKind kind : kAll) {
      EXPECT_EQ(isLine(kind, c.line), isLine(kind, padded)) << static_cast<int>(kind);
      if (isLine(kind, padded)) found.insert(kind);
    }
    EXPECT_EQ(found, c.kinds);
  }
}

}  // namespace
}  // namespace quorvel
