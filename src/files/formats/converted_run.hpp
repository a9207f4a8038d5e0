#pragma once
// What a finished conversion hands the writer of its page: the scene and the
// movie as written (their finished files, not yet in place), and what the
// converter knows that those files cannot hold.
#include <cstddef>
#include <string>
#include <vector>

#include "formats/length_unit.hpp"
#include "formats/trajectory.hpp"
#include "text/sink.hpp"

namespace quorvel {

struct ConvertedRun {
  std::string title;      // the structure file's name
  std::string scenePath;  // the finished scene
  std::string moviePath;  // the finished movie; empty without one
  LengthUnit unit = LengthUnit::Bohr;
  const Trajectory* trajectory = nullptr;  // the cell, the steps' energies, the modes
  // The averaged charge density of each surface point (electrons per bohr
  // squared); empty when the points are coloured by their own charges.
  std::vector<float> surfaceDensities;
};

// Writes the page of a converted run to `out`; throws IoError when the
// finished files cannot be read back.
using PageWriter = void (*)(const ConvertedRun& run, Sink& out);

}  // namespace quorvel
