/*
 * Replaces C0 controls other than tab and line feed, DEL, and the two-byte UTF-8 C1 controls with
 * '?', compacting the string in place.
 */
#include "text/terminal_text.hpp"

#include <unistd.h>

namespace quorvel {

bool isTerminal(std::FILE* file) { return file != nullptr && ::isatty(::fileno(file)) == 1; }

void maskControls(std::string& text) {
  std::size_t out = 0;
  for (std::size_t in = 0; in < text.size(); ++in) {
    const auto byte = static_cast<unsigned char>(text[in]);
    const auto next = in + 1 < text.size() ? static_cast<unsigned char>(text[in + 1]) : 0;
    // Example: the bytes C2 9B become a single '?', so the text shrinks by one byte.
    const bool c1 = byte == 0xC2 && next >= 0x80 && next <= 0x9F;
    if (c1) {
      ++in;  // both bytes become one "?"
      text[out++] = '?';
    } else if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F) {
      text[out++] = '?';
    } else {
      text[out++] = text[in];
    }
  }
  text.resize(out);
}

}  // namespace quorvel
