#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace quorvel {

// Numbers larger than this are not positions, radii or colours of any scene;
// refusing them keeps every later product and sum finite in float.
inline constexpr float kLargestNumber = 1e9f;

// Splits a record into fields at blanks, tabs and other control characters,
// as the viewer reads the scene and the movie: every number stands between
// blanks, so characters that touch are one field.
void splitFields(std::string_view line, std::vector<std::string_view>& fields);

// Reads a whole field as a finite number of at most kLargestNumber in size.
bool readNumber(std::string_view field, float& value);

// Reads fields[first, first + count) as numbers into `values`; false if one
// is missing or unreadable.
bool readNumbers(std::span<const std::string_view> fields, std::size_t first, std::size_t count,
                 float* values);

}  // namespace quorvel
