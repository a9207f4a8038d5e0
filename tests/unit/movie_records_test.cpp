#include "movie/movie_records.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "movie/coordinate_line.hpp"
#include "run/layout.hpp"

namespace quorvel {
namespace {

std::string fixedByLayout(float value) {
  std::string out;
  appendFixed(out, value, 8, 3);
  return out;
}

std::string fixedFast(float value) {
  std::string out;
  appendF83(out, value);
  return out;
}

// The fast f8.3 writer must give exactly the layout engine's bytes.
TEST(MovieF83, MatchesLayoutEngineOnEdgeValues) {
  const float cases[] = {0.0f,       -0.0f,      0.0005f,    -0.0005f,   0.0004999f, -0.0004f,  1.0f,
                         -1.0f,      12.3455f,   -12.3455f,  0.1235f,    9999.999f,  9999.9995f, 9999.9996f,
                         10000.0f,   -999.999f,  -999.9995f, -1000.0f,   12345.678f, 1e20f,     -1e20f,
                         1e-30f,     -1e-30f,    std::numeric_limits<float>::denorm_min(),
                         -std::numeric_limits<float>::denorm_min(), 131072.0f, 131071.99f, 0.0625f,
                         2.0625f,    -2.0625f,   std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  for (float value : cases) {
    EXPECT_EQ(fixedFast(value), fixedByLayout(value)) << "value " << value;
  }
}

TEST(MovieF83, MatchesLayoutEngineOnRandomValues) {
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> coordinate(-12000.0f, 12000.0f);
  std::uniform_real_distribution<float> small(-2.0f, 2.0f);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 200000; ++i) {
    float a = coordinate(random);
    float b = small(random);
    float c = std::bit_cast<float>(bits(random));
    // Values at exact halves of a thousandth test the rounding rule.
    float d = static_cast<float>(static_cast<int>(bits(random) % 2000000) - 1000000) / 1000.0f + 0.0005f;
    for (float value : {a, b, c, d}) {
      ASSERT_EQ(fixedFast(value), fixedByLayout(value)) << "value " << value;
    }
  }
}

TEST(MovieBlocks, LinesOfFifteenAndTwelve) {
  std::string out;
  float seven[21];
  for (int i = 0; i < 21; ++i) seven[i] = static_cast<float>(i) * 0.5f - 3.0f;
  writeCoordinateBlock(out, seven);
  std::string expected;
  Layout("(15f8.3)").write(expected, {seven[0],  seven[1],  seven[2],  seven[3],  seven[4],  seven[5],  seven[6],
                                      seven[7],  seven[8],  seven[9],  seven[10], seven[11], seven[12], seven[13],
                                      seven[14], seven[15], seven[16], seven[17], seven[18], seven[19], seven[20]});
  EXPECT_EQ(out, expected);

  // No values at all: one empty line, as a layout write without values.
  out.clear();
  writeCoordinateBlock(out, {});
  EXPECT_EQ(out, "\n");

  std::array<Vec3, 8> corners{};
  for (int c = 0; c < 8; ++c) corners[c] = {static_cast<float>(c), -5.0f, 12345.6f};
  out.clear();
  writeCornerBlock(out, corners);
  ASSERT_EQ(out.size(), 2 * (12 * 8 + 1));
  EXPECT_EQ(out.substr(0, 24), "   0.000  -5.000********");
  EXPECT_EQ(out[96], '\n');
}

TEST(MovieBlocks, FrameHeaders) {
  std::string out;
  writeFrameHeader(out, 3, 1, std::string(59, 'L'));
  EXPECT_EQ(out, "frame    3  1" + std::string(59, 'L') + "\n");
  out.clear();
  writeModeFrameHeader(out, 12, 1234.56f, -0.866f);
  EXPECT_EQ(out, "frame mode   12  1234.6 cm-1  -0.866\n");
}

// The direct conversion of plain numbers must agree with the free read, and
// anything unusual must still be read the free-read way.
TEST(CoordinateLine, AgreesWithFreeRead) {
  const char* stretches[] = {
      "   1.23456789012345  -0.00000000000001   7.5",
      "0.1 0.2 0.3",
      "  +3  -4.  .5  trailing text is ignored",
      "1.5E+02 -2.5E-3 3E1",
      "1.0,2.0,3.0",
      " 1.0 , 2.0 , 3.0",
      "2*4.5 6.0",
      "1.5d2 2.5D-1 3.0",
      "  0.33333333333333333333333 1e-50 16777217",
      "3.4028236e38 1 2",
  };
  for (const char* text : stretches) {
    float fx = 9.0f, fy = 9.0f, fz = 9.0f;
    const bool freeOk = readFree(text, {&fx, &fy, &fz}) == FreeOutcome::Complete;
    float x = 9.0f, y = 9.0f, z = 9.0f;
    const bool ok = readCoordinateTriple(text, x, y, z);
    EXPECT_EQ(ok, freeOk) << text;
    if (ok && freeOk) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(fx)) << text;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(y), std::bit_cast<std::uint32_t>(fy)) << text;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(z), std::bit_cast<std::uint32_t>(fz)) << text;
    }
  }
}

TEST(CoordinateLine, RandomDecimalsAgreeWithFreeRead) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(-60.0, 60.0);
  char text[128];
  for (int i = 0; i < 20000; ++i) {
    std::snprintf(text, sizeof text, "%.14f %.9f %.17f", value(random), value(random), value(random));
    float fx = 0, fy = 0, fz = 0, x = 0, y = 0, z = 0;
    ASSERT_EQ(readFree(text, {&fx, &fy, &fz}), FreeOutcome::Complete);
    ASSERT_TRUE(readCoordinateTriple(text, x, y, z));
    ASSERT_EQ(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(fx)) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(y), std::bit_cast<std::uint32_t>(fy)) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(z), std::bit_cast<std::uint32_t>(fz)) << text;
  }
}

TEST(CoordinateLine, FailsLikeFreeRead) {
  float x = 1.0f, y = 2.0f, z = 3.0f;
  EXPECT_FALSE(readCoordinateTriple("1.0 2.0", x, y, z));
  EXPECT_FALSE(readCoordinateTriple("1.0 abc 2.0", x, y, z));
  EXPECT_FALSE(readCoordinateTriple("", x, y, z));
  // "/" ends the read early; the missing value keeps what it held.
  x = 1.0f, y = 2.0f, z = 3.0f;
  EXPECT_TRUE(readCoordinateTriple("7.0 8.0 /", x, y, z));
  EXPECT_EQ(x, 7.0f);
  EXPECT_EQ(y, 8.0f);
  EXPECT_EQ(z, 3.0f);
}

}  // namespace
}  // namespace quorvel
