#include "run/phases.hpp"

namespace quorvel {

void readKeywordHeader(Run&) {}

}  // namespace quorvel
