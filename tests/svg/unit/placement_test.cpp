#include "svg/placement.hpp"

#include <gtest/gtest.h>

namespace quorvel::svg {
namespace {

TEST(Placement, FitsTheExtentInsideTheMarginCentredOnTheCanvas) {
  const struct {
    float left, right, bottom, top;
    int width, height;
    float scale;  // the narrower direction decides
  } kCases[] = {
      {-10, 10, -5, 5, 800, 600, 37.6f},  // (800 - 48) / 20 = 37.6 against (600 - 48) / 10 = 55.2
      {0, 2, 0, 10, 800, 600, 55.2f},     // (600 - 48) / 10
      {-1, 1, 3, 3, 400, 400, 184.0f},    // no height: the width decides, (400 - 32) / 2
  };
  for (const auto& c : kCases) {
    Extent extent;
    extent.add(c.left, c.bottom, 0.0f);
    extent.add(c.right, c.top, 0.0f);
    const Placement p = place(extent, c.width, c.height);
    EXPECT_NEAR(p.scale, c.scale, 1e-3f);
    // Centred, with y growing downwards.
    EXPECT_NEAR(p.x(c.left) + p.x(c.right), static_cast<float>(c.width), 1e-3f);
    EXPECT_NEAR(p.y(c.bottom) + p.y(c.top), static_cast<float>(c.height), 1e-3f);
    EXPECT_GT(p.y(c.bottom), p.y(c.top) - 1e-3f);
  }
}

TEST(Placement, PadsAndDegenerateExtents) {
  Extent extent;
  EXPECT_TRUE(extent.empty());
  Placement empty = place(extent, 800, 600);
  EXPECT_EQ(empty.scale, 1.0f);
  EXPECT_EQ(empty.x(0.0f), 400.0f);
  // One atom of radius 2 at (5, 5): it fills the height inside the margin.
  extent.add(5.0f, 5.0f, 2.0f);
  EXPECT_EQ(extent.left(), 3.0f);
  EXPECT_EQ(extent.top(), 7.0f);
  const Placement one = place(extent, 800, 600);
  EXPECT_NEAR(one.scale, 138.0f, 1e-3f);
  EXPECT_EQ(one.x(5.0f), 400.0f);
  // A point: no size to fit, so the scale stops at its largest.
  Extent point;
  point.add(1.0f, 1.0f, 0.0f);
  EXPECT_EQ(place(point, 800, 600).scale, 1e6f);
}

}  // namespace
}  // namespace quorvel::svg
