#include "surface/surface_points.hpp"

#include <span>

#include "surface/charge_average.hpp"
#include "surface/colour_class.hpp"
#include "surface/surface_constants.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Strictly inside cosmobox: a segment on a bound is not drawn.
bool insideBox(const RunOptions& opt, float x, float y, float z) {
  const auto& b = opt.cosmobox;
  return b[4] < z && z < b[5] && b[2] < y && y < b[3] && b[0] < x && x < b[1];
}

void writeAveragedPoints(Run& run, const SegmentBlock& block) {
  run.out.writeFree({"shows averaged cosmo charges"});
  ChargeAverager averager(std::span<const float>(block.values), block.count);
  std::int32_t point = 0;
  for (std::int32_t i = 0; i < block.count; ++i) {
    const float* s = block.values.data() + static_cast<std::size_t>(i) * kSixValueStride;
    if (!insideBox(run.opt, s[0], s[1], s[2])) continue;
    const float density = averager.average(i);
    ++point;
    const float scaled = density / kAveragedClassStep;
    run.scene.writeSurfacePoint(colourClass(scaled + kNeutralClass), {s[0], s[1], s[2]}, point, density,
                                scaled);
  }
}

void writePlainPoints(Run& run, const SegmentBlock& block) {
  std::int32_t point = 0;
  for (std::int32_t i = 0; i < block.count; ++i) {
    const float* s = block.values.data() + static_cast<std::size_t>(i) * kFourValueStride;
    ++point;
    const float position = (kPlainClassFactor * s[3]) / kPlainClassStep + kNeutralClass;
    run.scene.writeSurfacePointPlain(colourClass(position), {s[0], s[1], s[2]}, point);
  }
}

}  // namespace

void writeSurfacePoints(Run& run, const SegmentBlock& block) {
  if (block.sixValue) {
    writeAveragedPoints(run, block);
  } else {
    writePlainPoints(run, block);
  }
  run.cosmoseen = true;
}

}  // namespace quorvel
