/*
 * Gives the movie writer each frame's coordinates, corners and surface points in the scene's
 * length unit. The surface points never move, so they are converted once in the constructor. Each
 * call to of() converts one frame into reused buffers. When the unit is bohr, the spans handed in
 * are passed through unchanged.
 */
#include "movie/shown_blocks.hpp"

namespace quorvel {

// units_ refers to the run's options, so a ShownBlocks must not outlive run.
ShownBlocks::ShownBlocks(const Run& run) : units_(run.opt()), converts_(units_.doangs || units_.dopm) {
  if (!converts_) {
    // Without a conversion, the span points straight at the run's own surface points and nothing
    // is copied.
    surfaceShown_ = run.surfacePoints;
    return;
  }
  surface_.reserve(run.surfacePoints.size());
  for (const Vec3& p : run.surfacePoints) surface_.push_back(units_.shownPosition(p));
  // surface_ is filled completely before the span is taken and is never resized after, so the span
  // stays valid.
  surfaceShown_ = surface_;
}

FrameBlocks ShownBlocks::of(std::span<const Vec3> coordinates, const std::array<Vec3, 8>* corners) {
  if (!converts_) return FrameBlocks{coordinates, corners, surfaceShown_};
  // The buffers are reused from frame to frame, which is why an earlier frame's spans end with the
  // next call.
  coordinates_.resize(coordinates.size());
  for (std::size_t i = 0; i < coordinates.size(); ++i) coordinates_[i] = units_.shownPosition(coordinates[i]);
  const std::array<Vec3, 8>* shownCorners = nullptr;
  if (corners != nullptr) {
    for (std::size_t i = 0; i < corners_.size(); ++i) corners_[i] = units_.shownPosition((*corners)[i]);
    shownCorners = &corners_;
  }
  return FrameBlocks{coordinates_, shownCorners, surfaceShown_};
}

}  // namespace quorvel
