#pragma once
// The phases of a run after start-up, in run order, each with the condition
// under which it runs: the table alone decides whether a phase runs.
#include <span>

#include "run/flow.hpp"
#include "run/run.hpp"
#include "run/structure_cursor.hpp"

namespace quorvel {

// A phase that meets the end of the structure file returns InputEnded: the
// phases after it do not run, and the run goes on to its end-of-run step.
// `section` names the part of the structure file a phase reads while the
// scene is still unfinished. Every phase is handed the structure cursor;
// those that do not read the file are entered through withoutInput.
struct Phase {
  Flow (*run)(Run&, StructureCursor&);
  bool (*when)(const Run&);
  const char* section = nullptr;
};

// A phase that works on what the run holds and reads nothing further.
template <Flow (*phase)(Run&)>
Flow withoutInput(Run& run, StructureCursor& /*input*/) {
  return phase(run);
}

std::span<const Phase> phaseTable();

}  // namespace quorvel
