#include "text/real_text.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace quorvel {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this size are out of float range whatever the digits say;
// saturating here keeps the arithmetic below free of overflow.
constexpr std::int64_t kExponentCap = 1000000;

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
  const bool exponentGiven = i < n;
  if (exponentGiven) {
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

  // The usual plain decimal needs no normalised text: without an exponent, and
  // with a point or no implied decimals, the text as it stands is the value.
  if (!exponentGiven && (point || impliedDecimals == 0)) {
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const char* last = text.data() + n;
    float plain = 0.0f;
    const auto [end, ec] = std::from_chars(first, last, plain, std::chars_format::fixed);
    if (ec == std::errc() && end == last) {
      value = plain;
      return true;
    }  // out of float range: classified below
  }

  // Normalised form: sign, all mantissa digits, "e", the decimal exponent.
  exponent -= point ? static_cast<std::int64_t>(fracEnd - fracBegin) : impliedDecimals;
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
