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
  // A block that is one run of structure atoms in bohr (the atoms of a
  // molecule) is written from their positions as they stand; any other is
  // gathered first. The scratch keeps its size from frame to frame;
  // `filled` counts the points gathered for the block.
  std::size_t filled = 0;
  Block current = Block::None;
  const RecordRun* atomsAlone = nullptr;
  const auto gather = [&](const RecordRun& run) {
    scene.withRecordsOf(run, [&](const auto& all) {
      if constexpr (requires { all[0].position; }) {
        if (scratch.size() < filled + run.count) scratch.resize(filled + run.count);
        Vec3* points = scratch.data() + filled;
        filled += run.count;
        for (std::uint32_t i = 0; i < run.count; ++i) points[i] = inUnit(unit, all[run.first + i].position);
      }
    });
  };
  const auto finish = [&] {
    if (atomsAlone != nullptr) {
      appendCoordinateBlock(
          out,
          std::span<const Vec3>(scene.atoms().positions()).subspan(atomsAlone->first, atomsAlone->count));
      atomsAlone = nullptr;
    } else {
      appendBlock(out, current, scratch, filled);
    }
  };
  // Every frame has its coordinate block, empty for a scene without atoms.
  const auto coordinatesFirst = [&](Block next) {
    if (current == Block::None && next != Block::Coordinates) appendCoordinateBlock(out, {});
  };
  for (const RecordRun& run : scene.order()) {
    const Block block = blockOf(run.kind);
    if (block == Block::None) continue;
    if (block != current) {
      coordinatesFirst(block);
      if (current != Block::None) finish();
      current = block;
      if (run.kind == RecordKind::StructureAtom && unit == LengthUnit::Bohr) {
        atomsAlone = &run;
        continue;
      }
    } else if (atomsAlone != nullptr) {
      gather(*atomsAlone);
      atomsAlone = nullptr;
    }
    gather(run);
  }
  coordinatesFirst(Block::None);
  if (current != Block::None) finish();
}

}  // namespace quorvel
