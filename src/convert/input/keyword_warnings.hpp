#pragma once
// Keyword lines that do nothing are named in the report, so that a typing
// slip never passes in silence: a "$" line of the header that is no keyword,
// a keyword that does not start in column 1, and a keyword after the
// coordinate section. The lines the calculation itself writes never warn.
#include "run/run.hpp"
#include "run/structure_cursor.hpp"

namespace quorvel {

// The header line just read matched no keyword: warns when it looks like one.
void warnUnmatchedHeaderLine(Run& run, const StructureCursor& input);

// A line after the coordinate section that starts with "$" (the callers
// test that, as most lines do not): warns when it is a keyword, which acts
// only in the header.
void warnKeywordAfterCoordinates(Run& run, const StructureCursor& input);

}  // namespace quorvel
