#pragma once
// The blocks of a movie frame in the unit the scene shows lengths in: the
// positions stay in bohr and are multiplied by the scene's unit factor
// ($doangs, $dopm) only as the frame is written.
#include <array>
#include <span>
#include <vector>

#include "run/run.hpp"

namespace quorvel {

class ShownBlocks {
 public:
  // Takes the unit and the drawn surface points of `run`.
  explicit ShownBlocks(const Run& run);

  // The frame's blocks: `coordinates` (atoms, then images) and `corners`
  // (null without a drawn box), then the surface points, all in the scene's
  // unit. The spans stay valid until the next call.
  FrameBlocks of(std::span<const Vec3> coordinates, const std::array<Vec3, 8>* corners);

 private:
  const KeywordOptions& units_;
  bool converts_;  // a unit other than bohr
  std::vector<Vec3> coordinates_;
  std::array<Vec3, 8> corners_{};
  std::vector<Vec3> surface_;  // the surface points, converted once: they never move
  std::span<const Vec3> surfaceShown_;
};

}  // namespace quorvel
