/*
 * Records each added record in the scene order, lengthening the last run while its kind repeats.
 */
#include "formats/scene.hpp"

namespace quorvel {

void SceneModel::note(RecordKind kind, std::size_t index) {
  if (closed()) throw std::logic_error("a record is added to a scene after its closing record");
  if (index > UINT32_MAX) throw std::length_error("more records of one kind than a scene holds");
  // Three atoms followed by a line give the runs {atom, 0, 3} and {line, 0, 1}.
  if (!order_.empty() && order_.back().kind == kind) {
    ++order_.back().count;
    return;
  }
  order_.push_back(RecordRun{kind, static_cast<std::uint32_t>(index), 1});
}

}  // namespace quorvel
