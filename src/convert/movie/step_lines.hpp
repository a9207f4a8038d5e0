#pragma once
// The lines of an optimisation step that are told apart by their blanks; a
// tab reads as one blank.
#include <cstddef>
#include <string_view>

#include "text/columns.hpp"

namespace quorvel {

// Columns `first` to `last` (1-based) hold only blanks or tabs.
inline bool columnsBlank(std::string_view line, std::size_t first, std::size_t last) {
  for (std::size_t c = first; c <= last && c <= line.size(); ++c) {
    if (line[c - 1] != ' ' && line[c - 1] != '\t') return false;
  }
  return true;
}

// The step header: "df", 12 blanks, "x".
inline bool isStepHeader(std::string_view line) {
  return startsWith(line, "df") && columnsBlank(line, 3, 14) && columnsHold(line, 15, "x");
}
// "df" with nothing else in columns 3 to 15.
inline bool isEmptyStepLine(std::string_view line) {
  return startsWith(line, "df") && columnsBlank(line, 3, 15);
}

}  // namespace quorvel
