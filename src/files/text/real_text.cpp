#include "text/real_text.hpp"

#include <array>
#include <bit>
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

// The quick route: integers up to 2^53 and powers of ten up to 10^22 are
// exact doubles, so one double division or multiplication gives the
// correctly rounded double of the decimal value.
constexpr std::uint64_t kQuickDigitLimit = std::uint64_t{1} << 53;
constexpr int kQuickPowerLimit = 22;
constexpr double kExactPowers[kQuickPowerLimit + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Bits of a double's significand below a float's: a double whose low bits are
// exactly this pattern lies half way between two floats.
constexpr int kExtraBits = 52 - 23;
constexpr std::uint64_t kExtraMask = (std::uint64_t{1} << kExtraBits) - 1;
constexpr std::uint64_t kHalfWay = std::uint64_t{1} << (kExtraBits - 1);

// Adds the run of digits at p to `digits`; returns the position after it.
// `count` counts every digit read; past 19 the sum may have wrapped around
// and the caller gives up.
const char* readDigits(const char* p, const char* end, std::uint64_t& digits, int& count) {
  std::uint64_t sum = digits;
  const char* const begin = p;
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned>(*p) - '0';
    if (digit > 9) break;
    sum = sum * 10 + digit;
  }
  digits = sum;
  count += static_cast<int>(p - begin);
  return p;
}

}  // namespace

const char* parseRealQuickly(const char* first, const char* last, int impliedDecimals, float& value) {
  const char* p = first;
  // The sign without a branch: half the numbers of a file are negative.
  const char sign = p != last ? *p : ' ';
  const bool negative = sign == '-';
  p += (negative || sign == '+') ? 1 : 0;
  std::uint64_t digits = 0;
  int digitCount = 0;
  p = readDigits(p, last, digits, digitCount);
  int scale = impliedDecimals;  // decimal digits after the point
  if (p != last && *p == '.') {
    const int integerDigits = digitCount;
    p = readDigits(p + 1, last, digits, digitCount);
    scale = digitCount - integerDigits;
  }
  if (digitCount == 0 || digitCount > 19 || digits > kQuickDigitLimit) return nullptr;
  int exponent = 0;
  const char c = p != last ? *p : ' ';
  if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == '+' || c == '-') {
    if (c != '+' && c != '-') ++p;
    if (p != last && (*p == '+' || *p == '-')) ++p;
    const bool exponentNegative = p[-1] == '-';
    const char* const exponentBegin = p;
    for (; p != last && isDigit(*p); ++p) {
      if (p - exponentBegin == 4) return nullptr;
      exponent = exponent * 10 + (*p - '0');
    }
    if (p == exponentBegin) return nullptr;
    if (exponentNegative) exponent = -exponent;
  }
  if (digits == 0) {
    value = negative ? -0.0f : 0.0f;
    return p;
  }
  const int power = exponent - scale;
  if (power < -kQuickPowerLimit || power > kQuickPowerLimit) return nullptr;
  // From 1e-22 to 2^53 * 1e22 the result is a normal float: no underflow, no
  // overflow, and the float grid is the double grid with fewer bits.
  const double exact = power < 0 ? static_cast<double>(digits) / kExactPowers[-power]
                                 : static_cast<double>(digits) * kExactPowers[power];
  // Rounding the rounded double to float again gives the float nearest the
  // decimal value, except when the double fell exactly half way.
  if ((std::bit_cast<std::uint64_t>(exact) & kExtraMask) == kHalfWay) return nullptr;
  const float rounded = static_cast<float>(exact);
  value = negative ? -rounded : rounded;
  return p;
}

bool parseRealText(std::string_view text, int impliedDecimals, float& value) {
  const char* const end = text.data() + text.size();
  float quick = 0.0f;
  if (parseRealQuickly(text.data(), end, impliedDecimals, quick) == end) {
    value = quick;
    return true;
  }
  return parseRealTextExact(text, impliedDecimals, value);
}

bool parseRealTextExact(std::string_view text, int impliedDecimals, float& value) {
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
