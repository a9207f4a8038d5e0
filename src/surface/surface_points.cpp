/*
 * Writes a solvation surface block as coloured scene points and marks the run as having seen a
 * surface. With six-value blocks each segment's density is averaged over its neighbours, only
 * segments strictly inside cosmobox are drawn, and points are numbered among those drawn.
 * Otherwise every segment is drawn, numbered from one, its colour class taken from its scaled
 * density.
 */
#include "surface/surface_points.hpp"


#include "surface/charge_average.hpp"
#include "surface/colour_class.hpp"
#include "surface/surface_constants.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Strictly inside cosmobox: a segment on a bound is not drawn.
bool insideBox(const RunOptions& opt, const Vec3& p) {
  const auto& b = opt.cosmobox;
  return b[4] < p[2] && p[2] < b[5] && b[2] < p[1] && p[1] < b[3] && b[0] < p[0] && p[0] < b[1];
}

void writeAveragedPoints(Run& run, const SegmentBlock& block) {
  run.out.writeFree({"shows averaged cosmo charges"});
  ChargeAverager averager(block.segments);
  std::int32_t point = 0;
  for (std::size_t i = 0; i < block.segments.size(); ++i) {
    const Vec3& p = block.segments[i].position;
    if (!insideBox(run.opt(), p)) continue;
    // The averager is indexed by the segment's place in the whole block, not by its point number,
    // which skips the segments outside the box.
    const float density = averager.average(static_cast<std::int32_t>(i));
    ++point;
    const float scaled = density / kAveragedClassStep;
    run.scene.writeSurfacePoint(colourClass(scaled + kNeutralClass), p, point, density, scaled);
  }
}

void writePlainPoints(Run& run, const SegmentBlock& block) {
  std::int32_t point = 0;
  for (const Segment& s : block.segments) {
    ++point;
    const float position = (kPlainClassFactor * s.density) / kPlainClassStep + kNeutralClass;
    run.scene.writeSurfacePointPlain(colourClass(position), s.position, point);
  }
}

}  // namespace

void writeSurfacePoints(Run& run, const SegmentBlock& block) {
  if (block.sixValue) {
    writeAveragedPoints(run, block);
  } else {
    writePlainPoints(run, block);
  }
  // Set in both branches, even when no point lay inside the box.
  run.cosmoseen = true;
}

}  // namespace quorvel
