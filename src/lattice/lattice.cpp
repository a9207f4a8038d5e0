#include "lattice/lattice.hpp"

#include <cmath>
#include <cstdint>

namespace quorvel {

namespace {

// Nearest integer of x, halves away from zero, as a float. A non-finite x
// gives 0 so that the coordinate is left as it is; finite values of any size
// are rounded exactly (no conversion to an integer type, so nothing
// overflows). Adding +0 turns a rounded -0 into +0, as an integer would be.
float nearestInteger(float x) {
  if (!std::isfinite(x)) return 0.0f;
  // From 2^23 on every float is an integer. Below, the truncated value and
  // the remaining fraction are exact, and deciding on the fraction is what
  // std::round does, without the library call in the movie's inner loop.
  if (!(std::fabs(x) < 8388608.0f)) return x + 0.0f;
  const float whole = static_cast<float>(static_cast<std::int32_t>(x));
  const float fraction = x - whole;
  float nearest = whole;
  if (fraction >= 0.5f) nearest = whole + 1.0f;
  if (fraction <= -0.5f) nearest = whole - 1.0f;
  return nearest + 0.0f;
}

// Folds one point with the lattice's vectors; `fractional` receives the
// reduced fractional coordinates.
void fold(const Lattice& xtal, Vec3& point, Vec3& fractional) {
  for (int i = 0; i < 3; ++i) {
    float f = 0.0f;
    for (int k = 0; k < 3; ++k) f = f + point[k] * xtal.recvec[i][k];
    // The offset puts points on a face onto the upper face of the home cell.
    f = f - nearestInteger(f - 0.000001f);
    fractional[i] = f;
  }
  for (int c = 0; c < 3; ++c) {
    float x = 0.0f;
    for (int j = 0; j < 3; ++j) x = x + fractional[j] * xtal.cellvec[j][c];
    point[c] = x;
  }
}

}  // namespace

void recip(const Cell& cell, Cell& rec, float& volume) {
  for (int i = 0; i < 3; ++i) {
    const Vec3& a = cell[(i + 1) % 3];
    const Vec3& b = cell[(i + 2) % 3];
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      rec[i][j] = a[j1] * b[j2] - a[j2] * b[j1];
    }
  }
  // Signed triple product: dividing by it keeps the dual-basis relation for
  // left-handed cells as well.
  const float signedVolume = cell[0][0] * rec[0][0] + cell[0][1] * rec[0][1] + cell[0][2] * rec[0][2];
  for (Vec3& v : rec) {
    for (float& x : v) x = x / signedVolume;
  }
  volume = std::fabs(signedVolume);
}

bool cellIsUsable(const Lattice& xtal, float volume) {
  if (!std::isfinite(volume) || !(volume > 0.0f)) return false;
  for (const Vec3& v : xtal.recvec) {
    for (float x : v) {
      if (!std::isfinite(x)) return false;
    }
  }
  return true;
}

void abc(std::array<float, 7>& params, const Cell& cell, float factor, float volume) {
  params[0] = vecnorm(cell[0]) * factor;
  params[1] = vecnorm(cell[1]) * factor;
  params[2] = vecnorm(cell[2]) * factor;
  params[3] = (factor * factor * factor) * volume;
  params[4] = angle(cell[1], cell[2]);
  params[5] = angle(cell[2], cell[0]);
  params[6] = angle(cell[0], cell[1]);
}

float vecnorm(const Vec3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

float angle(const Vec3& u, const Vec3& v) {
  const float dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  const float uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
  const float vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  const float cosine = dot / std::sqrt(uu * vv);
  // Only the arccosine is taken in double. A zero vector gives 0/0 = NaN,
  // which counts as parallel; rounding beyond +-1 is clipped.
  double c = static_cast<double>(cosine);
  if (c > 1.0 || std::isnan(c)) c = 1.0;
  if (c < -1.0) c = -1.0;
  return static_cast<float>(std::acos(c) * 57.2957763671875);
}

void redresa(const Lattice& xtal, Vec3& point, Vec3& fractional) {
  if (xtal.ndim <= 0) return;
  fold(xtal, point, fractional);
}

void redresb(const Lattice& xtal, Vec3& point) {
  if (xtal.ndim <= 0) return;
  Vec3 fractional;
  fold(xtal, point, fractional);
}

}  // namespace quorvel
