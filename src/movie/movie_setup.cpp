#include "run/phases.hpp"

namespace quorvel {

void setUpMovie(Run&) {}
void removeEmptyMovie(Run&) {}
void printLatticeReport(Run&) {}

}  // namespace quorvel
