/*
 * Tests parseView's reading of --view text, viewFrom's frame for any direction, and the frame of a
 * default View.
 */
#include "geometry/view.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace quorvel {
namespace {

void expectNear(const Vec3& actual, const Vec3& expected, const char* what) {
  EXPECT_NEAR(actual[0], expected[0], 1e-6f) << what;
  EXPECT_NEAR(actual[1], expected[1], 1e-6f) << what;
  EXPECT_NEAR(actual[2], expected[2], 1e-6f) << what;
}

// Scale does not matter: 0,0,5 gives the z view and ' 3  0 0 ' the x view, so blanks may separate
// the numbers and surround the text.
TEST(View, AxisViewsShowTheExpectedAxesRightAndUp) {
  const struct {
    const char* text;
    Vec3 right, up;
  } kCases[] = {
      {"z", {1, 0, 0}, {0, 1, 0}},     {"-z", {-1, 0, 0}, {0, 1, 0}},      {"x", {0, 1, 0}, {0, 0, 1}},
      {"-x", {0, -1, 0}, {0, 0, 1}},   {"y", {-1, 0, 0}, {0, 0, 1}},       {"-y", {1, 0, 0}, {0, 0, 1}},
      {"0,0,5", {1, 0, 0}, {0, 1, 0}}, {" 3  0 0 ", {0, 1, 0}, {0, 0, 1}},
  };
  for (const auto& c : kCases) {
    View view;
    ASSERT_TRUE(parseView(c.text, view)) << c.text;
    expectNear(view.right, c.right, c.text);
    expectNear(view.up, c.up, c.text);
  }
  // A View left as constructed looks along z with x to the right and y up.
  View fallback;
  expectNear(fallback.right, {1, 0, 0}, "default");
  expectNear(fallback.up, {0, 1, 0}, "default");
  expectNear(fallback.toward, {0, 0, 1}, "default");
}

// Any direction gives a right-handed square frame whose toward is the direction.
TEST(View, EveryDirectionGivesARightHandedSquareFrame) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
  for (int i = 0; i < 1000; ++i) {
    const Vec3 d{coordinate(random), coordinate(random), coordinate(random)};
    View view;
    ASSERT_TRUE(viewFrom(d, view));
    const float length = std::sqrt(dot(d, d));
    // toward is the direction scaled to length 1.
    expectNear(view.toward, {d[0] / length, d[1] / length, d[2] / length}, "toward");
    EXPECT_NEAR(dot(view.right, view.right), 1.0f, 1e-5f);
    EXPECT_NEAR(dot(view.up, view.up), 1.0f, 1e-5f);
    EXPECT_NEAR(dot(view.right, view.up), 0.0f, 1e-5f);
    EXPECT_NEAR(dot(view.up, view.toward), 0.0f, 1e-5f);
    // right x up = toward
    const Vec3 r = view.right, u = view.up;
    // The cross product right × up, written out, must equal toward, so the frame is never
    // mirrored.
    expectNear({r[1] * u[2] - r[2] * u[1], r[2] * u[0] - r[0] * u[2], r[0] * u[1] - r[1] * u[0]}, view.toward,
               "handedness");
  }
}

TEST(View, RejectsZeroAndMalformedDirections) {
  // Rejected are an empty text, an unknown or capital letter, a sign before a letter, the zero
  // vector, two or four numbers, a non-number or empty field, and 1e10 and nan as components.
  for (const char* text :
       {"", "w", "+x", "X", "0,0,0", "1,1", "1,1,1,1", "1,a,1", "1,,1", "1e10,0,0", "nan,0,0"}) {
    View view;
    EXPECT_FALSE(parseView(text, view)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace quorvel
