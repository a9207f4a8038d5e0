#include "formats/movie_file.hpp"

namespace quorvel {

void MovieFile::appendBlocks(std::string& out, const FrameBlocks& blocks) {
  appendCoordinateBlock(out, shown(blocks.coordinates));
  if (blocks.corners != nullptr) {
    const std::span<const Vec3> corners = shown(*blocks.corners);
    appendCornerBlock(out, std::span<const Vec3, 8>(corners.data(), 8));
  }
  if (!blocks.surface.empty()) appendCoordinateBlock(out, shown(blocks.surface));
}

std::span<const Vec3> MovieFile::shown(std::span<const Vec3> points) {
  if (unit_ == LengthUnit::Bohr) return points;
  scratch_.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) scratch_[i] = inUnit(unit_, points[i]);
  return scratch_;
}

}  // namespace quorvel
