#include "run/phases.hpp"

namespace quorvel {

void runMovieLoop(Run&) {}

}  // namespace quorvel
