// The cell drawn as a box: twelve line records, or eight corner pseudo-atoms
// joined by twelve pseudo-bonds. For a slab the box is cut along the third
// cell vector to the occupied layer.
#include <cmath>

#include "scene/phases.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

constexpr float kCornerRadius = 0.05f;
constexpr BondRecord kCornerStick{.minimum = 0.0f, .maximum = 500.0f, .radius = kCornerRadius};
constexpr Colour kRed{1.0f, 0.0f, 0.0f};
constexpr Colour kGreen{0.0f, 1.0f, 0.0f};
constexpr Colour kMagenta{1.0f, 0.0f, 1.0f};

// 0.5 times (u + w), component by component.
Vec3 halfSum(const Vec3& u, const Vec3& w) {
  return {0.5f * (u[0] + w[0]), 0.5f * (u[1] + w[1]), 0.5f * (u[2] + w[2])};
}
// 0.5 times (u - w).
Vec3 halfDifference(const Vec3& u, const Vec3& w) {
  return {0.5f * (u[0] - w[0]), 0.5f * (u[1] - w[1]), 0.5f * (u[2] - w[2])};
}
Vec3 scaled(float f, const Vec3& v) { return {f * v[0], f * v[1], f * v[2]}; }
Vec3 sum(const Vec3& u, const Vec3& w) { return {u[0] + w[0], u[1] + w[1], u[2] + w[2]}; }
Vec3 negated(const Vec3& v) { return {-v[0], -v[1], -v[2]}; }

}  // namespace

void writeCellOutline(Run& run) {
  if (run.xtal.ndim != 3) return;
  const Vec3& v1 = run.xtal.cellvec[0];
  const Vec3& v2 = run.xtal.cellvec[1];
  const Vec3& v3 = run.xtal.cellvec[2];
  run.cornerThird = v3;
  const float length3 = std::sqrt(v3[0] * v3[0] + v3[1] * v3[1] + v3[2] * v3[2]);

  // Extent along V3: the occupied layer for a slab (its fractional bounds
  // doubled, because the box positions are halved below), else the full cell.
  if (run.opt.slab) {
    static constexpr Layout kSlabLine("(a,3f10.3)");
    run.out.write(kSlabLine, {"ck_slab", run.fmin3, run.fmax3, length3});
    run.fmax3 = run.fmax3 * 2.0f;
    run.fmin3 = run.fmin3 * 2.0f;
  } else {
    run.fmax3 = 1.0f;
    run.fmin3 = -1.0f;
  }
  // end[0] = E(-1), end[1] = E(+1).
  const Vec3 end[2] = {scaled(run.fmin3, v3), scaled(run.fmax3, v3)};
  auto endOf = [&end](float sign) -> const Vec3& { return sign < 0.0f ? end[0] : end[1]; };

  if (run.opt.dolines) {
    for (float m : {-1.0f, 1.0f}) {
      for (float l : {-1.0f, 1.0f}) {
        const Vec3 side = sum(scaled(m, v1), scaled(l, v2));
        run.scene.writeLine(halfSum(side, end[0]), halfSum(side, end[1]));
        const Vec3 along2 = sum(scaled(m, v1), endOf(l));
        run.scene.writeLine(halfDifference(along2, v2), halfSum(along2, v2));
        const Vec3 along1 = sum(scaled(m, v2), endOf(l));
        run.scene.writeLine(halfDifference(along1, v1), halfSum(along1, v1));
      }
    }
    run.scene.writeEmpty();
    return;
  }

  run.scene.writeEmpty();
  std::int32_t n = 0;
  for (float m : {-1.0f, 1.0f}) {
    for (float l : {-1.0f, 1.0f}) {
      ++n;
      const float h = -(m * l);
      const Vec3 side = sum(scaled(m, v1), scaled(l, v2));
      const Vec3 a = halfSum(side, endOf(h));
      const Vec3 b = negated(halfDifference(side, endOf(-h)));
      run.scene.writeCornerAtom('A', n, a);
      run.scene.writeCornerAtom('B', n, b);
      run.cellcorner[static_cast<std::size_t>(2 * (n - 1))] = a;
      run.cellcorner[static_cast<std::size_t>(2 * (n - 1) + 1)] = b;
    }
  }
  run.scene.writeEmpty();
  for (std::int32_t k = 1; k <= 4; ++k) {
    run.scene.writeCornerSpec('A', k, kCornerRadius, kRed);
    run.scene.writeCornerSpec('B', k, kCornerRadius, kGreen);
  }
  run.scene.writeEmpty();
  for (std::int32_t k = 1; k <= 4; ++k) {
    for (std::int32_t m = 1; m <= 4; ++m) {
      if (m != k) run.scene.writeCornerBond(k, m, kCornerStick, kMagenta);
    }
  }
}

}  // namespace quorvel
