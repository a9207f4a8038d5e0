#pragma once
#include <string_view>
#include <vector>

namespace quorvel::svg {

// Numbers larger than this are not positions, radii or colours of any scene;
// refusing them keeps every later product and sum finite in float.
inline constexpr float kLargestNumber = 1e9f;

// Splits a record into fields at blanks, tabs and other control characters.
// Inside a run of other characters, a sign that follows a digit or a point
// starts a new field, because fixed-column writers glue a negative number
// that fills its whole field to the one before it; a run of asterisks (a
// number too wide for its field) is a field of its own.
void splitFields(std::string_view line, std::vector<std::string_view>& fields);

// Reads a whole field as a finite number of at most kLargestNumber in size.
bool readNumber(std::string_view field, float& value);

}  // namespace quorvel::svg
