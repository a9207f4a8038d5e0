#include "run/phases.hpp"

namespace quorvel {

void writeBondImages(Run&) {}

}  // namespace quorvel
