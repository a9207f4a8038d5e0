#pragma once
// Colour class of a surface point: the nearest integer (halves away from
// zero) of its class coordinate, limited to 1..21.
#include <cmath>
#include <cstdint>

namespace quorvel {

inline constexpr std::int32_t kFirstClass = 1;
inline constexpr std::int32_t kLastClass = 21;

// `position` is density / step + 11. Limiting before rounding gives the same
// class for every finite value and keeps infinities convertible; a density
// that is not a number (0/0 from zero areas) is drawn neutral.
inline std::int32_t colourClass(float position) {
  if (std::isnan(position)) return 11;
  if (position <= static_cast<float>(kFirstClass)) return kFirstClass;
  if (position >= static_cast<float>(kLastClass)) return kLastClass;
  return static_cast<std::int32_t>(std::round(position));
}

}  // namespace quorvel
