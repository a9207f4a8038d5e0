// The solvation-surface phase: scans the rest of the structure file for the
// Surface and Dielect lines of a solvation-model calculation, reports the
// surface energy, and draws the first "$segment" block as surface points.
#include <string>
#include <string_view>

#include "input/keyword_warnings.hpp"
#include "run/line_kinds.hpp"
#include "surface/phases.hpp"
#include "surface/segment_block.hpp"
#include "surface/surface_constants.hpp"
#include "surface/surface_points.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Both values stand in free layout in columns 33 to 50.
constexpr std::size_t kValueColumn = 32;
constexpr std::size_t kValueWidth = 18;
constexpr std::size_t kSurfaceEchoWidth = 50;
constexpr std::size_t kDielectEchoWidth = 80;

}  // namespace

Flow readSolvationSurface(Run& run, StructureCursor& input) {
  // Until a Dielect line is read the dielectric energy is 0, so a Surface
  // line before it reports a surface energy of 0.
  float dielectricEnergy = 0.0f;
  float surfaceArea = 0.0f;
  for (;;) {
    // The end of the file only ends this phase.
    if (!input.next()) return Flow::Continue;
    const std::string_view line = input.line();
    if (!line.empty() && line[0] == '$') warnKeywordAfterCoordinates(run, input);
    if (isLine(LineKind::SurfaceLine, line)) {
      if (readFree(line.substr(kValueColumn, kValueWidth), {&surfaceArea}) != FreeOutcome::Complete) {
        input.unreadableNumber(kValueColumn + 1, kValueColumn + kValueWidth);
      }
      static constexpr Layout kSurfaceLine("(a,a,f8.3,a,f8.1,a)");
      run.out.write(kSurfaceLine, {line.substr(0, kSurfaceEchoWidth), " [au] ", kAreaFactor * surfaceArea,
                                   " nm^2   surface energy",
                                   dielectricEnergy * kSurfaceEnergyFactor / surfaceArea, " mN/m"});
    }
    if (isLine(LineKind::DielectLine, line)) {
      run.out.line(line.substr(0, kDielectEchoWidth));
      // An unreadable energy ends the phase: no segment block follows. Say so,
      // or the surface energy and the surface points vanish without a word.
      if (readFree(line.substr(kValueColumn, kValueWidth), {&dielectricEnergy}) != FreeOutcome::Complete) {
        run.out.line("Warning: unreadable dielectric energy on line " + std::to_string(input.lineNumber()) +
                     "; solvation surface not read");
        return Flow::Continue;
      }
      run.solvation.dielectricRead = true;
    }
    if (!isLine(LineKind::SegmentBlock, line)) continue;

    // Only the first block is drawn; the phase ends with it.
    SegmentBlock block;
    if (readSegmentBlock(run, input, dielectricEnergy, block)) {
      writeSurfacePoints(run, block);
      run.solvation.surfaceDrawn = true;
    }
    return Flow::Continue;
  }
  return Flow::Continue;
}

}  // namespace quorvel
