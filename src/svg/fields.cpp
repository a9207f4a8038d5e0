/*
 * Breaks scene records into fields and reads one field as a bounded float. Fields split at control
 * characters and blanks, and also where fixed-column output has glued numbers together.
 */
#include "svg/fields.hpp"

#include <charconv>
#include <cmath>

namespace quorvel::svg {

namespace {

bool isSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool isDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// True where a new field starts inside a run of non-blank characters.
bool startsField(char before, char c) {
  if ((c == '-' || c == '+') && isDigitOrPoint(before)) return true;
  // Example: "1.5-2.0" splits into "1.5" and "-2.0", and "12****" into "12" and "****". In "1e-5"
  // the sign follows 'e', so it stays one field.
  return (c == '*') != (before == '*');
}

}  // namespace

void splitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (isSeparator(line[i])) {
      ++i;
      continue;
    }
    std::size_t start = i++;
    while (i < line.size() && !isSeparator(line[i]) && !startsField(line[i - 1], line[i])) ++i;
    fields.push_back(line.substr(start, i - start));
  }
}

bool readNumber(std::string_view field, float& value) {
  const char* first = field.data();
  const char* last = first + field.size();
  // from_chars does not accept a leading '+', so it is skipped here: "+3" reads as 3.
  if (first != last && *first == '+') ++first;
  float read = 0.0f;
  auto [end, error] = std::from_chars(first, last, read);
  // The whole field must be used, so "3x" fails. On any failure `value` keeps its earlier
  // contents.
  if (error != std::errc() || end != last || !std::isfinite(read) || std::fabs(read) > kLargestNumber) {
    return false;
  }
  value = read;
  return true;
}

}  // namespace quorvel::svg
