// The "ATOMR" phase: per-element radius and colour overrides, one line each:
// the symbol in columns 1-2, then the radius in bohr and optionally red,
// green and blue as free-format numbers.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/phases.hpp"
#include "text/layout.hpp"
#include "text/line_file.hpp"
#include "text/stops.hpp"

namespace quorvel {

namespace {

constexpr const char* kOverrideFile = "ATOMR";

}  // namespace

Flow readRadiusOverrides(Run& run, StructureCursor& input) {
  run.out.writeFree({"customized cutoff radii:( R_cut = r_a + r_b )"});
  LineFile file;
  file.open(kOverrideFile);

  static constexpr Layout kEcho("(2x,a2,i4,f7.2,a,f7.2,a,3f6.2)");
  std::int32_t lineNumber = 0;
  for (;;) {
    ++lineNumber;
    const LineOutcome outcome = input.readFrom(file);
    if (outcome == LineOutcome::End) return Flow::Continue;
    if (outcome == LineOutcome::Failed) {
      throw RunFailure{"quorvel: cannot read " + std::string(kOverrideFile) + ": error on line " +
                       std::to_string(lineNumber)};
    }
    const std::string_view line(input.line());
    const std::string_view numbers = line.substr(2);

    // A one-letter symbol may be written right-aligned (" O").
    Symbol symbol = makeSymbol(line.substr(0, 2));
    if (symbol[0] == ' ') symbol = Symbol{symbol[1], ' '};
    int z = 0;
    nugrep(symbol, z, run.out);
    const bool known = ElementTable::valid(z);

    // Values the reads leave untouched (after a "/" or between two commas)
    // keep the element's current radius and colour.
    float radius = known ? run.elements[z].radius : 0.0f;
    std::array<float, 3> colour = known ? run.elements[z].colour : std::array<float, 3>{};
    float fullRadius = radius;
    const bool colourRead =
        readFree(numbers, {&fullRadius, &colour[0], &colour[1], &colour[2]}) == FreeOutcome::Complete;
    if (readFree(numbers, {&radius}) != FreeOutcome::Complete) {
      run.out.writeFree({"reading ATOMR ended with Error on line ", lineNumber});
      return Flow::Continue;
    }
    if (!known) {
      // No table entry to change: say so and go on with the next line.
      run.out.writeFree(
          {"reading ATOMR: unknown element symbol ", line.substr(0, 2), " on line ", lineNumber});
      continue;
    }

    ElementEntry& entry = run.elements[z];
    if (colourRead) entry.colour = colour;
    entry.radius = radius;
    run.out.write(kEcho, {view(symbol), std::int32_t{z}, radius, " au", radius * kAngstromPerBohr,
                          " A  col=", entry.colour[0], entry.colour[1], entry.colour[2]});
  }
  return Flow::Continue;
}

}  // namespace quorvel
