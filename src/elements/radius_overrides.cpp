#include "run/phases.hpp"

namespace quorvel {

void readRadiusOverrides(Run&) {}

}  // namespace quorvel
