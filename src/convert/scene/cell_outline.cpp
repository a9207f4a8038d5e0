// The cell drawn as a box: twelve line records, or eight corner pseudo-atoms
// joined by twelve pseudo-bonds. For a slab the box is cut along the third
// cell vector to the occupied layer.
#include <array>
#include <cstdint>

#include "scene/phases.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

constexpr float kCornerRadius = 0.05f;
constexpr float kCornerStickLongest = 500.0f;
constexpr Colour kRed{1.0f, 0.0f, 0.0f};
constexpr Colour kGreen{0.0f, 1.0f, 0.0f};
constexpr Colour kMagenta{1.0f, 0.0f, 1.0f};

// 0.5 (u + w) and 0.5 (u - w).
Vec3 halfSum(const Vec3& u, const Vec3& w) { return scaled(0.5f, plus(u, w)); }
Vec3 halfDifference(const Vec3& u, const Vec3& w) { return scaled(0.5f, minus(u, w)); }

// Atoms written as read stand where the calculation put them, often at
// fractions from 0 to 1: along each cell vector the box takes the unit
// window, -1/2 to 1/2 or 0 to 1, that holds more of them, the first on a
// tie. Folded atoms (a completion mode, "$unwrap") keep the box centred.
constexpr float kWindowSlack = 1.0e-4f;  // an atom on a face counts as inside

Vec3 boxCentreFor(const Run& run) {
  const RunOptions& opt = run.opt();
  if (opt.allbonds || opt.allface || opt.unwrap) return {};
  std::array<std::int64_t, 3> centred{};
  std::array<std::int64_t, 3> fromZero{};
  for (const Vec3& position : run.scene.atoms().positions()) {
    const Vec3 f = toFractional(position, run.header.xtal.recvec);
    for (std::size_t k = 0; k < 3; ++k) {
      if (f[k] >= -0.5f - kWindowSlack && f[k] <= 0.5f + kWindowSlack) ++centred[k];
      if (f[k] >= -kWindowSlack && f[k] <= 1.0f + kWindowSlack) ++fromZero[k];
    }
  }
  Vec3 centre{};
  for (std::size_t k = 0; k < 3; ++k) {
    if (fromZero[k] > centred[k]) centre[k] = 0.5f;
  }
  return centre;
}

// Twelve line records: the four edges along each cell direction.
void writeEdgeLines(Run& run, const Vec3& v1, const Vec3& v2, const Vec3 (&end)[2]) {
  auto line = [&run](Vec3 from, Vec3 to) {
    std::array<Vec3, 2> ends{from, to};
    centreBox(ends, run.header.xtal.cellvec, run.scene.boxCentre);
    run.scene.add(Line{ends[0], ends[1]});
  };
  auto endOf = [&end](float sign) -> const Vec3& { return sign < 0.0f ? end[0] : end[1]; };
  for (const float m : {-1.0f, 1.0f}) {
    for (const float l : {-1.0f, 1.0f}) {
      const Vec3 side = plus(scaled(m, v1), scaled(l, v2));
      line(halfSum(side, end[0]), halfSum(side, end[1]));
      const Vec3 along2 = plus(scaled(m, v1), endOf(l));
      line(halfDifference(along2, v2), halfSum(along2, v2));
      const Vec3 along1 = plus(scaled(m, v2), endOf(l));
      line(halfDifference(along1, v1), halfSum(along1, v1));
    }
  }
}

// Eight corner pseudo-atoms with their species, and a stick from each A
// corner to the B corners of the other three pairs.
void writeCornerBox(Run& run, const std::array<Vec3, 8>& corners) {
  SceneModel& scene = run.scene;
  for (std::size_t pair = 0; pair < 4; ++pair) {
    const auto n = static_cast<std::int32_t>(pair + 1);
    scene.add(CellCorner{'A', n, corners[2 * pair]});
    scene.add(CellCorner{'B', n, corners[2 * pair + 1]});
  }
  scene.addEmpty();
  for (std::int32_t k = 1; k <= 4; ++k) {
    scene.add(CornerSpecies{'A', k, kCornerRadius, kRed});
    scene.add(CornerSpecies{'B', k, kCornerRadius, kGreen});
  }
  scene.addEmpty();
  for (std::int32_t k = 1; k <= 4; ++k) {
    for (std::int32_t m = 1; m <= 4; ++m) {
      if (m != k) {
        scene.add(CornerBond{.n = k,
                             .m = m,
                             .minimum = 0.0f,
                             .maximum = kCornerStickLongest,
                             .radius = kCornerRadius,
                             .ballRadius = kCornerRadius,
                             .colour = kMagenta});
      }
    }
  }
}

}  // namespace

Flow writeCellOutline(Run& run) {
  const Vec3& v1 = run.header.xtal.cellvec[0];
  const Vec3& v2 = run.header.xtal.cellvec[1];
  const Vec3& v3 = run.header.xtal.cellvec[2];

  // Extent along V3 as multiples of V3 from the centre: the layer the written
  // atoms occupy for a slab (its fractional bounds doubled, because the box
  // positions are halved), else the full cell. Without atoms there is no
  // layer to cut to. The movie draws every new cell with the same ends.
  float& lower = run.scene.boxEnds[0];
  float& upper = run.scene.boxEnds[1];
  if (run.opt().slab && run.nat() > 0) {
    static constexpr Layout kSlabLine("(a,3f10.3)");
    const float low = run.atoms.writtenMin3;
    const float high = run.atoms.writtenMax3;
    run.out.write(kSlabLine, {"ck_slab", low, high, vecnorm(v3)});
    upper = high * 2.0f;
    lower = low * 2.0f;
  }
  run.scene.boxCentre = boxCentreFor(run);

  if (run.opt().dolines) {
    // end[0] = E(-1), end[1] = E(+1).
    const Vec3 end[2] = {scaled(lower, v3), scaled(upper, v3)};
    writeEdgeLines(run, v1, v2, end);
    run.scene.addEmpty();
    return Flow::Continue;
  }
  run.scene.addEmpty();
  writeCornerBox(run, drawnCellBox(run.header.xtal.cellvec, run.scene.boxEnds, run.scene.boxCentre));
  return Flow::Continue;
}

}  // namespace quorvel
