#pragma once
#include <string_view>

#include "lattice/vec3.hpp"

namespace quorvel {

// The product of `a` with the point at `p` (x, y, z), as dot() forms it.
inline float dot(const Vec3& a, const float* p) { return a[0] * p[0] + a[1] * p[1] + a[2] * p[2]; }

// An orthographic view: `toward` points from the scene to the viewer,
// `right` and `up` span the picture. A point's picture coordinates are its
// products with `right` and `up`; its product with `toward` is its depth
// (larger is nearer).
struct View {
  Vec3 right{1.0f, 0.0f, 0.0f};
  Vec3 up{0.0f, 1.0f, 0.0f};
  Vec3 toward{0.0f, 0.0f, 1.0f};
};

// The view from the side `direction` points to. The picture's up is the z
// axis, turned square to the line of sight; when the line of sight lies
// closest to the z axis, the y axis instead. So "z" (the default) shows x to
// the right and y up, and "x" shows y to the right and z up.
// False for a zero direction.
bool viewFrom(const Vec3& direction, View& view);

// Reads "x", "y", "z", "-x", "-y", "-z" or three numbers separated by
// commas or blanks ("1,1,1").
bool parseView(std::string_view text, View& view);

}  // namespace quorvel
