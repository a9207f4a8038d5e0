#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "elements/colour.hpp"

namespace quorvel {

// A name that atom, spec and bonds records share. Only a species with a
// spec record (described) has a radius and a colour and is drawn.
struct Species {
  std::string name;
  bool described = false;
  float radius = 0.0f;
  Colour colour{};
};

// Joins two atoms of the species `first` and `second` (either order) whose
// distance lies within [shortest, longest] by a stick.
struct BondRule {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  float shortest = 0.0f;
  float longest = 0.0f;
  float radius = 0.0f;
  Colour colour{};
};

// What an atom record is, as the scene grammar recognises it, so that a
// drawer can show or hide each kind.
enum class AtomKind : std::uint8_t { kAtom = 0, kImage = 1, kCellCorner = 2, kSurfacePoint = 3 };

// Everything a scene file describes, in the units it is written in.
struct Scene {
  std::vector<Species> species;            // in order of first mention
  std::vector<std::uint32_t> atomSpecies;  // species of each atom, file order
  std::vector<float> atomPositions;        // x, y, z of each atom
  std::vector<AtomKind> atomKinds;         // kind of each atom record, file order
  std::vector<BondRule> bondRules;         // one per pair of species
  std::vector<float> lines;                // x1, y1, z1, x2, y2, z2 of each line
  bool closed = false;                     // the closing "inc" record was read
  // Some atom record goes on with three numbers: a point number and an
  // averaged charge density and its class steps, as the converter writes
  // the surface points of averaged charges.
  bool averagedSurface = false;

  std::size_t atomCount() const { return atomSpecies.size(); }
};

}  // namespace quorvel
