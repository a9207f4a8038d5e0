// Fixed-column numbers: the fW.D and iN edits for writing and the fW.D field
// for reading. appendFixed runs for every coordinate of every movie frame, so
// it works on the float's bits with integer arithmetic only: no allocation
// beyond the output string's own growth, no locale, no streams.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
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
// A field this wide holds the fW.D text of every float with a blank to
// spare: sign, 39 integer digits, point and 30 decimals take 71 columns.
constexpr int kWidestFixed = 72;
// Up to this many decimals m * 10^D plus the rounding half stays in 64 bits.
constexpr int kMaxDecimals64 = 11;
// 10^k for k = 0 to 19: every rounded magnitude of the quick route is below
// 10^19 (2^61 < 10^19).
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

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

// The quick route of the fW.D edit: a finite value below 2^23 in magnitude
// with at most 11 decimals, where m * 10^D plus the rounding half stays in
// 64 bits (m < 2^24, 10^11 < 2^37). Gives false for every other value.
bool roundQuickly(float value, int decimals, bool& negative, std::uint64_t& rounded) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t biased = (bits >> 23) & 0xFFu;
  // 150 and above: integers from 2^23 on, infinities and NaN.
  if (biased >= 150 || decimals > kMaxDecimals64) return false;
  negative = (bits >> 31) != 0;  // also -0.0 and values rounding to zero
  std::uint32_t mantissa = bits & 0x7FFFFFu;
  int shift = 149;  // |value| = mantissa * 2^-shift exactly
  if (biased != 0) {
    mantissa |= 0x800000u;
    shift = 150 - static_cast<int>(biased);
  }
  const std::uint64_t scaled = mantissa * kPowersOfTen[static_cast<std::size_t>(decimals)];  // < 2^61
  // Adding half of the divisor 2^shift rounds an exact half away from zero;
  // from shift 62 on the sum stays below the divisor and the result is 0.
  rounded = shift < 62 ? (scaled + (std::uint64_t{1} << (shift - 1))) >> shift : 0;
  return true;
}

// "00" to "99": the quick route writes two digits per step.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// Writes the digits of the rounded magnitude into the `width` columns at
// `field`, which hold blanks already: sign, integer digits (or a "0" when a
// column is left for it), point and decimals, right-aligned; asterisks when
// they do not fit.
[[gnu::always_inline]] inline void putQuickField(char* field, bool negative, std::uint64_t rounded, int width,
                                                 int decimals) {
  // Columns for digits: all but the point and the sign.
  const int room = width - 1 - (negative ? 1 : 0);
  if (room < decimals || (room < 19 && rounded >= kPowersOfTen[static_cast<std::size_t>(room)])) {
    std::memset(field, '*', static_cast<std::size_t>(width));
    return;
  }
  char* p = field + width;
  int k = decimals;  // decimals, zero-padded on the left
  for (; k >= 2; k -= 2) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[static_cast<std::size_t>(2 * (rounded % 100))], 2);
    rounded /= 100;
  }
  if (k == 1) {
    *--p = static_cast<char>('0' + rounded % 10);
    rounded /= 10;
  }
  *--p = '.';
  if (rounded == 0) {
    if (decimals < room) *--p = '0';
  } else {
    for (; rounded >= 10; rounded /= 100) {
      p -= 2;
      std::memcpy(p, &kDigitPairs[static_cast<std::size_t>(2 * (rounded % 100))], 2);
    }
    if (rounded != 0) *--p = static_cast<char>('0' + rounded);
  }
  if (negative) *--p = '-';
}

void checkFixedEdit(int width, int decimals) {
  if (width < 1 || decimals < 0 || decimals > kMaxDecimals) {
    throw std::logic_error("fixed edit with an unsupported width or decimal count");
  }
}

// The `width` columns of the fW.D edit of `value` at `field`, which hold
// blanks already, by the quick route where it applies.
[[gnu::noinline]] void putExactField(char* field, float value, int width, int decimals) {
  std::string text;
  appendFixedExact(text, value, width, decimals);
  text.copy(field, text.size());
}

[[gnu::always_inline]] inline void putFixedField(char* field, float value, int width, int decimals) {
  bool negative = false;
  std::uint64_t rounded = 0;
  if (roundQuickly(value, decimals, negative, rounded)) {
    putQuickField(field, negative, rounded, width, decimals);
  } else {
    putExactField(field, value, width, decimals);
  }
}

// Replaces the field from `at` to the end of `out`, which leaves no blank,
// by one blank and the text of the value in the columns it needs: the edit
// in a field wide enough for any float, less all but one of its blanks.
[[gnu::noinline]] void widenFixedField(std::string& out, std::size_t at, float value, int decimals) {
  out.resize(at);
  appendFixedExact(out, value, kWidestFixed, decimals);
  out.erase(at, out.find_first_not_of(' ', at) - at - 1);
}

}  // namespace

void appendFixed(std::string& out, float value, int width, int decimals, NumberFields numbers) {
  checkFixedEdit(width, decimals);
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(width), ' ');
  putFixedField(out.data() + at, value, width, decimals);
  if (numbers == NumberFields::Separated && out[at] != ' ') widenFixedField(out, at, value, decimals);
}

void appendFixedExact(std::string& out, float value, int width, int decimals) {
  checkFixedEdit(width, decimals);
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
    u128 scaled = mantissa;
    for (int k = 0; k < decimals; ++k) scaled *= 10u;  // < 2^24 * 10^30 < 2^124
    u128 rounded = 0;
    if (shift < 127) {
      rounded = (scaled + (static_cast<u128>(1) << (shift - 1))) >> shift;
    }  // else |value| * 10^decimals < 2^-2: rounds to zero
    digits = putDigits(end, rounded);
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

void appendInteger(std::string& out, std::int64_t value, int width, NumberFields numbers) {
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
  const std::string_view text(first, static_cast<std::size_t>(end - first));
  if (numbers == NumberFields::Separated && text.size() >= static_cast<std::size_t>(width)) {
    out.push_back(' ');
    out.append(text);
    return;
  }
  appendRightAligned(out, text, width);
}

void appendFixedBlock(std::string& out, std::span<const std::array<float, 3>> triples, int perLine, int width,
                      int decimals, NumberFields numbers) {
  if (perLine < 1) throw std::logic_error("fixed block with fewer than one value per line");
  checkFixedEdit(width, decimals);
  if (triples.empty()) {
    out.push_back('\n');
    return;
  }
  // Every field is exactly `width` columns as long as each value leaves a
  // blank in it, so the block's size is known: it is made room for once,
  // blanked, and the digits filled in place. Lines are counted down rather
  // than divided: this runs for every value of a frame.
  const auto per = static_cast<std::size_t>(perLine);
  const auto w = static_cast<std::size_t>(width);
  const bool separated = numbers == NumberFields::Separated;
  const std::size_t n = 3 * triples.size();
  const std::size_t lines = (n + per - 1) / per;
  const std::size_t at = out.size();
  out.resize(at + n * w + lines, ' ');
  char* p = out.data() + at;
  std::size_t leftInLine = per;
  // Fills fields from the first value on; gives the number of points done
  // and the value within the next point when, with separated numbers, a
  // value leaves no blank in its field (its field is then at p).
  struct Stop {
    std::size_t point;
    std::size_t component;
  };
  const auto fill = [&](const auto& putField) -> Stop {
    for (std::size_t t = 0; t < triples.size(); ++t) {
      for (std::size_t c = 0; c < 3; ++c) {
        putField(p, triples[t][c]);
        if (separated && *p != ' ') return Stop{t, c};
        p += w;
        if (--leftInLine == 0) {
          *p++ = '\n';
          leftInLine = per;
        }
      }
    }
    return Stop{triples.size(), 0};
  };
  // Frames are written as f8.3 and extended XYZ as f12.6: with the edit
  // known when compiling, the digit loops unroll and the range test folds
  // to constants.
  Stop stop;
  if (width == 8 && decimals == 3) {
    stop = fill([](char* field, float value) { putFixedField(field, value, 8, 3); });
  } else if (width == 12 && decimals == 6) {
    stop = fill([](char* field, float value) { putFixedField(field, value, 12, 6); });
  } else {
    stop =
        fill([width, decimals](char* field, float value) { putFixedField(field, value, width, decimals); });
  }
  if (stop.point < triples.size()) {
    // A value wider than its field: the rest of the block goes field by
    // field, since its length is no longer known in advance.
    out.resize(static_cast<std::size_t>(p - out.data()));
    for (std::size_t t = stop.point, c = stop.component; t < triples.size(); ++t, c = 0) {
      for (; c < 3; ++c) {
        appendFixed(out, triples[t][c], width, decimals, numbers);
        if (--leftInLine == 0) {
          out.push_back('\n');
          leftInLine = per;
        }
      }
    }
    if (leftInLine != per) out.push_back('\n');
    return;
  }
  // The last line ends here unless it was full.
  if (leftInLine != per) *p = '\n';
}

namespace {

// A tab in a field (hand-edited files hold them) counts as one blank.
bool isFieldBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool readFixedField(std::string_view field, int decimals, float& value) {
  // The usual field is one short decimal between blanks: read it where it
  // stands, in one pass.
  const char* p = field.data();
  const char* const end = p + field.size();
  while (p != end && isFieldBlank(*p)) ++p;
  if (p == end) {
    value = 0.0f;
    return true;
  }
  float quick = 0.0f;
  const char* stop = parseRealQuickly(p, end, decimals, quick);
  if (stop != nullptr) {
    const char* rest = stop;
    while (rest != end && isFieldBlank(*rest)) ++rest;
    if (rest == end) {
      value = quick;
      return true;
    }
  }
  const std::string_view number(p, static_cast<std::size_t>(end - p));
  if (number.find_first_of(" \t") == std::string_view::npos) return parseRealText(number, decimals, value);
  // Blanks (and tabs, one blank each) anywhere in the field carry no
  // meaning; drop them first.
  std::array<char, 128> stackBuffer;
  std::string heapBuffer;
  char* buffer = stackBuffer.data();
  if (field.size() > stackBuffer.size()) {
    heapBuffer.resize(field.size());
    buffer = heapBuffer.data();
  }
  std::size_t length = 0;
  for (const char c : field) {
    if (!isFieldBlank(c)) buffer[length++] = c;
  }
  if (length == 0) {
    value = 0.0f;
    return true;
  }
  return parseRealText(std::string_view(buffer, length), decimals, value);
}

}  // namespace quorvel
