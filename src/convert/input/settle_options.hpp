#pragma once
// The choice of completion mode at the end of the keyword header.
#include "run/options.hpp"

namespace quorvel {

// The drawing mode chooses between the two completion modes the keywords
// asked for: "f" turns bonds into face atoms, "b" face atoms into bonds
// (tested in that order). Both need a cell (ndim 3).
Completion chooseCompletion(const KeywordOptions& keywords, char drawmode, int ndim);

}  // namespace quorvel
