#pragma once
// The records of a scene, one type per kind. Every length and position is
// in bohr; the writers alone turn them into the unit of the scene. A scene
// read back from a file holds its values as written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "elements/colour.hpp"
#include "elements/elements.hpp"
#include "lattice/vec3.hpp"

namespace quorvel {

enum class RecordKind : std::uint8_t {
  StructureAtom,      // an atom of the coordinate section
  BondImage,          // the far end of a bond across a cell face
  FaceCopy,           // an atom on a face, edge or corner repeated on the opposite one
  Line,               // an edge of the cell box drawn as a line
  CellCorner,         // a corner of the cell box, "A1".."A4" and "B1".."B4"
  CornerSpecies,      // the species of a cell-box corner
  CornerBond,         // the stick from an A corner to a B corner
  SurfacePoint,       // a solvation-surface point with its averaged charge density
  PlainSurfacePoint,  // a solvation-surface point coloured by its own density
  ElementSpecies,     // radius and colour of an element
  ClassSpecies,       // radius and colour of a charge colour class
  SpeciesBond,        // a bond rule between two element species
  Empty,              // an empty line between the sections
  Closing,            // "inc", the last record of a finished scene
};

inline constexpr std::size_t kRecordKinds = static_cast<std::size_t>(RecordKind::Closing) + 1;

// Where an image or a copy comes from: the atom it copies, numbered among
// the atoms read from 0, and the whole cells it lies away from that atom
// along each cell vector.
struct CopyOf {
  std::int32_t source = 0;
  std::array<std::int32_t, 3> cells{};

  bool operator==(const CopyOf&) const = default;
};

struct StructureAtom {
  Symbol symbol{' ', ' '};
  Vec3 position{};

  bool operator==(const StructureAtom&) const = default;
};

// The copy of `symbol`'s atom at `position`, bonded to the stored atom
// `home`; the numbers are store positions from 1.
struct BondImage {
  Symbol symbol{' ', ' '};
  Vec3 position{};
  Symbol home{' ', ' '};
  std::int32_t homeNumber = 0;
  std::int32_t partnerNumber = 0;
  float homeRadius = 0.0f;
  float partnerRadius = 0.0f;
  float distance = 0.0f;
  CopyOf copyOf;

  bool operator==(const BondImage&) const = default;
};

struct FaceCopy {
  Symbol symbol{' ', ' '};
  Vec3 position{};
  CopyOf copyOf;

  bool operator==(const FaceCopy&) const = default;
};

struct Line {
  Vec3 from{};
  Vec3 to{};

  bool operator==(const Line&) const = default;
};

// Corner `letter` (A or B) number `n` (1 to 4).
struct CellCorner {
  char letter = 'A';
  std::int32_t n = 1;
  Vec3 position{};

  bool operator==(const CellCorner&) const = default;
};

struct CornerSpecies {
  char letter = 'A';
  std::int32_t n = 1;
  float radius = 0.0f;
  Colour colour{};

  bool operator==(const CornerSpecies&) const = default;
};

// From A corner `n` to B corner `m`. The stick is written no thicker than a
// corner ball of `ballRadius`.
struct CornerBond {
  std::int32_t n = 1;
  std::int32_t m = 2;
  float minimum = 0.0f;
  float maximum = 0.0f;
  float radius = 0.0f;
  float ballRadius = 0.0f;
  Colour colour{};

  bool operator==(const CornerBond&) const = default;
};

// The colour class, the position, the point's number, and for averaged
// charges the density and its value in class steps (not lengths).
struct SurfacePoint {
  std::int32_t colourClass = 0;
  Vec3 position{};
  std::int32_t point = 0;
  float density = 0.0f;
  float scaledDensity = 0.0f;

  bool operator==(const SurfacePoint&) const = default;
};

struct PlainSurfacePoint {
  std::int32_t colourClass = 0;
  Vec3 position{};
  std::int32_t point = 0;

  bool operator==(const PlainSurfacePoint&) const = default;
};

struct ElementSpecies {
  Symbol symbol{' ', ' '};
  float radius = 0.0f;
  Colour colour{};

  bool operator==(const ElementSpecies&) const = default;
};

struct ClassSpecies {
  std::int32_t colourClass = 0;
  float radius = 0.0f;
  Colour colour{};

  bool operator==(const ClassSpecies&) const = default;
};

// A bond rule between two species, from `minimum` to `maximum` apart, with
// its one colour value. `elementStick`: the stick radius is the element
// stick, which the scene scales to picometres but writes as in bohr with
// angstrom; otherwise it follows the unit like every length.
struct SpeciesBond {
  Symbol first{' ', ' '};
  Symbol second{' ', ' '};
  float minimum = 0.0f;
  float maximum = 0.0f;
  float radius = 0.0f;
  float colourValue = 0.0f;
  bool elementStick = false;

  bool operator==(const SpeciesBond&) const = default;
};

// The record types of the kinds that carry values, in the order of
// RecordKind (the empty and the closing record carry none).
using RecordTypes =
    std::tuple<StructureAtom, BondImage, FaceCopy, Line, CellCorner, CornerSpecies, CornerBond, SurfacePoint,
               PlainSurfacePoint, ElementSpecies, ClassSpecies, SpeciesBond>;
static_assert(std::tuple_size_v<RecordTypes> == static_cast<std::size_t>(RecordKind::Empty));

// The kind of the record type `Record`.
template <class Record, std::size_t I = 0>
constexpr RecordKind kindOf() {
  if constexpr (std::is_same_v<std::tuple_element_t<I, RecordTypes>, Record>) {
    return static_cast<RecordKind>(I);
  } else {
    return kindOf<Record, I + 1>();
  }
}

}  // namespace quorvel
