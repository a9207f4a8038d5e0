#include "run/phases.hpp"

namespace quorvel {

void writeFaceAtoms(Run&) {}

}  // namespace quorvel
