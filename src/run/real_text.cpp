#include "run/real_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace quorvel {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this size are out of float range whatever the digits say;
// saturating here keeps the arithmetic below free of overflow.
constexpr std::int64_t kExponentCap = 1000000;

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common case of a short decimal (digits with an optional point, times
// ten to `exponent`) without building a normalised text: when the digits fit
// a double exactly and the power of ten is exact, one double division or
// multiplication rounds the exact value correctly to a double d. Rounding d
// to float then gives the correctly rounded float unless d lies exactly half
// way between two floats, the one case left to the exact path.
bool quickDecimal(std::string_view digits, bool negative, std::int64_t exponent, float& value) {
  std::uint64_t mantissa = 0;
  int significant = 0;
  for (char c : digits) {
    if (c == '.') continue;
    if (significant > 0 || c != '0') ++significant;
    if (significant > 15) return false;
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (mantissa == 0) {
    value = negative ? -0.0f : 0.0f;
    return true;
  }
  while (exponent < 0 && mantissa % 10 == 0) {
    mantissa /= 10;
    ++exponent;
  }
  if (exponent < -22 || exponent > 22) return false;
  const double m = static_cast<double>(mantissa);
  const double d = exponent < 0 ? m / kExactPowers[-exponent] : m * kExactPowers[exponent];
  if (!(d >= static_cast<double>(std::numeric_limits<float>::min()) &&
        d <= static_cast<double>(std::numeric_limits<float>::max()))) {
    return false;
  }
  const float f = static_cast<float>(d);
  if (static_cast<double>(f) != d) {
    const float toward = static_cast<double>(f) < d ? std::numeric_limits<float>::max() : 0.0f;
    const float other = std::nextafter(f, toward);
    if ((static_cast<double>(f) + static_cast<double>(other)) * 0.5 == d) return false;
  }
  value = negative ? -f : f;
  return true;
}

}  // namespace

bool parseRealText(std::string_view text, int impliedDecimals, float& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t intBegin = i;
  while (i < n && isDigit(text[i])) ++i;
  const std::size_t intEnd = i;
  bool point = false;
  std::size_t fracBegin = i;
  std::size_t fracEnd = i;
  if (i < n && text[i] == '.') {
    point = true;
    fracBegin = ++i;
    while (i < n && isDigit(text[i])) ++i;
    fracEnd = i;
  }
  const std::size_t digitCount = (intEnd - intBegin) + (fracEnd - fracBegin);
  if (digitCount == 0) return false;

  std::int64_t exponent = 0;
  if (i < n) {
    const char c = text[i];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
      ++i;
      if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    } else if (c == '+' || c == '-') {
      ++i;
    } else {
      return false;
    }
    const bool expNegative = text[i - 1] == '-';
    const std::size_t expBegin = i;
    while (i < n && isDigit(text[i])) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == expBegin) return false;
    if (expNegative) exponent = -exponent;
  }
  if (i != n) return false;

  exponent -= point ? static_cast<std::int64_t>(fracEnd - fracBegin) : impliedDecimals;
  if (quickDecimal(text.substr(intBegin, fracEnd - intBegin), negative, exponent, value)) return true;

  // Normalised form: sign, all mantissa digits, "e", the decimal exponent.
  std::array<char, 160> stackBuffer;
  std::string heapBuffer;
  char* buffer = stackBuffer.data();
  const std::size_t needed = digitCount + 32;
  if (needed > stackBuffer.size()) {
    heapBuffer.resize(needed);
    buffer = heapBuffer.data();
  }
  char* p = buffer;
  if (negative) *p++ = '-';
  for (std::size_t k = intBegin; k < intEnd; ++k) *p++ = text[k];
  for (std::size_t k = fracBegin; k < fracEnd; ++k) *p++ = text[k];
  *p++ = 'e';
  p = std::to_chars(p, buffer + needed, exponent).ptr;

  float result = 0.0f;
  const auto [end, ec] = std::from_chars(buffer, p, result, std::chars_format::scientific);
  if (ec == std::errc::result_out_of_range) {
    // Decide between underflow (a zero) and overflow (a failure) from the
    // decimal magnitude of the leading significant digit.
    std::int64_t significant = 0;
    bool seen = false;
    for (const char* q = buffer + (negative ? 1 : 0); *q != 'e'; ++q) {
      if (*q != '0') seen = true;
      if (seen) ++significant;
    }
    if (seen && significant + exponent > 0) return false;
    value = negative ? -0.0f : 0.0f;
    return true;
  }
  if (ec != std::errc() || end != p) return false;
  value = result;
  return true;
}

}  // namespace quorvel
