#pragma once
// The unit that "l0.bs" and "l0.mv" write lengths in. Lengths are bohr
// everywhere in the program; the two writers alone turn them into the unit of
// the run, which $dopm (picometre) or $doangs (angstrom) chooses.
#include <cstdint>

#include "lattice/lattice.hpp"

namespace quorvel {

enum class LengthUnit : std::uint8_t { Bohr, Angstrom, Picometre };

// `bohr` in `unit`: one multiplication by the unit's factor, none for bohr.
constexpr float inUnit(LengthUnit unit, float bohr) {
  switch (unit) {
    case LengthUnit::Picometre:
      return bohr * kPicometrePerBohr;
    case LengthUnit::Angstrom:
      return bohr * kAngstromPerBohr;
    case LengthUnit::Bohr:
      break;
  }
  return bohr;
}

// A position in bohr in `unit`, component by component.
constexpr Vec3 inUnit(LengthUnit unit, const Vec3& bohr) {
  return {inUnit(unit, bohr[0]), inUnit(unit, bohr[1]), inUnit(unit, bohr[2])};
}

}  // namespace quorvel
