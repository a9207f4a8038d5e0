#include "text/line_file.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace quorvel {

namespace {

constexpr auto kWidth = static_cast<std::size_t>(kLineWidth);
// A line is copied as kCopy bytes at once, then blanked from its end on by
// kCopy blanks: two copies of a fixed size cost less than one of the line's
// own length and a fill of the rest. LineSource lets kCopy bytes be read
// from the start of any line, and a line is first put into a place of twice
// that size.
constexpr std::size_t kCopy = LineSource::kReadable;
static_assert(kCopy >= kWidth + 1);
constexpr char kBlanks[kCopy + 1] =
    "                                                                "
    "                                                                ";

// Only the first kLineWidth columns of a line matter, and the carriage
// return that may follow them: a longer line keeps that head and streams
// past the rest.
constexpr LineRules lineRules(std::size_t blockBytes) {
  return LineRules{.longest = kWidth + 1,
                   .bufferBytes = blockBytes,
                   .regularFileOnly = true,
                   .detectChanges = true,
                   .refuseNul = false};
}

}  // namespace

LineFile::LineFile(std::size_t blockBytes) : lines_(lineRules(blockBytes)) {}

LineOutcome LineFile::readLine(std::string& linebuf) {
  // The usual line comes straight from the buffer and stays in registers:
  // this is the converter's hottest loop.
  std::string_view line = lines_.nextInBuffer();
  if (line.data() == nullptr) [[unlikely]] {
    std::string_view other;
    const LineOutcome outcome = lines_.next(other);
    if (outcome != LineOutcome::Read) return outcome;
    line = other;
  }
  std::size_t length = line.size();
  if (length > 0 && line[length - 1] == '\r') --length;
  length = std::min(length, kWidth);
  alignas(64) char padded[2 * kCopy];
  std::memcpy(padded, line.data(), kCopy);
  std::memcpy(padded + length, kBlanks, kCopy);
  linebuf.resize(kWidth);
  std::memcpy(linebuf.data(), padded, kWidth);
  return LineOutcome::Read;
}

}  // namespace quorvel
