/*
 * Turns the picture's numbers and colours into text on the SvgText sink. Each method formats into
 * a stack buffer with std::to_chars and passes on only the characters that were written.
 */
#include "svg/svg_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quorvel::svg {

SvgText& SvgText::pixels(float value) {
  char digits[64];
  // Fixed notation with precision 2, so 3.14159 is written as "3.14".
  auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
  return text(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

SvgText& SvgText::exact(float value) {
  char digits[64];
  // Fixed notation with no precision gives the shortest digits that read back as the same float.
  auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  return text(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

SvgText& SvgText::integer(long value) {
  char digits[32];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  return text(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

void hexColour(const Colour& colour, char (&code)[7]) {
  static constexpr char kHex[] = "0123456789abcdef";
  code[0] = '#';
  const float channels[3] = {colour[0], colour[1], colour[2]};
  for (int i = 0; i < 3; ++i) {
    // Each channel is clamped to 0..1 and rounded, so the level is 0..255 and splits into two hex
    // digits: 0.753 gives 192, written "c0".
    const int level = static_cast<int>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
    code[1 + 2 * i] = kHex[level / 16];
    code[2 + 2 * i] = kHex[level % 16];
  }
}

SvgText& SvgText::colour(const Colour& colour) {
  char code[7];
  hexColour(colour, code);
  // The code has no terminating zero, so its length is given as 7.
  return text(std::string_view(code, 7));
}

}  // namespace quorvel::svg
