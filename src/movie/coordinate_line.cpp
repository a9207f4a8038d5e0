/*
 * Reads three coordinates from a stretch of a coordinate line. A quick path splits the stretch at
 * blanks, accepts only plain number tokens and converts them with from_chars. If any of the first
 * three tokens fails, the whole stretch goes to readFree instead, which writes x, y and z itself.
 */
#include "movie/coordinate_line.hpp"

#include <charconv>
#include <system_error>

#include "run/layout.hpp"

namespace quorvel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A plain number: optional sign, digits with an optional point, an optional
// "E" exponent with optional sign. Anything else is left to the free read.
bool isPlainNumber(std::string_view token) {
  std::size_t i = 0;
  const std::size_t n = token.size();
  if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
  bool digits = false;
  while (i < n && isDigit(token[i])) {
    ++i;
    digits = true;
  }
  if (i < n && token[i] == '.') {
    ++i;
    while (i < n && isDigit(token[i])) {
      ++i;
      digits = true;
    }
  }
  // A sign or point with no digit at all, such as "-" or ".", is not a plain number.
  if (!digits) return false;
  if (i < n && token[i] == 'E') {
    ++i;
    if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
    // An exponent needs at least one digit. Only an uppercase E counts as plain here, so "1.0e3"
    // goes to the free read.
    if (i == n || !isDigit(token[i])) return false;
    while (i < n && isDigit(token[i])) ++i;
  }
  return i == n;
}

// Converts a plain number, correctly rounded; false when it overflows.
bool convertPlain(std::string_view token, float& value) {
  const char* first = token.data();
  const char* last = first + token.size();
  // from_chars accepts a leading minus but not a plus, so the plus is skipped. The token is never
  // empty here because isPlainNumber rejects an empty token.
  if (*first == '+') ++first;
  float parsed = 0.0f;
  auto [end, error] = std::from_chars(first, last, parsed, std::chars_format::general);
  // Values too large or too small for a float report an out-of-range error, fail here, and so fall
  // back to the free read.
  if (error != std::errc() || end != last) return false;
  value = parsed;
  return true;
}

// Takes only the first three blank-separated tokens and never looks at text after the third; fewer
// than three tokens fail.
bool readPlain(std::string_view stretch, float* values) {
  std::size_t pos = 0;
  for (int found = 0; found < 3; ++found) {
    while (pos < stretch.size() && stretch[pos] == ' ') ++pos;
    if (pos == stretch.size()) return false;
    std::size_t end = pos;
    while (end < stretch.size() && stretch[end] != ' ') ++end;
    std::string_view token = stretch.substr(pos, end - pos);
    if (!isPlainNumber(token) || !convertPlain(token, values[found])) return false;
    pos = end;
  }
  return true;
}

}  // namespace

bool readCoordinateTriple(std::string_view stretch, float& x, float& y, float& z) {
  // readPlain may fill some of values before it fails. x, y and z are written only after all three
  // succeed, so a failed quick path leaves them as they were for readFree.
  float values[3] = {x, y, z};
  if (readPlain(stretch, values)) {
    x = values[0];
    y = values[1];
    z = values[2];
    return true;
  }
  return readFree(stretch, {&x, &y, &z}) == FreeOutcome::Complete;
}

}  // namespace quorvel
