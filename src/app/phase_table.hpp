#pragma once
// The phases of a run after start-up, in run order, each with the condition
// under which it runs: the table alone decides whether a phase runs.
#include <span>

#include "run/run.hpp"

namespace quorvel {

// A phase that meets the end of the structure file throws StructureEnd, which
// leads to the end-of-run step. `section` names the part of the structure
// file a phase reads while the scene is still unfinished.
struct Phase {
  void (*run)(Run&);
  bool (*when)(const Run&);
  const char* section = nullptr;
};

std::span<const Phase> phaseTable();

}  // namespace quorvel
