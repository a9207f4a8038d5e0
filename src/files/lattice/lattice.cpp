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
  for (std::size_t i = 0; i < 3; ++i) {
    const float f = dotFromZero(point, xtal.recvec[i]);
    // The offset puts points on a face onto the upper face of the home cell.
    fractional[i] = f - nearestInteger(f - 0.000001f);
  }
  point = fromFractional(fractional, xtal.cellvec);
}

}  // namespace

void recip(const Cell& cell, Cell& rec, float& volume) {
  for (std::size_t i = 0; i < 3; ++i) rec[i] = cross(cell[(i + 1) % 3], cell[(i + 2) % 3]);
  // Signed triple product: dividing by it keeps the dual-basis relation for
  // left-handed cells as well.
  const float signedVolume = dot(cell[0], rec[0]);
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

CellParameters abc(const Cell& cell, float factor, float volume) {
  CellParameters p;
  p.a = vecnorm(cell[0]) * factor;
  p.b = vecnorm(cell[1]) * factor;
  p.c = vecnorm(cell[2]) * factor;
  p.volume = (factor * factor * factor) * volume;
  p.alpha = angle(cell[1], cell[2]);
  p.beta = angle(cell[2], cell[0]);
  p.gamma = angle(cell[0], cell[1]);
  return p;
}

float angle(const Vec3& u, const Vec3& v) {
  const float cosine = dot(u, v) / std::sqrt(dot(u, u) * dot(v, v));
  // Only the arccosine is taken in double. A zero vector gives 0/0 = NaN,
  // which counts as parallel; rounding beyond +-1 is clipped.
  double c = static_cast<double>(cosine);
  if (c > 1.0 || std::isnan(c)) c = 1.0;
  if (c < -1.0) c = -1.0;
  return static_cast<float>(std::acos(c) * 57.2957763671875);
}

Vec3 toFractional(const Vec3& point, const Cell& recvec) {
  return {dotFromZero(point, recvec[0]), dotFromZero(point, recvec[1]), dotFromZero(point, recvec[2])};
}

Vec3 fromFractional(const Vec3& f, const Cell& cellvec) {
  Vec3 point;
  for (std::size_t c = 0; c < 3; ++c) {
    point[c] = ((0.0f + f[0] * cellvec[0][c]) + f[1] * cellvec[1][c]) + f[2] * cellvec[2][c];
  }
  return point;
}

std::array<Vec3, 8> cellBoxCorners(const Vec3& v1, const Vec3& v2, const Vec3& lowerEnd,
                                   const Vec3& upperEnd) {
  auto end = [&](float sign) -> const Vec3& { return sign < 0.0f ? lowerEnd : upperEnd; };
  std::array<Vec3, 8> corners;
  std::size_t n = 0;
  for (const float m : {-1.0f, 1.0f}) {
    for (const float l : {-1.0f, 1.0f}) {
      const float h = -(m * l);
      const Vec3 side = plus(scaled(m, v1), scaled(l, v2));
      corners[n++] = scaled(0.5f, plus(side, end(h)));
      corners[n++] = negated(scaled(0.5f, minus(side, end(-h))));
    }
  }
  return corners;
}

void centreBox(std::span<Vec3> box, const Cell& cellvec, const Vec3& centre) {
  if (centre == Vec3{}) return;
  const Vec3 shift = fromFractional(centre, cellvec);
  for (Vec3& point : box) point = plus(point, shift);
}

std::array<Vec3, 8> drawnCellBox(const Cell& cellvec, const std::array<float, 2>& ends, const Vec3& centre) {
  std::array<Vec3, 8> box =
      cellBoxCorners(cellvec[0], cellvec[1], scaled(ends[0], cellvec[2]), scaled(ends[1], cellvec[2]));
  centreBox(box, cellvec, centre);
  return box;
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
