#pragma once
// The gate of the movie loop: frames are written only while it is open. The
// start of an optimisation ("St_o") closes it until two lattice steps have
// ended, a new cell under $allstrain until one has; the lattice-step end that
// opens it completes the final lattice step, and the ends after that leave
// it shut. $allsteps keeps it open. The report prints the states up to Open
// as -2, -1 and 0.
#include <cstdint>

namespace quorvel {

enum class FrameGate : std::int8_t {
  ClosedForTwoLatticeSteps = -2,
  ClosedForOneLatticeStep = -1,
  Open = 0,
  PastFinalLatticeStep = 1,
};

constexpr bool mayWriteFrame(FrameGate gate) { return gate == FrameGate::Open; }

// The gate after a lattice step ended (with $latopt).
constexpr FrameGate afterLatticeStepEnd(FrameGate gate) {
  switch (gate) {
    case FrameGate::ClosedForTwoLatticeSteps:
      return FrameGate::ClosedForOneLatticeStep;
    case FrameGate::ClosedForOneLatticeStep:
      return FrameGate::Open;
    case FrameGate::Open:
    case FrameGate::PastFinalLatticeStep:
      break;
  }
  return FrameGate::PastFinalLatticeStep;
}

// The number the report prints for the gate.
constexpr std::int32_t reportedGate(FrameGate gate) { return static_cast<std::int32_t>(gate); }

}  // namespace quorvel
