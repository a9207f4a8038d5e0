#pragma once
// The options of a run: what the keyword lines of the header ask for, and the
// options as settled once the coordinate section has been read.
#include <array>
#include <cstdint>
#include <string>

#include "formats/length_unit.hpp"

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

  // The unit the scene and the movie write lengths in: picometre with dopm
  // (which wins), angstrom with doangs, else bohr.
  LengthUnit lengthUnit() const {
    if (dopm) return LengthUnit::Picometre;
    if (doangs) return LengthUnit::Angstrom;
    return LengthUnit::Bohr;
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
// keywords, the completion (as the slab test left it: a slab is completed
// with bonds unless face atoms were chosen), and a slab found among the
// atoms. Read-only afterwards.
struct RunOptions : KeywordOptions {};

}  // namespace quorvel
