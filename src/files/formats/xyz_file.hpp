#pragma once
// "l0.xyz": the structure's own atoms in extended XYZ, the text that most
// tools of atomistic simulation read: one frame per state of the
// structure, then, with vibration modes, one frame at their equilibrium with
// a vector column per mode. Lengths in angstrom; energies and gradients as
// the calculation printed them.
#include <string>

#include "formats/trajectory.hpp"
#include "text/sink.hpp"

namespace quorvel {

void writeExtendedXyz(const Trajectory& trajectory, Sink& out);

}  // namespace quorvel
