// Reading real numbers: the quick route for short decimals must give the
// float of the exact route, bit for bit, or leave the text to it.
#include "text/real_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace quorvel {
namespace {

std::uint32_t bitsOf(float v) { return std::bit_cast<std::uint32_t>(v); }

// Checks one text both ways: parseRealText against the exact route, and the
// quick route on its own (when it answers) against the exact route.
void expectRoutesAgree(const std::string& text, int impliedDecimals) {
  float exact = -99.0f;
  const bool exactOk = parseRealTextExact(text, impliedDecimals, exact);
  float combined = -99.0f;
  ASSERT_EQ(parseRealText(text, impliedDecimals, combined), exactOk) << text;
  ASSERT_EQ(bitsOf(combined), bitsOf(exact)) << text;
  float quick = -99.0f;
  const char* end = text.data() + text.size();
  const char* stop = parseRealQuickly(text.data(), end, impliedDecimals, quick);
  if (stop == end) {
    ASSERT_TRUE(exactOk) << text;
    ASSERT_EQ(bitsOf(quick), bitsOf(exact)) << text;
  }
}

TEST(ParseRealText, QuickRouteAgreesOnEdgeValues) {
  struct Case {
    const char* text;
    int impliedDecimals;
  };
  const Case cases[] = {
      {"0", 0},
      {"-0.0", 3},
      {"+0", 0},
      {"000.000", 0},
      {"-0e5", 0},
      {"0.5", 0},
      {"-2.5", 0},
      {"0.125", 0},
      {"1.0625", 0},  // exact halves and binary fractions
      {"16777216", 0},
      {"16777217", 0},
      {"16777219", 0},  // ties between floats: to even
      {"1.234567", 0},
      {"9.999999", 0},
      {"12345678", 0},
      {"99999995", 0},
      {"0.99999997", 0},  // 7, 8 digits
      {"0.999999999", 0},
      {"33554431.5", 0},  // round up into the next binade
      {"9007199254740992", 0},
      {"9007199254740993", 0},  // the last integer a double holds, and past it
      {"1234567890123456789", 0},
      {"12345678901234567890", 0},  // 19 and 20 digits
      {"-80.00000000000000", 0},
      {"-23.45678901234567", 0},  // the 20-column atom field
      {"12345", 14},
      {"12345", 0},
      {"1.5", 3},
      {"12345E2", 3},  // implied decimals
      {"1.5+3", 0},
      {"2.5-1", 0},
      {"1.5d-2", 0},
      {"2.5E22", 0},
      {"1E-22", 0},
      {"1E-23", 0},
      {"9E22", 0},
      {"123456789012345E-22", 0},
      {"1e-45", 0},
      {"1.4e-45", 0},
      {"1e-40", 0},
      {"3.4028235e38", 0},
      {"3.4028236e38", 0},
      {"1e39", 0},
      {"1e99999", 0},
      {"0e99999", 0},  // subnormal, overflow
      {"", 0},
      {"-", 0},
      {".", 0},
      {"1.5x", 0},
      {"1e", 0},
      {"1.5-", 0},
      {"1.2.3", 0},
      {"1e+-3", 0},
  };
  for (const Case& c : cases) expectRoutesAgree(c.text, c.impliedDecimals);
}

// Sixteen-digit decimals whose nearest double lies exactly half way between
// two floats although the decimal does not: rounding that double again
// would go to the even float, half of the time the wrong one. The quick
// route must leave them to the exact route.
TEST(ParseRealText, DecimalsNextToAFloatHalfWayPointRoundTheRightWay) {
  for (const char* text :
       {"0.5951859056949616", "0.7176917493343353", "0.6479820907115936", "0.7415680587291717",
        "0.5262115895748138", "0.5951859056949615", "0.7415680587291718", "0.7502881586551666"}) {
    float value = 0.0f;
    ASSERT_TRUE(parseRealText(text, 0, value)) << text;
    EXPECT_EQ(bitsOf(value), bitsOf(std::strtof(text, nullptr))) << text;
    expectRoutesAgree(text, 0);
  }
}

TEST(ParseRealText, QuickRouteAgreesOnRandomDecimals) {
  std::mt19937_64 random(15);
  std::uniform_int_distribution<int> length(1, 19);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 200000; ++i) {
    std::string text = i % 3 == 0 ? "-" : "";
    const int n = length(random);
    const int point = static_cast<int>(random() % static_cast<unsigned>(n + 2)) - 1;  // -1: no point
    for (int k = 0; k < n; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    if (i % 4 == 1) text += (i % 8 == 1 ? "E" : "d") + std::to_string(exponent(random));
    if (i % 4 == 3) text += (exponent(random) < 0 ? "-" : "+") + std::to_string(random() % 25);
    expectRoutesAgree(text, static_cast<int>(random() % 15));
  }
}

}  // namespace
}  // namespace quorvel
