#include "text/terminal_text.hpp"

#include <unistd.h>

namespace quorvel {

bool isTerminal(std::FILE* file) { return file != nullptr && ::isatty(::fileno(file)) == 1; }

namespace {

// Continuation bytes a UTF-8 lead byte announces (0 for any other byte).
int continuationsAfter(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return 1;
  if (byte >= 0xE0 && byte <= 0xEF) return 2;
  if (byte >= 0xF0 && byte <= 0xF4) return 3;
  return 0;
}

}  // namespace

void maskControls(std::string& text, Controls which) {
  const bool terminal = which == Controls::Terminal;
  std::size_t out = 0;
  int continuations = 0;  // continuation bytes still due to the last lead byte
  for (std::size_t in = 0; in < text.size(); ++in) {
    const auto byte = static_cast<unsigned char>(text[in]);
    const auto next = in + 1 < text.size() ? static_cast<unsigned char>(text[in + 1]) : 0;
    const bool continuation = byte >= 0x80 && byte <= 0xBF;
    if (terminal && byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      ++in;  // both bytes of a C1 control become one "?"
      text[out++] = '?';
      continuations = 0;
    } else if ((byte < 0x20 && !(terminal && (byte == '\t' || byte == '\n'))) || byte == 0x7F) {
      text[out++] = '?';
      continuations = 0;
    } else if (continuation && continuations > 0) {
      text[out++] = text[in];
      --continuations;
    } else {
      // A byte from 0x80 to 0x9F outside a UTF-8 character is an 8-bit C1
      // control to a terminal that takes them.
      text[out++] = terminal && continuation && byte <= 0x9F ? '?' : text[in];
      continuations = continuationsAfter(byte);
    }
  }
  text.resize(out);
}

std::string quoteName(std::string_view name) {
  // Bytes of a name quoted in a message; a longer one is cut.
  constexpr std::size_t kQuotedBytes = 40;
  std::string_view shown = name;
  if (shown.size() > kQuotedBytes) {
    // Cut before a UTF-8 continuation byte would split a character.
    std::size_t cut = kQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    shown = name.substr(0, cut);
  }
  std::string text(shown);
  maskControls(text, Controls::InName);
  return "'" + text + (shown.size() < name.size() ? "...'" : "'");
}

}  // namespace quorvel
