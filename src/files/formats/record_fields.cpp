/*
 * Splits record lines into blank-separated fields and converts single fields into bounded, finite
 * floats. readNumbers reads a run of consecutive fields through readNumber and stops at the first
 * failure.
 */
#include "formats/record_fields.hpp"

#include <charconv>
#include <cmath>

namespace quorvel {

namespace {

// Every byte up to the space counts as a separator, tabs and carriage returns included. The
// unsigned cast keeps bytes of 128 and above inside fields.
bool isSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

void splitFields(std::string_view line, std::vector<std::string_view>& fields) {
  // The vector is cleared so it can be reused line after line. The views point into `line` and are
  // valid only while its storage lives.
  fields.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (isSeparator(line[i])) {
      ++i;
      continue;
    }
    std::size_t start = i++;
    while (i < line.size() && !isSeparator(line[i])) ++i;
    fields.push_back(line.substr(start, i - start));
  }
}

bool readNumber(std::string_view field, float& value) {
  const char* first = field.data();
  const char* last = first + field.size();
  // std::from_chars takes no leading '+', so one is skipped here: "+1.5" reads as 1.5, while "++1"
  // fails.
  if (first != last && *first == '+') ++first;
  float read = 0.0f;
  auto [end, error] = std::from_chars(first, last, read);
  // end != last refuses trailing text such as "1.5x", and an empty field fails in from_chars. On
  // any failure `value` is left unchanged.
  if (error != std::errc() || end != last || !std::isfinite(read) || std::fabs(read) > kLargestNumber) {
    return false;
  }
  value = read;
  return true;
}

bool readNumbers(std::span<const std::string_view> fields, std::size_t first, std::size_t count,
                 float* values) {
  // On a failure partway through, the earlier entries of `values` have already been overwritten.
  if (fields.size() < first + count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!readNumber(fields[first + i], values[i])) return false;
  }
  return true;
}

}  // namespace quorvel
