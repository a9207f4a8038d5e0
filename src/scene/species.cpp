#include "run/phases.hpp"

namespace quorvel {

void writeSpeciesAndBonds(Run&) {}

}  // namespace quorvel
