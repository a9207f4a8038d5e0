#pragma once
// Reading the atom store: each stored atom is x, y, z (bohr) and its element
// number as a real.
#include <cstdint>

#include "elements/elements.hpp"

namespace quorvel {

inline constexpr int kRealsPerStoredAtom = 4;

// The element number carried by a stored atom: its real taken to the nearest
// integer, halves away from zero. Anything that is not a number from 1 to 108
// (an atom whose symbol was not found, a damaged value) gives 0, so that no
// caller ever indexes the element table outside its range.
int storedElement(float value);

// The symbol of element `e`, or two blanks for element 0.
Symbol storedSymbol(int e);

}  // namespace quorvel
