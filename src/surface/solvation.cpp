#include "run/phases.hpp"

namespace quorvel {

void readSolvationSurface(Run&) {}

}  // namespace quorvel
