#pragma once
// The keyword lines of the structure-file header and how a line is matched
// against them.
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
// count, letter case counting. Columns past the end of `line` count as blanks.
HeaderKeyword matchHeaderKeyword(std::string_view line, HeaderKeyword first = HeaderKeyword::CellVector);

}  // namespace quorvel
