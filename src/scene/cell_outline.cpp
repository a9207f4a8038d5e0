#include "run/phases.hpp"

namespace quorvel {

void writeCellOutline(Run&) {}

}  // namespace quorvel
