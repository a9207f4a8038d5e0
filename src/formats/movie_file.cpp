/*
 * Writes a frame's moving points from a SceneModel. Runs are walked in the scene's order, and runs
 * of kinds without a position are skipped. Consecutive points bound for the same block are
 * gathered in the caller's scratch vector. They go out as one corner or coordinate block when the
 * block kind changes or the walk ends.
 */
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

template <class Record>
void gather(const std::vector<Record>& records, const RecordRun& run, LengthUnit unit,
            std::vector<Vec3>& points) {
  for (std::uint32_t i = run.first; i < run.first + run.count; ++i) {
    points.push_back(inUnit(unit, records[i].position));
  }
}

// Nothing is written for an empty list, so the first switch away from Block::None emits no block.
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
  // Emptied first so that points left from an earlier call never join this frame.
  scratch.clear();
  Block current = Block::None;
  for (const RecordRun& run : scene.order()) {
    const Block block = blockOf(run.kind);
    if (block == Block::None) continue;
    // A skipped kind does not end a block: atoms(3), a line, atoms(1), corners(8) give one
    // coordinate block of 4 points, then one corner block of 8.
    if (block != current) {
      appendBlock(out, current, scratch);
      current = block;
    }
    switch (run.kind) {
      case RecordKind::StructureAtom:
        gather(scene.atoms(), run, unit, scratch);
        break;
      case RecordKind::BondImage:
        gather(scene.bondImages(), run, unit, scratch);
        break;
      case RecordKind::FaceCopy:
        gather(scene.faceCopies(), run, unit, scratch);
        break;
      case RecordKind::CellCorner:
        gather(scene.corners(), run, unit, scratch);
        break;
      case RecordKind::SurfacePoint:
        gather(scene.surfacePoints(), run, unit, scratch);
        break;
      case RecordKind::PlainSurfacePoint:
        gather(scene.plainSurfacePoints(), run, unit, scratch);
        break;
      default:
        break;
    }
  }
  appendBlock(out, current, scratch);
}

}  // namespace quorvel
