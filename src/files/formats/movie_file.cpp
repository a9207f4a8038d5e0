#include "formats/movie_file.hpp"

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

void appendBlock(std::string& out, Block block, std::vector<Vec3>& points) {
  if (points.empty()) return;
  if (block == Block::Corners) {
    appendCornerBlock(out, points);
  } else {
    appendCoordinateBlock(out, points);
  }
  points.clear();
}

}  // namespace

void appendMovingPoints(std::string& out, const SceneModel& scene, LengthUnit unit,
                        std::vector<Vec3>& scratch) {
  scratch.clear();
  Block current = Block::None;
  for (const RecordRun& run : scene.order()) {
    const Block block = blockOf(run.kind);
    if (block == Block::None) continue;
    if (block != current) {
      appendBlock(out, current, scratch);
      current = block;
    }
    scene.withRecordsOf(run, [&](const auto& all) {
      if constexpr (requires { all[0].position; }) {
        for (std::uint32_t i = run.first; i < run.first + run.count; ++i) {
          scratch.push_back(inUnit(unit, all[i].position));
        }
      }
    });
  }
  appendBlock(out, current, scratch);
}

}  // namespace quorvel
