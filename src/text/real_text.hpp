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
bool parseRealText(std::string_view text, int impliedDecimals, float& value);

}  // namespace quorvel
