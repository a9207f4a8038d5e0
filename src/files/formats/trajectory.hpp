#pragma once
// The structure's own atoms through a run, as the calculation wrote them:
// the structure as read, then every optimisation step with its numbers,
// energy and cell, and the vibration modes. Image atoms, face copies, cell
// corners, markers and surface points are not part of it. The converter's
// phases fill it when an output that follows the structure is asked for
// (l0.xyz, the page); the writers read it and nothing else. Positions and
// vectors are in bohr.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "elements/elements.hpp"
#include "lattice/lattice.hpp"

namespace quorvel {

// A state of the structure: the structure as read, or an optimisation step
// at its step-end line.
struct StructureState {
  bool isStep = false;    // false for the structure as read
  std::int32_t step = 0;  // the step and lattice step, as the movie numbers its frames
  std::int32_t latstep = 0;
  std::string energy;    // the step's energy and gradient as the file prints them;
  std::string gradient;  // empty where the step-end line holds none
  Cell cell{};           // the cell at that state (unused for a molecule)
  std::vector<Vec3> positions;
};

// The vibration modes, read block by block: every mode moves the atoms from
// the same equilibrium positions.
struct VibrationModes {
  std::vector<Vec3> equilibrium;
  std::vector<float> frequencies;          // cm-1, mode by mode
  std::vector<std::vector<Vec3>> vectors;  // mode by mode, atom by atom, as printed (bohr)
};

class Trajectory {
 public:
  // The structure as read: the symbol, position (bohr) and element number
  // (0 when unknown) of every atom of the coordinate section, in order, as
  // far as their numbers reach. Only the atoms of chemical elements belong
  // to the structure followed here.
  void setStructure(std::span<const Symbol> symbols, std::span<const Vec3> everyAtom,
                    std::span<const int> elements, const Lattice& lattice) {
    for (std::size_t a = 0; a < elements.size(); ++a) {
      if (elements[a] < 1 || elements[a] > kLastChemicalElement) continue;
      symbols_.push_back(symbols[a]);
      atoms_.push_back(static_cast<std::int32_t>(a));
    }
    periodic_ = lattice.ndim > 0;
    StructureState state;
    state.cell = lattice.cellvec;
    state.positions = kept(everyAtom);
    states_.push_back(std::move(state));
  }
  // An optimisation step; `everyAtom` holds every atom read first.
  void addStep(StructureState state, std::span<const Vec3> everyAtom) {
    state.isStep = true;
    state.positions = kept(everyAtom);
    states_.push_back(std::move(state));
  }
  // The equilibrium of the modes, before the first block is read.
  void setModeBase(std::span<const Vec3> everyAtom) { modes_.equilibrium = kept(everyAtom); }
  // One mode: its frequency and the vector of every atom read, component by
  // component (x, y, z of atom 1, then of atom 2, ...).
  void addMode(float frequency, const float* everyComponent) {
    std::vector<Vec3> vectors(atoms_.size());
    for (std::size_t a = 0; a < atoms_.size(); ++a) {
      const float* v = everyComponent + 3 * static_cast<std::size_t>(atoms_[a]);
      vectors[a] = {v[0], v[1], v[2]};
    }
    modes_.frequencies.push_back(frequency);
    modes_.vectors.push_back(std::move(vectors));
  }

  // A frame of the movie, in order: the state it shows, or -1 for a frame
  // of a vibration mode.
  void noteFrame(std::int32_t state) { frameStates_.push_back(state); }
  std::int32_t lastState() const { return static_cast<std::int32_t>(states_.size()) - 1; }

  // The slab of a periodic structure is known once the options are settled.
  void setSlab(bool slab) { slab_ = slab; }

  const std::vector<Symbol>& symbols() const { return symbols_; }
  bool periodic() const { return periodic_; }
  bool slab() const { return slab_; }
  const std::vector<StructureState>& states() const { return states_; }
  const VibrationModes& modes() const { return modes_; }
  bool hasModes() const { return !modes_.frequencies.empty(); }
  const std::vector<std::int32_t>& frameStates() const { return frameStates_; }

 private:
  std::vector<Vec3> kept(std::span<const Vec3> everyAtom) const {
    std::vector<Vec3> positions;
    positions.reserve(atoms_.size());
    for (const std::int32_t a : atoms_) positions.push_back(everyAtom[static_cast<std::size_t>(a)]);
    return positions;
  }

  std::vector<Symbol> symbols_;
  std::vector<std::int32_t> atoms_;  // each kept atom's number among the atoms read, from 0
  bool periodic_ = false;
  bool slab_ = false;
  std::vector<StructureState> states_;
  VibrationModes modes_;
  std::vector<std::int32_t> frameStates_;
};

}  // namespace quorvel
