#pragma once
// The kinds of line the calculation writes after the atoms, one row each of
// one table: how each is recognised. The movie set-up, the optimisation loop
// and the solvation phase all ask this table; a line may be of several kinds
// (a "cell" line ends a lattice step and may bring a new cell), and the
// reader that asks decides in which order they count.
#include <cstdint>
#include <string_view>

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

// Whether `line` is of `kind`.
bool isLine(LineKind kind, std::string_view line);

}  // namespace quorvel
