#pragma once
// The phases that read the inputs: "ATOMR", the keyword header and the
// coordinate section of the structure file, and the settling of the options.
#include "run/flow.hpp"
#include "run/run.hpp"
#include "run/structure_cursor.hpp"

namespace quorvel {

// "ATOMR", when it exists, read into the cursor's line buffer.
Flow readRadiusOverrides(Run& run, StructureCursor& input);
Flow readKeywordHeader(Run& run, StructureCursor& input);  // header up to "$coordinates"
Flow readCoordinates(Run& run, StructureCursor& input);    // atoms, folding, slab test
// Every option of the run, from the keywords, the completion chosen after the
// header and a slab found among the atoms; read-only afterwards.
Flow settleOptions(Run& run);

}  // namespace quorvel
