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
  const LengthUnit unit = scene.unit();
  for (const RecordRun& run : scene.order()) {
    if (run.kind == RecordKind::Empty || run.kind == RecordKind::Closing) {
      const auto append = run.kind == RecordKind::Empty ? appendEmptyRecord : appendClosingRecord;
      for (std::uint32_t i = 0; i < run.count; ++i) each(append);
      continue;
    }
    scene.withRecordsOf(run, [&](const auto& all) {
      for (std::uint32_t i = run.first; i < run.first + run.count; ++i) {
        each([&](std::string& out) { appendRecord(out, all[i], unit); });
      }
    });
  }
}

}  // namespace

void SceneFile::write(const SceneModel& scene) {
  forEachRecord(scene, [this](auto&& append) { sink_.record(append); });
}

void appendScene(std::string& out, const SceneModel& scene) {
  forEachRecord(scene, [&out](auto&& append) { append(out); });
}

}  // namespace quorvel
