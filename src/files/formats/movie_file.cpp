#include "formats/movie_file.hpp"

#include <span>

namespace quorvel {

namespace {

// The block of a frame that a record's point goes to; none for records
// that do not move.
enum class Block : std::uint8_t { None, Coordinates, Corners, Surface };

Block blockOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::StructureAtom:
    case RecordKind::BondImage:
    case RecordKind::FaceCopy:
      return Block::Coordinates;
    case RecordKind::CellCorner:
      return Block::Corners;
    case RecordKind::SurfacePoint:
    case RecordKind::PlainSurfacePoint:
      return Block::Surface;
    default:
      return Block::None;
  }
}

// Writes the first `filled` points of `points` as a block of its kind.
void appendBlock(std::string& out, Block block, const std::vector<Vec3>& points, std::size_t& filled) {
  if (filled == 0) return;
  const std::span<const Vec3> gathered(points.data(), filled);
  if (block == Block::Corners) {
    appendCornerBlock(out, gathered);
  } else {
    appendCoordinateBlock(out, gathered);
  }
  filled = 0;
}

}  // namespace

void appendMovingPoints(std::string& out, const SceneModel& scene, LengthUnit unit,
                        std::vector<Vec3>& scratch) {
  // The scratch keeps its size from frame to frame; `filled` counts the
  // points of the block being gathered.
  std::size_t filled = 0;
  Block current = Block::None;
  for (const RecordRun& run : scene.order()) {
    const Block block = blockOf(run.kind);
    if (block == Block::None) continue;
    if (block != current) {
      appendBlock(out, current, scratch, filled);
      current = block;
    }
    scene.withRecordsOf(run, [&](const auto& all) {
      if constexpr (requires { all[0].position; }) {
        if (scratch.size() < filled + run.count) scratch.resize(filled + run.count);
        Vec3* points = scratch.data() + filled;
        filled += run.count;
        const auto* records = all.data() + run.first;
        if (unit == LengthUnit::Bohr) {
          for (std::uint32_t i = 0; i < run.count; ++i) points[i] = records[i].position;
        } else {
          for (std::uint32_t i = 0; i < run.count; ++i) points[i] = inUnit(unit, records[i].position);
        }
      }
    });
  }
  appendBlock(out, current, scratch, filled);
}

}  // namespace quorvel
