// The fW.D and iN edits and the fW.D read field.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "text/layout.hpp"

namespace quorvel {
namespace {

std::string fixed(float v, int w, int d) {
  std::string out;
  appendFixed(out, v, w, d);
  return out;
}

struct FixedCase {
  float value;
  int width;
  int decimals;
  const char* expected;
};

TEST(AppendFixed, RoundsHalvesAwayFromZeroOnTheExactValue) {
  const FixedCase cases[] = {
      {0.0625f, 7, 3, "  0.063"},  // exact tie
      {-0.0625f, 7, 3, " -0.063"},    {0.125f, 7, 2, "   0.13"},
      {1.25f, 8, 1, "     1.3"},      {2.5f, 4, 0, "  3."},
      {-2.5f, 4, 0, " -3."},          {2.675f, 6, 2, "  2.67"},  // the float lies below 2.675
      {1.0005f, 6, 3, " 1.000"},                                 // the float lies below 1.0005
      {0.1f, 12, 10, "0.1000000015"}, {0.7981228f, 8, 4, "  0.7981"},
      {0.9999996f, 8, 3, "   1.000"},                                  // carry into the integer part
      {999.9996f, 8, 3, "1000.000"},  {9999.9996f, 8, 3, "********"},  // carry makes it too wide
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixed(c.value, c.width, c.decimals), c.expected)
        << c.value << " f" << c.width << "." << c.decimals;
  }
}

TEST(AppendFixed, SignsZerosAndFieldWidth) {
  const FixedCase cases[] = {
      {0.5f, 7, 3, "  0.500"},
      {0.0f, 8, 3, "   0.000"},
      {-0.0004f, 10, 3, "    -0.000"},  // rounds to zero, keeps its sign
      {-0.0f, 7, 3, " -0.000"},
      {0.5f, 4, 3, ".500"},  // no column left for the zero
      {-0.5f, 5, 3, "-.500"},
      {-0.5f, 4, 3, "****"},
      {12345.678f, 8, 3, "********"},
      {1234.5677f, 8, 3, "1234.568"},
      {-234.5677f, 8, 3, "-234.568"},
      {1e30f, 8, 3, "********"},
      {-1e30f, 8, 3, "********"},
      {std::numeric_limits<float>::denorm_min(), 8, 3, "   0.000"},
      {std::numeric_limits<float>::max(), 45, 1, "    340282346638528859811704183484516925440.0"},
      {16777216.0f, 12, 1, "  16777216.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixed(c.value, c.width, c.decimals), c.expected)
        << c.value << " f" << c.width << "." << c.decimals;
  }
}

TEST(AppendFixed, NonFiniteValuesAreWordsOrAsterisks) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(fixed(std::numeric_limits<float>::quiet_NaN(), 8, 3), "     NaN");
  EXPECT_EQ(fixed(inf, 8, 3), "     Inf");
  EXPECT_EQ(fixed(-inf, 8, 3), "    -Inf");
  EXPECT_EQ(fixed(-inf, 3, 1), "***");
}

TEST(AppendFixed, InvalidEditIsAProgrammingError) {
  EXPECT_THROW(fixed(1.0f, 0, 0), std::logic_error);
  EXPECT_THROW(fixed(1.0f, 8, -1), std::logic_error);
  EXPECT_THROW(fixed(1.0f, 40, 31), std::logic_error);
}

// Separated numbers: a value that leaves a blank in its field is written as
// in a fixed field; one that fills it or is too wide gets one blank and the
// columns it needs.
TEST(AppendFixed, SeparatedNumbersStandBehindABlank) {
  const float inf = std::numeric_limits<float>::infinity();
  const FixedCase cases[] = {
      {1.0f, 8, 3, "   1.000"},
      {-99.999f, 8, 3, " -99.999"},
      {-100.0f, 8, 3, " -100.000"},
      {1000.0f, 8, 3, " 1000.000"},
      {999.9996f, 8, 3, " 1000.000"},  // fills only once rounded
      {12345.678f, 8, 3, " 12345.678"},
      {-1058.354f, 10, 4, " -1058.3540"},
      {0.5f, 4, 3, " 0.500"},  // the zero comes back with the room
      {-0.5f, 4, 3, " -0.500"},
      {-0.0f, 6, 3, " -0.000"},
      {std::numeric_limits<float>::max(), 8, 1, " 340282346638528859811704183484516925440.0"},
      {-inf, 3, 1, " -Inf"},
      {std::numeric_limits<float>::quiet_NaN(), 8, 3, "     NaN"},
  };
  for (const auto& c : cases) {
    std::string out = "x";
    appendFixed(out, c.value, c.width, c.decimals, NumberFields::Separated);
    EXPECT_EQ(out, std::string("x") + c.expected) << c.value << " f" << c.width << "." << c.decimals;
  }
}

// Reference by a different road: the exact decimal expansion of the float
// (printf prints it exactly), rounded as a digit string.
std::string referenceFixed(float v, int w, int d) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.160f", std::fabs(static_cast<double>(v)));
  std::string text(buffer);
  const std::size_t point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(d));
  if (text[point + 1 + static_cast<std::size_t>(d)] >= '5') {
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[k - 1];
    }
  }
  std::string intPart = digits.substr(0, digits.size() - static_cast<std::size_t>(d));
  const std::string frac = digits.substr(digits.size() - static_cast<std::size_t>(d));
  intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
  std::string body = intPart + "." + frac;
  if (std::signbit(v)) body.insert(body.begin(), '-');
  if (intPart.empty() && static_cast<int>(body.size()) < w) {
    body.insert(body.begin() + (std::signbit(v) ? 1 : 0), '0');
  }
  if (static_cast<int>(body.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
}

TEST(AppendFixed, MatchesExactDecimalRoundingOnRandomFloats) {
  std::mt19937 rng(12345);
  struct Edit {
    int width, decimals;
  };
  const Edit edits[] = {{8, 3}, {7, 1}, {10, 5}, {13, 3}, {20, 14}, {6, 0}, {50, 8}};
  for (int n = 0; n < 200000; ++n) {
    float v = 0.0f;
    if (n % 2 == 0) {
      // Any sign and mantissa, magnitude from about 1e-8 to 1e9.
      const auto exponent = static_cast<std::uint32_t>(100u + rng() % 57u);
      v = std::bit_cast<float>((static_cast<std::uint32_t>(rng()) & 0x807FFFFFu) | (exponent << 23));
    } else {
      // Ties and near-ties: small integers over powers of two.
      const auto numerator = static_cast<std::int32_t>(rng() % 200001) - 100000;
      v = std::ldexp(static_cast<float>(numerator), -static_cast<int>(rng() % 12));
    }
    const Edit& e = edits[static_cast<std::size_t>(n) % std::size(edits)];
    ASSERT_EQ(fixed(v, e.width, e.decimals), referenceFixed(v, e.width, e.decimals))
        << std::bit_cast<std::uint32_t>(v) << " f" << e.width << "." << e.decimals;
  }
}

// The quick route (finite values below 2^23, up to 11 decimals, 64-bit
// arithmetic) against the general 128-bit route, on the values where the
// two could part: ties, carries into a new digit, fields just too narrow,
// subnormals, the edges of the quick range.
TEST(AppendFixed, QuickRouteAgreesWithTheGeneralRoute) {
  const float values[] = {0.0f,
                          -0.0f,
                          0.0005f,
                          -0.0005f,
                          0.0625f,
                          -0.0625f,
                          0.5f,
                          9.9995f,
                          99.9995f,
                          999.9995f,
                          9999.9995f,
                          -999.9995f,
                          0.99999994f,
                          1234567.0f,
                          8388607.5f,
                          -8388607.5f,
                          8388608.0f,
                          16777215.0f,
                          1e-7f,
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::denorm_min(),
                          std::ldexp(1.0f, -62),
                          std::ldexp(1.0f, -63),
                          std::ldexp(3.0f, -64)};
  struct Edit {
    int width, decimals;
  };
  const Edit edits[] = {{8, 3}, {7, 1}, {10, 5},  {13, 3}, {12, 11}, {20, 11}, {5, 3}, {4, 3}, {1, 0}, {2, 0},
                        {3, 1}, {6, 0}, {30, 12}, {9, 0},  {8, 0},   {8, 1},   {8, 6}, {8, 7}, {8, 8}};
  auto expectSame = [](float v, const Edit& e) {
    std::string quick;
    appendFixed(quick, v, e.width, e.decimals);
    std::string general;
    appendFixedExact(general, v, e.width, e.decimals);
    ASSERT_EQ(quick, general) << std::bit_cast<std::uint32_t>(v) << " f" << e.width << "." << e.decimals;
  };
  for (const float v : values) {
    for (const Edit& e : edits) expectSame(v, e);
  }
  std::mt19937 rng(2015);
  for (int n = 0; n < 300000; ++n) {
    // Any sign and mantissa, exponents from the subnormals up past 2^23.
    const auto exponent = static_cast<std::uint32_t>(rng() % 160u);
    const float v =
        std::bit_cast<float>((static_cast<std::uint32_t>(rng()) & 0x807FFFFFu) | (exponent << 23));
    expectSame(v, edits[static_cast<std::size_t>(n) % std::size(edits)]);
  }
}

TEST(AppendInteger, RightAlignedOrAsterisks) {
  struct Case {
    std::int64_t value;
    int width;
    const char* expected;
  };
  const Case cases[] = {
      {1, 5, "    1"},  {-5, 3, " -5"},
      {0, 1, "0"},      {12345, 4, "****"},
      {-100, 3, "***"}, {std::numeric_limits<std::int64_t>::min(), 21, " -9223372036854775808"},
  };
  for (const auto& c : cases) {
    std::string out;
    appendInteger(out, c.value, c.width);
    EXPECT_EQ(out, c.expected) << c.value;
  }
  const Case separated[] = {
      {999, 4, " 999"}, {1000, 4, " 1000"}, {12345, 4, " 12345"}, {-100, 3, " -100"}, {7, 1, " 7"},
  };
  for (const auto& c : separated) {
    std::string out;
    appendInteger(out, c.value, c.width, NumberFields::Separated);
    EXPECT_EQ(out, c.expected) << c.value;
  }
}

TEST(AppendFixedBlock, SameLinesAsTheLayoutWrite) {
  const Layout layout("(15f8.3)");
  std::vector<std::array<float, 3>> points;
  std::vector<Value> values;
  auto value = [](int k) { return static_cast<float>(k) * 1.0625f - 7.0f; };
  for (int i = 0; i < 11; ++i) {
    points.push_back({value(3 * i), value(3 * i + 1), value(3 * i + 2)});
    for (const float v : points.back()) values.emplace_back(v);
  }
  for (const std::size_t n : {0u, 1u, 5u, 6u, 10u, 11u}) {
    std::string viaLayout;
    layout.write(viaLayout, std::span<const Value>(values.data(), 3 * n));
    std::string viaBlock;
    appendFixedBlock(viaBlock, std::span<const std::array<float, 3>>(points.data(), n), 15, 8, 3);
    EXPECT_EQ(viaBlock, viaLayout) << n << " points";
  }
  // Values of the general route inside a block: words, asterisks, -0.000.
  const std::array<float, 3> odd[] = {
      {std::numeric_limits<float>::quiet_NaN(), 1e30f, -std::numeric_limits<float>::infinity()},
      {-0.0004f, 8388608.0f, 4.5f}};
  std::string viaLayout;
  layout.write(viaLayout,
               std::vector<Value>{odd[0][0], odd[0][1], odd[0][2], odd[1][0], odd[1][1], odd[1][2]});
  std::string viaBlock = "kept";
  appendFixedBlock(viaBlock, odd, 15, 8, 3);
  EXPECT_EQ(viaBlock, "kept" + viaLayout);
}

// With separated numbers a wide value lengthens its line: the block goes on
// from there field by field, wherever in the block the first one stands.
TEST(AppendFixedBlock, SeparatedNumbersAsTheLayoutWrite) {
  const Layout layout("(4f8.3)");
  for (std::size_t wide = 0; wide < 9; ++wide) {
    std::vector<std::array<float, 3>> points(3, {1.5f, -2.25f, 3.0f});
    points[wide / 3][wide % 3] = wide % 2 == 0 ? -1234.5f : 98765.4f;
    points[2][2] = -100.0f;
    std::vector<Value> values;
    for (const auto& point : points) values.insert(values.end(), point.begin(), point.end());
    std::string viaLayout;
    layout.write(viaLayout, values, NumberFields::Separated);
    std::string viaBlock = "kept";
    appendFixedBlock(viaBlock, points, 4, 8, 3, NumberFields::Separated);
    EXPECT_EQ(viaBlock, "kept" + viaLayout) << "wide value " << wide;
  }
  std::string line;
  const std::array<float, 3> point{-100.0f, 5.0f, 1000.0f};
  appendFixedBlock(line, std::span(&point, 1), 15, 8, 3, NumberFields::Separated);
  EXPECT_EQ(line, " -100.000   5.000 1000.000\n");
}

TEST(ReadFixedField, AcceptedForms) {
  struct Case {
    const char* field;
    int decimals;
    float expected;
  };
  const Case cases[] = {
      {"", 3, 0.0f},
      {"        ", 3, 0.0f},
      {"   1.5  ", 3, 1.5f},
      {"  -2.25", 1, -2.25f},
      {"+7.", 4, 7.0f},
      {".5", 4, 0.5f},
      {"12345", 14, 12345e-14f},  // no point: the last D digits are decimals
      {"12345", 0, 12345.0f},
      {"12345E2", 3, 1234.5f},  // implied decimals also with an exponent
      {"1.5e2", 3, 150.0f},
      {"1.5D-1", 3, 0.15f},
      {"1.5d+1", 3, 15.0f},
      {"1.5+3", 3, 1500.0f},  // exponent as a bare sign and integer
      {"2.5-1", 3, 0.25f},
      {"- 1 2 . 5", 3, -12.5f},  // blanks anywhere are ignored
      {"0.1", 0, 0.1f},          // correctly rounded
      {"16777217", 0, 16777216.0f},
      {"1e-60", 0, 0.0f},  // underflow is zero
      {"-3.14159265358979323846", 10, -3.14159265f},
  };
  for (const auto& c : cases) {
    float v = -99.0f;
    ASSERT_TRUE(readFixedField(c.field, c.decimals, v)) << '"' << c.field << '"';
    EXPECT_EQ(v, c.expected) << '"' << c.field << '"';
  }
  float negativeZero = 1.0f;
  ASSERT_TRUE(readFixedField("-0.0", 3, negativeZero));
  EXPECT_TRUE(std::signbit(negativeZero));
}

TEST(ReadFixedField, RejectedForms) {
  for (const char* field : {"1.5x", "x", "1,5", "1.5.2", "1e", "1e+", "1.5-", "+", "-", ".", "e5", "NaN",
                            "Inf", "-inf", "1e60", "0x10", "1 2 3 4 5 6 7 8 9 0 e 9 9"}) {
    float v = -99.0f;
    EXPECT_FALSE(readFixedField(field, 3, v)) << '"' << field << '"';
    EXPECT_EQ(v, -99.0f) << '"' << field << '"';
  }
}

// Decimal reads must give the correctly rounded float, also for values right
// at a float half-way point, which must not be rounded twice. strtof rounds
// correctly and serves as the reference.
TEST(ReadFixedField, RoundsDecimalsCorrectly) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> digitCount(1, 19);
  std::uniform_int_distribution<int> pointAt(0, 19);
  std::uniform_int_distribution<int> digit(0, 9);
  std::vector<std::string> texts = {"16777217",
                                    "16777219.0",
                                    "0.1",
                                    "3.4028235e38",
                                    "1.17549435e-38",
                                    "-80.00000000000000",
                                    "1.00000005960464477539062500001",
                                    "1.000000059604644775390625",
                                    "33554434.999999999"};
  // Exact float half-way points: the decimal of (float + next float) / 2.
  for (int i = 0; i < 2000; ++i) {
    float f = std::ldexp(1.0f + static_cast<float>(i) * 0x1p-20f, i % 40 - 20);
    double mid = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, 2.0f * f))) / 2.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.40g", mid);
    texts.emplace_back(text);
  }
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    int n = digitCount(random);
    int point = pointAt(random);
    for (int k = 0; k < n; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    if (i % 2 == 1) text = "-" + text;
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    float expected = std::strtof(text.c_str(), nullptr);
    float got = 0.0f;
    ASSERT_TRUE(readFixedField(text, 0, got) || text.find('e') != std::string::npos) << text;
    if (text.find('e') != std::string::npos) continue;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected)) << text;
  }
}

}  // namespace
}  // namespace quorvel
