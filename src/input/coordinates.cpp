#include "run/phases.hpp"

namespace quorvel {

void readCoordinates(Run&) {}

}  // namespace quorvel
