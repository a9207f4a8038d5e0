#pragma once
// The keyword lines of the structure-file header, one row per keyword: its
// text, the columns compared, and what the line does. A new keyword is one
// row here (and, for a new kind of effect, one case where the header acts).
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "run/options.hpp"

namespace quorvel {

// What a keyword line does.
enum class KeywordEffect {
  SetOption,     // sets `option` to `value`
  CellBlock,     // reads the three cell-vector lines that follow
  Vibration,     // reads the vibration amplitude and frames per mode
  SurfaceBound,  // reads bound `bound` of the solvation-surface box
  EndOfHeader,   // "$coordinates": the atom lines follow
};

struct HeaderKeyword {
  std::string_view text;  // its value, if any, starts after these letters
  std::size_t columns;    // columns compared; those past the text must be blank
  KeywordEffect effect;
  bool KeywordOptions::*option = nullptr;
  bool value = true;
  std::size_t bound = 0;
};

// Every keyword, in the order a line is tested against them.
std::span<const HeaderKeyword> headerKeywords();

// The first keyword of the table whose columns match the start of `line`:
// the keyword's text padded with blanks to its column count, letter case
// counting. Columns past the end of `line`, and tabs in the padding, count as
// blanks. Null when none matches. `withCellVector` false leaves out
// "$cell vector" (the third cell-vector line is tested for the others).
const HeaderKeyword* matchHeaderKeyword(std::string_view line, bool withCellVector = true);

// The "$" keywords that `line` would match if letter case did not count,
// joined by " or " ("$cosmox or $cosmoX"); empty when there is none.
std::string keywordsIgnoringCase(std::string_view line);

}  // namespace quorvel
