#include "surface/surface_points.hpp"

#include <vector>

#include "process/parallel.hpp"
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
  // The averages of the drawn segments are computed on every processor
  // first, then written in segment order.
  std::vector<std::int32_t> drawn;
  for (std::size_t i = 0; i < block.segments.size(); ++i) {
    if (insideBox(run.opt(), block.segments[i].position)) drawn.push_back(static_cast<std::int32_t>(i));
  }
  const std::vector<float> densities = averager.averages(drawn, hardwareThreads());
  std::int32_t point = 0;
  for (const std::int32_t i : drawn) {
    const Vec3& p = block.segments[static_cast<std::size_t>(i)].position;
    const float density = densities[static_cast<std::size_t>(point)];
    ++point;
    const float scaled = density / kAveragedClassStep;
    run.scene.add(SurfacePoint{colourClass(scaled + kNeutralClass), p, point, density, scaled});
  }
}

void writePlainPoints(Run& run, const SegmentBlock& block) {
  std::int32_t point = 0;
  for (const Segment& s : block.segments) {
    ++point;
    const float position = (kPlainClassFactor * s.density) / kPlainClassStep + kNeutralClass;
    run.scene.add(PlainSurfacePoint{colourClass(position), s.position, point});
  }
}

}  // namespace

// Points are tested, averaged and appended to the scene in bohr (the scene is
// written in the unit of the run); the densities keep theirs (electrons per
// bohr squared). Every movie frame shows the points of the scene.
void writeSurfacePoints(Run& run, const SegmentBlock& block) {
  if (block.sixValue) {
    writeAveragedPoints(run, block);
  } else {
    writePlainPoints(run, block);
  }
}

}  // namespace quorvel
