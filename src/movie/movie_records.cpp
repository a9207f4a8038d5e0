/*
 * Writes the records of the movie file. The f8.3 writer works on the float's bits: it turns the
 * exact binary value into a count of thousandths, rounds it half away from zero, and builds the
 * eight-character field from the right. Values that cannot fit become eight asterisks. The line
 * writer groups these fields into lines of a fixed count, and the coordinate and corner blocks use
 * it with 15 and 12 values a line. The frame headers go through Layout objects that are parsed
 * once.
 */
#include "movie/movie_records.hpp"

#include <bit>
#include <cmath>

#include "run/layout.hpp"

namespace quorvel {

namespace {

// Largest magnitudes f8.3 can hold: "9999.999" and "-999.999" (thousandths).
constexpr std::uint64_t kMaxPositive = 9999999;
// A minus sign takes one of the eight columns, so negative values allow one integer digit fewer
// than positive ones.
constexpr std::uint64_t kMaxNegative = 999999;

}  // namespace

void appendF83(std::string& out, float value) {
  // Non-finite values keep whatever spelling the layout engine gives them.
  if (!std::isfinite(value)) {
    appendFixed(out, value, 8, 3);
    return;
  }
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const bool negative = (bits >> 31) != 0;
  const std::uint32_t exponentField = (bits >> 23) & 0xffu;
  // Besides rejecting values that cannot fit, this guard keeps shift at 7 or more, so the shift-1
  // and the mask below stay valid.
  if (exponentField >= 127 + 17) {  // |value| >= 2^17: never fits
    out.append(8, '*');
    return;
  }
  // |value| = mantissa * 2^-shift exactly; thousandths = mantissa * 1000 * 2^-shift,
  // rounded half away from zero on the exact product.
  std::uint64_t mantissa = bits & 0x7fffffu;
  // A subnormal has no implicit bit and a fixed scale of 2^-149. A normal value adds the implicit
  // bit: for 1.5, mantissa 0xC00000 and shift 150-127 = 23 give 12582912000 >> 23 = 1500
  // thousandths, written "   1.500".
  int shift = 149;
  if (exponentField != 0) {
    mantissa |= 0x800000u;
    shift = 150 - static_cast<int>(exponentField);
  }
  const std::uint64_t product = mantissa * 1000u;
  std::uint64_t thousandths = 0;
  // Once shift reaches 64, the product (below 2^34) is less than half a thousandth, so thousandths
  // stays 0.
  if (shift < 64) {
    thousandths = product >> shift;
    const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
    // rest is the dropped fraction. It is compared with half of 2^shift, and the rounding works on
    // the magnitude, so ties round away from zero for both signs.
    if (rest >= (std::uint64_t{1} << (shift - 1))) ++thousandths;
  }
  if (thousandths > (negative ? kMaxNegative : kMaxPositive)) {
    out.append(8, '*');
    return;
  }
  char field[8];
  int pos = 8;
  std::uint64_t rest = thousandths;
  for (int d = 0; d < 3; ++d) {
    field[--pos] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  field[--pos] = '.';
  // A do-while writes at least one integer digit, so 0.5 becomes "0.500" and not ".500".
  do {
    field[--pos] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (negative) field[--pos] = '-';
  while (pos > 0) field[--pos] = ' ';
  out.append(field, 8);
}

// Each full group of perLine values ends its line. A last partial group gets a newline of its own,
// so 16 coordinates make one line of 15 and one of 1.
void appendF83Lines(std::string& out, std::span<const float> values, std::size_t perLine) {
  if (values.empty()) {
    out.push_back('\n');
    return;
  }
  std::size_t onLine = 0;
  for (float value : values) {
    appendF83(out, value);
    if (++onLine == perLine) {
      out.push_back('\n');
      onLine = 0;
    }
  }
  if (onLine != 0) out.push_back('\n');
}

void writeFrameHeader(std::string& out, std::int32_t istep, std::int32_t latstep, std::string_view label) {
  // Static, so the layout text is parsed on the first call only.
  static const Layout kFrame("(a,i5,i3,a)");
  kFrame.write(out, {"frame", istep, latstep, label});
}

void writeModeFrameHeader(std::string& out, std::int32_t mode, float frequency, float amplitude) {
  static const Layout kModeFrame("(a,i5,f8.1,a,f8.3,a)");
  kModeFrame.write(out, {"frame mode", mode, frequency, " cm-1", amplitude});
}

void writeCoordinateBlock(std::string& out, std::span<const float> values) { appendF83Lines(out, values, 15); }

void writeCornerBlock(std::string& out, const std::array<Vec3, 8>& corners) {
  float values[24];
  for (std::size_t c = 0; c < 8; ++c) {
    // Flattens the corners corner by corner, x y z each, so the 24 values fill two lines of four
    // corners.
    for (std::size_t k = 0; k < 3; ++k) values[3 * c + k] = corners[c][k];
  }
  appendF83Lines(out, values, 12);
}

}  // namespace quorvel
