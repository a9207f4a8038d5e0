#include "scene/stored_atoms.hpp"

#include <cmath>

namespace quorvel {

int storedElement(float value) {
  // The range test comes first so that huge or non-finite reals never reach
  // an integer conversion.
  if (!(std::fabs(value) < 1000.0f)) return 0;
  const int e = static_cast<int>(std::round(value));  // halves away from zero
  return ElementTable::valid(e) ? e : 0;
}

Symbol storedSymbol(int e) { return ElementTable::valid(e) ? nuc(e) : Symbol{' ', ' '}; }

}  // namespace quorvel
