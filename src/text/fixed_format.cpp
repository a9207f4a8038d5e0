// Fixed-column numbers: the fW.D and iN edits for writing and the fW.D field
// for reading. appendFixed runs for every coordinate of every movie frame, so
// it works on the float's bits with integer arithmetic only: no allocation
// beyond the output string's own growth, no locale, no streams.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "text/layout.hpp"
#include "text/real_text.hpp"

namespace quorvel {
namespace {

using u128 = unsigned __int128;

// Decimals beyond this would let m * 10^D leave 128 bits (m < 2^24).
constexpr int kMaxDecimals = 30;
// Up to this many decimals m * 10^D plus the rounding half stays in 64 bits.
constexpr int kMaxDecimals64 = 11;
constexpr std::uint64_t kPow10[kMaxDecimals64 + 1] = {
    1ULL,       10ULL,       100ULL,       1000ULL,       10000ULL,       100000ULL,
    1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL};

// Writes the decimal digits of `v` ending just before `end`; returns the
// first digit's position. Zero gives no digits.
char* putDigits(char* end, u128 v) {
  while (v > UINT64_MAX) {
    // One 128-bit division per 19 digits, the rest in 64 bits.
    constexpr std::uint64_t kChunk = 10000000000000000000ULL;
    std::uint64_t low = static_cast<std::uint64_t>(v % kChunk);
    v /= kChunk;
    for (int k = 0; k < 19; ++k) {
      *--end = static_cast<char>('0' + low % 10);
      low /= 10;
    }
  }
  std::uint64_t small = static_cast<std::uint64_t>(v);
  while (small != 0) {
    *--end = static_cast<char>('0' + small % 10);
    small /= 10;
  }
  return end;
}

void appendRightAligned(std::string& out, std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width);
  if (text.size() > w) {
    out.append(w, '*');
  } else {
    out.append(w - text.size(), ' ');
    out.append(text);
  }
}

// The common case of appendFixed: a rounded magnitude in 64 bits. The field
// is built right to left in one pass: decimals, point, integer digits (or a
// "0" when the field has a column for it), sign.
void appendSmallFixed(std::string& out, bool negative, std::uint64_t rounded, int width, int decimals) {
  char field[64];
  char* const end = field + sizeof field;
  char* p = end;
  for (int k = 0; k < decimals; ++k) {
    *--p = static_cast<char>('0' + rounded % 10);
    rounded /= 10;
  }
  *--p = '.';
  const bool integerPart = rounded != 0;
  for (; rounded != 0; rounded /= 10) *--p = static_cast<char>('0' + rounded % 10);
  int length = static_cast<int>(end - p) + (negative ? 1 : 0);
  if (length > width) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  if (!integerPart && length < width) {
    *--p = '0';
    ++length;
  }
  if (negative) *--p = '-';
  out.append(static_cast<std::size_t>(width - length), ' ');
  out.append(p, static_cast<std::size_t>(end - p));
}

}  // namespace

void appendFixed(std::string& out, float value, int width, int decimals) {
  if (width < 1 || decimals < 0 || decimals > kMaxDecimals) {
    throw std::logic_error("fixed edit with an unsupported width or decimal count");
  }
  // Non-finite values have no digits; they are written as the words below,
  // right-aligned like a number, or as asterisks when the field is too narrow.
  if (std::isnan(value)) return appendRightAligned(out, "NaN", width);
  if (std::isinf(value)) return appendRightAligned(out, value < 0.0f ? "-Inf" : "Inf", width);

  // |value| = mantissa * 2^exponent exactly.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const bool negative = (bits >> 31) != 0;  // also -0.0 and values rounding to zero
  const std::uint32_t biased = (bits >> 23) & 0xFFu;
  std::uint32_t mantissa = bits & 0x7FFFFFu;
  int exponent = -149;
  if (biased != 0) {
    mantissa |= 0x800000u;
    exponent = static_cast<int>(biased) - 150;
  }

  // Digits of round(|value| * 10^decimals), halves away from zero, written
  // as `digits` followed by `zeros` trailing zeros.
  std::array<char, 48> buffer;
  char* const end = buffer.data() + buffer.size();
  char* digits = end;
  int zeros = 0;
  if (exponent >= 0) {
    // An integer (at most 2^128): its fraction is all zeros.
    digits = putDigits(end, static_cast<u128>(mantissa) << exponent);
    zeros = decimals;
  } else {
    // Adding half of the divisor 2^shift rounds an exact half upwards, i.e.
    // away from zero since the magnitude is rounded.
    const int shift = -exponent;
    if (decimals <= kMaxDecimals64 && shift < 64) {
      // The common case in 64 bits: m * 10^D < 2^24 * 10^11 < 2^61.
      const std::uint64_t scaled = mantissa * kPow10[decimals];
      appendSmallFixed(out, negative, (scaled + (std::uint64_t{1} << (shift - 1))) >> shift, width, decimals);
      return;
    } else {
      u128 scaled = mantissa;
      for (int k = 0; k < decimals; ++k) scaled *= 10u;  // < 2^24 * 10^30 < 2^124
      u128 rounded = 0;
      if (shift < 127) {
        rounded = (scaled + (static_cast<u128>(1) << (shift - 1))) >> shift;
      }  // else |value| * 10^decimals < 2^-2: rounds to zero
      digits = putDigits(end, rounded);
    }
  }
  const int digitCount = static_cast<int>(end - digits) + zeros;
  const int intDigits = digitCount > decimals ? digitCount - decimals : 0;

  int length = (negative ? 1 : 0) + intDigits + 1 + decimals;
  if (length > width) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  // A "0" before the point only when the field has a column left for it.
  const bool leadingZero = intDigits == 0 && length < width;
  if (leadingZero) ++length;

  // The text right of the padding, built whole and appended once: sign,
  // "0", integer digits, point, decimals (zero-padded on the left when the
  // rounded number has fewer digits than decimals).
  std::array<char, 80> text;  // sign + zero + 39 digits + point + 30 decimals
  char* t = text.data();
  if (negative) *t++ = '-';
  if (leadingZero) *t++ = '0';
  const int available = static_cast<int>(end - digits);
  auto digitAt = [&](int k) { return k < available ? digits[k] : '0'; };
  int position = 0;
  for (; position < intDigits; ++position) *t++ = digitAt(position);
  *t++ = '.';
  for (int k = digitCount; k < decimals; ++k) *t++ = '0';
  for (; position < digitCount; ++position) *t++ = digitAt(position);
  out.append(static_cast<std::size_t>(width - length), ' ');
  out.append(text.data(), static_cast<std::size_t>(t - text.data()));
}

void appendInteger(std::string& out, std::int64_t value, int width) {
  if (width < 1) throw std::logic_error("integer edit with a width below 1");
  const bool negative = value < 0;
  // Magnitude in unsigned arithmetic, so the most negative value is no overflow.
  const std::uint64_t magnitude =
      negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::array<char, 24> buffer;
  char* const end = buffer.data() + buffer.size();
  char* first = putDigits(end, magnitude);
  if (first == end) *--first = '0';
  if (negative) *--first = '-';
  appendRightAligned(out, std::string_view(first, static_cast<std::size_t>(end - first)), width);
}

void appendFixedBlock(std::string& out, std::span<const std::array<float, 3>> triples, int perLine, int width,
                      int decimals) {
  if (perLine < 1) throw std::logic_error("fixed block with fewer than one value per line");
  if (triples.empty()) {
    out.push_back('\n');
    return;
  }
  // Counted down rather than divided: this runs for every value of a frame.
  std::size_t leftInLine = static_cast<std::size_t>(perLine);
  for (const std::array<float, 3>& triple : triples) {
    for (const float value : triple) {
      appendFixed(out, value, width, decimals);
      if (--leftInLine == 0) {
        out.push_back('\n');
        leftInLine = static_cast<std::size_t>(perLine);
      }
    }
  }
  // The last line ends here unless it was full.
  if (leftInLine != static_cast<std::size_t>(perLine)) out.push_back('\n');
}

bool readFixedField(std::string_view field, int decimals, float& value) {
  // Blanks anywhere in the field carry no meaning; drop them first.
  std::array<char, 128> stackBuffer;
  std::string heapBuffer;
  char* buffer = stackBuffer.data();
  if (field.size() > stackBuffer.size()) {
    heapBuffer.resize(field.size());
    buffer = heapBuffer.data();
  }
  std::size_t length = 0;
  for (const char c : field) {
    if (c != ' ') buffer[length++] = c;
  }
  if (length == 0) {
    value = 0.0f;
    return true;
  }
  return parseRealText(std::string_view(buffer, length), decimals, value);
}

}  // namespace quorvel
