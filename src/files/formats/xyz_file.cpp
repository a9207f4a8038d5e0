#include "formats/xyz_file.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "formats/step_energy.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Positions and mode vectors: a millionth of an angstrom, about what a
// float holds at the size of a structure, in columns that line up (wider
// values take the columns they need behind a blank).
constexpr int kWidth = 12;
constexpr int kDecimals = 6;
// The cell, once a frame: every digit its float has.
constexpr int kCellDecimals = 8;
// Atom lines are made this many at a time.
constexpr std::size_t kAtomsPerPiece = 2048;

Vec3 angstrom(const Vec3& bohr) { return scaled(kAngstromPerBohr, bohr); }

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
  appendQuoted(out, "Lattice", components, kAngstromPerBohr, kCellDecimals);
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

void appendSymbol(std::string& out, const Symbol& symbol) {
  // Two columns for the symbol, so that the numbers line up.
  out += symbol[0];
  out += symbol[1];
}

void appendStateHead(std::string& text, const Trajectory& trajectory, const StructureState& state) {
  appendFrameStart(text, trajectory, state.cell);
  text += "Properties=species:S:1:pos:R:3 ";
  if (state.isStep) {
    text += "step=" + std::to_string(state.step) + " lattice_step=" + std::to_string(state.latstep) + ' ';
    if (!state.energy.empty()) text += "energy=" + plainNumber(state.energy) + ' ';
    if (!state.gradient.empty()) text += "gradient=" + plainNumber(state.gradient) + ' ';
  }
  appendPeriodicity(text, trajectory);
}

// The frame at the modes' equilibrium: mode_1, mode_2, ... as vector
// columns (angstrom) and the frequencies (cm-1) in the comment line.
void appendModesHead(std::string& text, const Trajectory& trajectory) {
  const VibrationModes& modes = trajectory.modes();
  const Cell cell = trajectory.states().empty() ? Cell{} : trajectory.states().back().cell;
  appendFrameStart(text, trajectory, cell);
  text += "Properties=species:S:1:pos:R:3";
  for (std::size_t m = 1; m <= modes.frequencies.size(); ++m) text += ":mode_" + std::to_string(m) + ":R:3";
  text += ' ';
  appendQuoted(text, "frequencies", modes.frequencies, 1.0f, 1);
  appendPeriodicity(text, trajectory);
}

// The atom lines of atoms [first, end): each atom's symbol, then its
// `perAtom` triples from `triple(atom, k)` (bohr), in angstrom. The numbers
// of a piece are written as one block, then each line takes its symbol.
template <class Triple>
void writeAtomLines(Sink& out, const std::vector<Symbol>& symbols, std::size_t count, std::size_t perAtom,
                    Triple&& triple) {
  std::vector<Vec3> values;
  std::string block;
  for (std::size_t first = 0; first < count; first += kAtomsPerPiece) {
    const std::size_t end = std::min(count, first + kAtomsPerPiece);
    values.clear();
    for (std::size_t a = first; a < end; ++a) {
      for (std::size_t k = 0; k < perAtom; ++k) values.push_back(angstrom(triple(a, k)));
    }
    block.clear();
    appendFixedBlock(block, values, static_cast<int>(3 * perAtom), kWidth, kDecimals,
                     NumberFields::Separated);
    out.record([&](std::string& text) {
      std::size_t line = 0;
      for (std::size_t a = first; a < end; ++a) {
        appendSymbol(text, symbols[a]);
        const std::size_t next = block.find('\n', line) + 1;
        text.append(block, line, next - line);
        line = next;
      }
    });
  }
}

void writeState(const Trajectory& trajectory, const StructureState& state, Sink& out) {
  out.record([&](std::string& text) { appendStateHead(text, trajectory, state); });
  writeAtomLines(out, trajectory.symbols(), state.positions.size(), 1,
                 [&](std::size_t a, std::size_t /*k*/) { return state.positions[a]; });
}

void writeModes(const Trajectory& trajectory, Sink& out) {
  const VibrationModes& modes = trajectory.modes();
  out.record([&](std::string& text) { appendModesHead(text, trajectory); });
  writeAtomLines(
      out, trajectory.symbols(), modes.equilibrium.size(), 1 + modes.vectors.size(),
      [&](std::size_t a, std::size_t k) { return k == 0 ? modes.equilibrium[a] : modes.vectors[k - 1][a]; });
}

}  // namespace

void writeExtendedXyz(const Trajectory& trajectory, Sink& out) {
  for (const StructureState& state : trajectory.states()) writeState(trajectory, state, out);
  if (trajectory.hasModes()) writeModes(trajectory, out);
}

}  // namespace quorvel
