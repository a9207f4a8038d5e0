#include "geometry/default_view.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace quorvel {
namespace {

void expectNear(const Vec3& actual, const Vec3& expected, const std::string& what, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual[0], expected[0], tolerance) << what;
  EXPECT_NEAR(actual[1], expected[1], tolerance) << what;
  EXPECT_NEAR(actual[2], expected[2], tolerance) << what;
}

// A square, right-handed frame: the picture is never a mirror image.
void expectRotation(const View& view, const std::string& what) {
  for (const Vec3* axis : {&view.right, &view.up, &view.toward})
    EXPECT_NEAR(dot(*axis, *axis), 1.0f, 1e-5f) << what;
  EXPECT_NEAR(dot(view.right, view.up), 0.0f, 1e-5f) << what;
  EXPECT_NEAR(dot(view.up, view.toward), 0.0f, 1e-5f) << what;
  expectNear(cross(view.right, view.up), view.toward, what + ": right x up = toward");
}

// A scene of one drawn species "C" at `points`, and `corners` as cell-box corner balls.
Scene sceneOf(const std::vector<Vec3>& points, const std::vector<Vec3>& corners = {}) {
  Scene scene;
  scene.species = {{"C", true, 0.5f, {0.5f, 0.5f, 0.5f}}, {"A1", true, 0.05f, {1.0f, 0.0f, 0.0f}}};
  for (const Vec3& p : points) {
    scene.atomSpecies.push_back(0);
    scene.atomKinds.push_back(AtomKind::kAtom);
    scene.atomPositions.insert(scene.atomPositions.end(), p.begin(), p.end());
  }
  for (const Vec3& p : corners) {
    scene.atomSpecies.push_back(1);
    scene.atomKinds.push_back(AtomKind::kCellCorner);
    scene.atomPositions.insert(scene.atomPositions.end(), p.begin(), p.end());
  }
  return scene;
}

std::vector<Vec3> boxCorners(float a, float b, float c) {
  std::vector<Vec3> corners;
  for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? a : 0.0f, i & 2 ? b : 0.0f, i & 4 ? c : 0.0f});
  return corners;
}

// Points spread 3, 2 and 1 along a turned frame: the widest spread lies
// across, the smallest along the line of sight, whatever the turn, and the
// signs follow the rule (largest component of right and toward positive).
TEST(DefaultView, PrincipalAxesOfAnyTurnedShape) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
  for (int trial = 0; trial < 200; ++trial) {
    View frame;
    ASSERT_TRUE(viewFrom({coordinate(random), coordinate(random), coordinate(random)}, frame));
    std::vector<Vec3> points;
    for (const float s : {-1.0f, 1.0f}) {
      points.push_back(scaled(3.0f * s, frame.right));
      points.push_back(scaled(2.0f * s, frame.up));
      points.push_back(scaled(1.0f * s, frame.toward));
    }
    const std::string what = "trial " + std::to_string(trial);
    const View view = defaultView(sceneOf(points));
    expectRotation(view, what);
    EXPECT_NEAR(std::fabs(dot(view.right, frame.right)), 1.0f, 1e-4f) << what;
    EXPECT_NEAR(std::fabs(dot(view.toward, frame.toward)), 1.0f, 1e-4f) << what;
    for (const Vec3* axis : {&view.right, &view.toward}) {
      const Vec3& v = *axis;
      const float largest = std::fmax(std::fabs(v[0]), std::fmax(std::fabs(v[1]), std::fabs(v[2])));
      EXPECT_TRUE(v[0] == largest || v[1] == largest || v[2] == largest) << what;
    }
    // The same shape moved elsewhere, or listed in another order, is seen alike.
    std::vector<Vec3> moved;
    for (auto it = points.rbegin(); it != points.rend(); ++it)
      moved.push_back(plus(*it, {5.0f, -7.0f, 2.0f}));
    const View again = defaultView(sceneOf(moved));
    expectNear(again.right, view.right, what + ": moved", 1e-4f);
    expectNear(again.toward, view.toward, what + ": moved", 1e-4f);
  }
}

// Water face-on; equal spreads leave the axes to the coordinate axes.
TEST(DefaultView, KnownShapesAndEqualSpreads) {
  const struct {
    const char* what;
    std::vector<Vec3> points;
    Vec3 right, up, toward;
  } kCases[] = {
      // The README's water lies in the y-z plane: seen from +x, H-H across, O on top.
      {"water",
       {{0, 0, 0.116f}, {0, 0.757f, -0.471f}, {0, -0.757f, -0.471f}},
       {0, 1, 0},
       {0, 0, 1},
       {1, 0, 0}},
      {"no atom", {}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"one atom", {{4, 5, 6}}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"a regular octahedron",
       {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
       {1, 0, 0},
       {0, 1, 0},
       {0, 0, 1}},
      {"a rod along x", {{-1, 2, 3}, {1, 2, 3}}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"a rod along z", {{0, 0, -1}, {0, 0, 1}}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      // Within 2%: 1 against 0.995 is a square, seen along z as --view z shows it.
      {"a flat square in x-y",
       {{1, 0, 0}, {-1, 0, 0}, {0, 0.995f, 0}, {0, -0.995f, 0}},
       {1, 0, 0},
       {0, 1, 0},
       {0, 0, 1}},
      {"a flat square in y-z",
       {{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
       {0, 1, 0},
       {0, 0, 1},
       {1, 0, 0}},
  };
  for (const auto& c : kCases) {
    const View view = defaultView(sceneOf(c.points));
    expectNear(view.right, c.right, std::string(c.what) + ": right");
    expectNear(view.up, c.up, std::string(c.what) + ": up");
    expectNear(view.toward, c.toward, std::string(c.what) + ": toward");
  }
}

// A cell box decides, not the atoms in it, and is turned 20 degrees about up
// and 15 about right: a cube is seen off its axes, not edge-on.
TEST(DefaultView, ACellBoxIsSeenTurnedOffItsAxes) {
  const float c20 = std::cos(20.0f * 3.14159265f / 180.0f), s20 = std::sin(20.0f * 3.14159265f / 180.0f);
  const float c15 = std::cos(15.0f * 3.14159265f / 180.0f), s15 = std::sin(15.0f * 3.14159265f / 180.0f);
  const Vec3 cubeToward{s20 * c15, s15, c20 * c15};
  const View cube = defaultView(sceneOf({{0, 0, 0}, {9, 0.1f, 0}}, boxCorners(5, 5, 5)));
  expectRotation(cube, "cube");
  expectNear(cube.toward, cubeToward, "cube");
  expectNear(cube.right, {c20, 0, -s20}, "cube");

  // The same box drawn as line records.
  Scene lines = sceneOf({{1, 1, 1}});
  const std::vector<Vec3> corners = boxCorners(5, 5, 5);
  for (int i = 0; i < 8; ++i) {
    for (int bit = 1; bit < 8; bit <<= 1) {
      if (i & bit) continue;
      const Vec3 &p = corners[static_cast<std::size_t>(i)], &q = corners[static_cast<std::size_t>(i | bit)];
      lines.lines.insert(lines.lines.end(), {p[0], p[1], p[2], q[0], q[1], q[2]});
    }
  }
  expectNear(defaultView(lines).toward, cubeToward, "lines");

  // A slab's box, flat in z, is seen from above; a box long in y has y across.
  expectNear(defaultView(sceneOf({}, boxCorners(6, 6, 1))).toward, cubeToward, "slab");
  const View tall = defaultView(sceneOf({}, boxCorners(2, 8, 3)));
  expectRotation(tall, "long in y");
  EXPECT_NEAR(tall.right[1], c20, 1e-5f);
}

// Coordinates near the end of the float range do not overflow: the view is
// the one of the same shape at an ordinary size.
TEST(DefaultView, HugeCoordinatesGiveTheViewOfTheSameShape) {
  const View huge = defaultView(sceneOf({{-3e38f, 0, 0}, {3e38f, 1e38f, 0}, {0, 0, 1e37f}}));
  const View small = defaultView(sceneOf({{-3, 0, 0}, {3, 1, 0}, {0, 0, 0.1f}}));
  expectRotation(huge, "huge");
  expectNear(huge.right, small.right, "huge", 1e-4f);
  expectNear(huge.toward, small.toward, "huge", 1e-4f);
}

}  // namespace
}  // namespace quorvel
