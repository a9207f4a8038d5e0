#pragma once
// Three-component vectors of float and the steps taken on them. Each helper
// performs exactly the float operations its comment shows, in that order, so
// that replacing a hand-written loop by it leaves every result bit for bit.
#include <array>
#include <cmath>

namespace quorvel {

using Vec3 = std::array<float, 3>;

// u + v, component by component.
constexpr Vec3 plus(const Vec3& u, const Vec3& v) { return {u[0] + v[0], u[1] + v[1], u[2] + v[2]}; }
// u - v, component by component.
constexpr Vec3 minus(const Vec3& u, const Vec3& v) { return {u[0] - v[0], u[1] - v[1], u[2] - v[2]}; }
// f * v, component by component.
constexpr Vec3 scaled(float f, const Vec3& v) { return {f * v[0], f * v[1], f * v[2]}; }
constexpr Vec3 negated(const Vec3& v) { return {-v[0], -v[1], -v[2]}; }
// v / f, component by component (a division each, not a product with 1 / f).
constexpr Vec3 divided(const Vec3& v, float f) { return {v[0] / f, v[1] / f, v[2] / f}; }

// (u0 v0 + u1 v1) + u2 v2.
constexpr float dot(const Vec3& u, const Vec3& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }
// ((0 + u0 v0) + u1 v1) + u2 v2: the sum of a loop that starts from zero. It
// differs from dot() only where the first product is -0, and the sign of a
// zero shows in the report ("-0.000"), so each caller keeps its own form.
constexpr float dotFromZero(const Vec3& u, const Vec3& v) {
  return ((0.0f + u[0] * v[0]) + u[1] * v[1]) + u[2] * v[2];
}
// (u1 v2 - u2 v1, u2 v0 - u0 v2, u0 v1 - u1 v0).
constexpr Vec3 cross(const Vec3& u, const Vec3& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}
// sqrt(dot(v, v)).
inline float vecnorm(const Vec3& v) { return std::sqrt(dot(v, v)); }

}  // namespace quorvel
