#pragma once
// The phases of a run after start-up, in run order, each with the condition
// under which it runs: the table alone decides whether a phase runs.
#include <span>

#include "run/flow.hpp"
#include "run/run.hpp"

namespace quorvel {

// A phase that meets the end of the structure file returns InputEnded: the
// phases after it do not run, and the run goes on to its end-of-run step.
// `section` names the part of the structure file a phase reads while the
// scene is still unfinished.
struct Phase {
  Flow (*run)(Run&);
  bool (*when)(const Run&);
  const char* section = nullptr;
};

std::span<const Phase> phaseTable();

}  // namespace quorvel
