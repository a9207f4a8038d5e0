#pragma once
// Keyword tests on fixed columns of a line: the lines of the input files are
// recognised by the text in given columns, letter case counting.
#include <cstddef>
#include <string_view>

namespace quorvel {

// Whether `line` holds `text` starting at column `firstColumn` (1 is the
// first column). A line too short to hold it does not.
inline bool columnsHold(std::string_view line, std::size_t firstColumn, std::string_view text) {
  return line.size() >= firstColumn - 1 + text.size() && line.substr(firstColumn - 1, text.size()) == text;
}

inline bool startsWith(std::string_view line, std::string_view text) { return columnsHold(line, 1, text); }

}  // namespace quorvel
