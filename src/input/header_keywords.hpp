#pragma once
// The keyword lines of the structure-file header and how a line is matched
// against them.
#include <string>
#include <string_view>

namespace quorvel {

enum class HeaderKeyword {
  CellVector,
  Allbonds,
  Allface,
  Onlycell,
  Slab,
  Allstrain,
  Allsteps,
  Dolines,
  Doangs,
  Dopm,
  Unwrap,
  Vibampli,
  CosmoXLow,
  CosmoXHigh,
  CosmoYLow,
  CosmoYHigh,
  CosmoZLow,
  CosmoZHigh,
  LatOpt,
  LatOptIndented,
  Coordinates,
  None,
};

// The first keyword of the header table, from `first` on, whose columns match
// the start of `line`: the keyword's text padded with blanks to its column
// count, letter case counting. Columns past the end of `line`, and tabs in
// the padding, count as blanks.
HeaderKeyword matchHeaderKeyword(std::string_view line, HeaderKeyword first = HeaderKeyword::CellVector);

// The keyword's own text ("$cosmox"): its value starts after these letters.
std::string_view keywordText(HeaderKeyword keyword);

// The "$" keywords that `line` would match if letter case did not count,
// joined by " or " ("$cosmox or $cosmoX"); empty when there is none.
std::string keywordsIgnoringCase(std::string_view line);

}  // namespace quorvel
