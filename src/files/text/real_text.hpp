#pragma once
// Turning the text of a real number into a float, shared by the fixed-column
// and the free reads.
#include <string_view>

namespace quorvel {

// Parses `text` (no blanks in it): an optional sign, digits with or without a
// decimal point (at least one digit), and an optional exponent, either "E" or
// "D" in any case followed by an optionally signed integer, or a sign and an
// integer alone ("1.5+3"). Without a decimal point the last `impliedDecimals`
// digits are decimals. The decimal value is rounded correctly to the nearest
// float. A value too large for a float fails; one too small becomes a zero of
// its sign. "NaN", "Inf" and every other text fail: the records only ever
// hold digits.
//
// Short decimals (up to 2^53 as an integer, a power of ten up to 22) take a
// quick route through one exactly rounded double operation; every other text
// takes the exact general route. Both give the same float.
bool parseRealText(std::string_view text, int impliedDecimals, float& value);

// The quick route on its own, for a reader that finds where a number ends as
// it converts it: reads the number at the start of [first, last) and returns
// the position after it, or nullptr when the text there is not a short
// decimal (or is one of the rare ones left to the exact route). The result
// is that of parseRealText on exactly the characters read.
const char* parseRealQuickly(const char* first, const char* last, int impliedDecimals, float& value);

// The exact general route alone, the reference that the quick route is
// checked against (unit tests and the differential fuzz target).
bool parseRealTextExact(std::string_view text, int impliedDecimals, float& value);

}  // namespace quorvel
