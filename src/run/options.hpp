#pragma once
// The options of a run: what the keyword lines of the header ask for, and the
// options as settled once the coordinate section has been read.
#include <array>
#include <cstdint>
#include <string>

#include "lattice/lattice.hpp"

namespace quorvel {

// The options the keyword lines set, as the last line of each keyword left
// them. Written by the keyword header only.
struct KeywordOptions {
  bool allbonds = false;
  bool allface = false;
  bool slab = false;
  bool allstrain = false;
  bool allsteps = false;
  bool dolines = false;
  bool doangs = false;
  bool dopm = false;
  bool unwrap = false;
  bool latopt = false;
  float vibampli = 1.0f;
  std::int32_t nanim = 3;
  // Lower and upper bounds of x, then y, then z (bohr).
  std::array<float, 6> cosmobox{-1000.0f, 1000.0f, -1000.0f, 1000.0f, -1000.0f, 1000.0f};

  // A length in bohr in the one unit that lengths are written in: picometre
  // with dopm (which wins), angstrom with doangs, else bohr unchanged.
  float shownLength(float bohr) const {
    if (dopm) return bohr * kPicometrePerBohr;
    if (doangs) return bohr * kAngstromPerBohr;
    return bohr;
  }
  // A position in bohr in that same unit, component by component.
  Vec3 shownPosition(const Vec3& bohr) const {
    return {shownLength(bohr[0]), shownLength(bohr[1]), shownLength(bohr[2])};
  }
};

// How a periodic structure is completed, as the drawing mode and the cell
// decide between the two modes the keywords asked for: the coordinate section
// keeps the atoms that these modes need.
struct Completion {
  bool allbonds = false;  // image atoms for bonds across cell faces
  bool allface = false;   // copies of atoms on faces, edges and corners
};

// Every option of the run, settled once after the coordinate section: the
// keywords, the chosen completion, and a slab found among the atoms (which
// turns bonds on unless face atoms were chosen). Read-only afterwards.
struct RunOptions : KeywordOptions {};

}  // namespace quorvel
