#include "formats/movie_file.hpp"

#include <span>

#include "formats/scene_grammar.hpp"

namespace quorvel {

namespace {

// Writes the first `filled` points of `points` as a block of its kind.
void appendBlock(std::string& out, FrameBlock block, const std::vector<Vec3>& points, std::size_t& filled) {
  if (filled == 0) return;
  const std::span<const Vec3> gathered(points.data(), filled);
  if (block == FrameBlock::Corners) {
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
  FrameBlock current = FrameBlock::None;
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
  const auto coordinatesFirst = [&](FrameBlock next) {
    if (current == FrameBlock::None && next != FrameBlock::Coordinates) appendCoordinateBlock(out, {});
  };
  for (const RecordRun& run : scene.order()) {
    const FrameBlock block = grammarOf(run.kind).block;
    if (block == FrameBlock::None) continue;
    if (block != current) {
      coordinatesFirst(block);
      if (current != FrameBlock::None) finish();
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
  coordinatesFirst(FrameBlock::None);
  if (current != FrameBlock::None) finish();
}

}  // namespace quorvel
