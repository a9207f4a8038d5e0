/*
 * Writes every record of a SceneModel in the order of its runs, either through the scene file's
 * sink or appended to one string. Both go through forEachRecord, which gives its callback one
 * appender per record.
 */
#include "formats/scene_file.hpp"

#include "formats/scene_grammar.hpp"

namespace quorvel {

namespace {

// Calls `each(text)` with the text of every record of `scene` in order.
template <class Each>
void forEachRecord(const SceneModel& scene, Each&& each) {
  // A run that stops in the keyword header leaves a scene without records,
  // and without a unit.
  if (scene.order().empty()) return;
  // Read only after the empty check, because unit() throws std::logic_error on a scene whose unit
  // was never set.
  const LengthUnit unit = scene.unit();
  auto records = [&](const auto& all, const RecordRun& run) {
    for (std::uint32_t i = run.first; i < run.first + run.count; ++i) {
      // One appender per record lets SceneFile::write hand the sink whole records, so a flush on a
      // full buffer falls between records.
      each([&](std::string& out) { appendRecord(out, all[i], unit); });
    }
  };
  for (const RecordRun& run : scene.order()) {
    switch (run.kind) {
      case RecordKind::StructureAtom:
        records(scene.atoms(), run);
        break;
      case RecordKind::BondImage:
        records(scene.bondImages(), run);
        break;
      case RecordKind::FaceCopy:
        records(scene.faceCopies(), run);
        break;
      case RecordKind::Line:
        records(scene.lines(), run);
        break;
      case RecordKind::CellCorner:
        records(scene.corners(), run);
        break;
      case RecordKind::CornerSpecies:
        records(scene.cornerSpecies(), run);
        break;
      case RecordKind::CornerBond:
        records(scene.cornerBonds(), run);
        break;
      case RecordKind::SurfacePoint:
        records(scene.surfacePoints(), run);
        break;
      case RecordKind::PlainSurfacePoint:
        records(scene.plainSurfacePoints(), run);
        break;
      case RecordKind::ElementSpecies:
        records(scene.elementSpecies(), run);
        break;
      case RecordKind::ClassSpecies:
        records(scene.classSpecies(), run);
        break;
      case RecordKind::SpeciesBond:
        records(scene.speciesBonds(), run);
        break;
      case RecordKind::Empty:
        // Empty and closing records keep no data, only a count, so the same appender is given
        // run.count times.
        for (std::uint32_t i = 0; i < run.count; ++i) each(appendEmptyRecord);
        break;
      case RecordKind::Closing:
        for (std::uint32_t i = 0; i < run.count; ++i) each(appendClosingRecord);
        break;
    }
  }
}

}  // namespace

void SceneFile::write(const SceneModel& scene) {
  forEachRecord(scene, [this](auto&& append) { sink_.record(append); });
}

void appendScene(std::string& out, const SceneModel& scene) {
  // Without a sink nothing is flushed, and the whole scene ends up in out.
  forEachRecord(scene, [&out](auto&& append) { append(out); });
}

}  // namespace quorvel
