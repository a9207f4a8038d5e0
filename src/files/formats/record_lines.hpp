#pragma once
// How the records of a scene and of a movie are read, line by line.
#include <cstddef>
#include <string>

#include "text/line_source.hpp"

namespace quorvel {

// Lines longer than this keep their head; the rest is skipped, so memory
// stays bounded whatever the file holds. No record of a scene or a movie
// comes near it.
inline constexpr std::size_t kLongestLine = std::size_t{1} << 20;

// Any file that opens (a pipe too), read through a buffer of twice the
// longest line; a NUL byte ends the reading, since no scene or movie holds
// one.
inline constexpr LineRules kRecordLines{
    .longest = kLongestLine, .bufferBytes = 2 * kLongestLine, .refuseNul = true};

// The warning, given once per file, about a line longer than kLongestLine.
inline std::string longLineWarning() {
  return "a line longer than " + std::to_string(kLongestLine) +
         " bytes; only its head is read (said once per file)";
}

}  // namespace quorvel
