#include "formats/xyz_file.hpp"

#include <array>
#include <span>
#include <string_view>

#include "formats/step_energy.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Eight decimals of an angstrom hold every digit a float position has.
constexpr int kWidth = 15;
constexpr int kDecimals = 8;

void appendLength(std::string& out, float bohr) {
  appendFixed(out, bohr * kAngstromPerBohr, kWidth, kDecimals, NumberFields::Separated);
}

// Numbers between blanks inside quotes: each written in the columns it
// needs behind one blank, the first without it.
void appendQuoted(std::string& out, std::string_view key, std::span<const float> values, float factor,
                  int decimals) {
  out += key;
  out += "=\"";
  const std::size_t first = out.size();
  for (const float value : values) appendFixed(out, value * factor, 1, decimals, NumberFields::Separated);
  if (out.size() > first) out.erase(first, 1);
  out += "\" ";
}

void appendLattice(std::string& out, const Cell& cell) {
  const std::array<float, 9> components{cell[0][0], cell[0][1], cell[0][2], cell[1][0], cell[1][1],
                                        cell[1][2], cell[2][0], cell[2][1], cell[2][2]};
  appendQuoted(out, "Lattice", components, kAngstromPerBohr, kDecimals);
}

// The count line and the comment line of a frame, up to its own keys.
void appendFrameStart(std::string& out, const Trajectory& trajectory, const Cell& cell) {
  out += std::to_string(trajectory.symbols().size());
  out += '\n';
  if (trajectory.periodic()) appendLattice(out, cell);
}

void appendPeriodicity(std::string& out, const Trajectory& trajectory) {
  if (!trajectory.periodic()) {
    out += "pbc=\"F F F\"\n";
  } else {
    out += trajectory.slab() ? "pbc=\"T T F\"\n" : "pbc=\"T T T\"\n";
  }
}

void appendAtom(std::string& out, const Symbol& symbol, const Vec3& position) {
  // Two columns for the symbol, so that the numbers line up.
  out += symbol[0];
  out += symbol[1];
  for (const float c : position) appendLength(out, c);
}

void writeState(const Trajectory& trajectory, const StructureState& state, Sink& out) {
  out.record([&](std::string& text) {
    appendFrameStart(text, trajectory, state.cell);
    text += "Properties=species:S:1:pos:R:3 ";
    if (state.isStep) {
      text += "step=" + std::to_string(state.step) + " lattice_step=" + std::to_string(state.latstep) + ' ';
      if (!state.energy.empty()) text += "energy=" + plainNumber(state.energy) + ' ';
      if (!state.gradient.empty()) text += "gradient=" + plainNumber(state.gradient) + ' ';
    }
    appendPeriodicity(text, trajectory);
  });
  for (std::size_t a = 0; a < state.positions.size(); ++a) {
    out.record([&](std::string& text) {
      appendAtom(text, trajectory.symbols()[a], state.positions[a]);
      text += '\n';
    });
  }
}

// One frame at the modes' equilibrium, mode_1, mode_2, ... as vector
// columns (angstrom) and the frequencies (cm-1) in the comment line.
void writeModes(const Trajectory& trajectory, const Cell& cell, Sink& out) {
  const VibrationModes& modes = trajectory.modes();
  out.record([&](std::string& text) {
    appendFrameStart(text, trajectory, cell);
    text += "Properties=species:S:1:pos:R:3";
    for (std::size_t m = 1; m <= modes.frequencies.size(); ++m) text += ":mode_" + std::to_string(m) + ":R:3";
    text += ' ';
    appendQuoted(text, "frequencies", modes.frequencies, 1.0f, 1);
    appendPeriodicity(text, trajectory);
  });
  for (std::size_t a = 0; a < modes.equilibrium.size(); ++a) {
    out.record([&](std::string& text) {
      appendAtom(text, trajectory.symbols()[a], modes.equilibrium[a]);
      for (const std::vector<Vec3>& mode : modes.vectors) {
        for (const float c : mode[a]) appendLength(text, c);
      }
      text += '\n';
    });
  }
}

}  // namespace

void writeExtendedXyz(const Trajectory& trajectory, Sink& out) {
  for (const StructureState& state : trajectory.states()) writeState(trajectory, state, out);
  if (trajectory.hasModes()) {
    const Cell cell = trajectory.states().empty() ? Cell{} : trajectory.states().back().cell;
    writeModes(trajectory, cell, out);
  }
}

}  // namespace quorvel
