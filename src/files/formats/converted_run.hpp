#pragma once
// What a finished conversion hands the writer of its page: the scene and the
// movie as written (their finished files, not yet in place), and what the
// converter knows that those files cannot hold.
#include <span>
#include <string>

#include "formats/length_unit.hpp"
#include "formats/scene_records.hpp"
#include "formats/trajectory.hpp"
#include "text/sink.hpp"

namespace quorvel {

struct ConvertedRun {
  std::string title;      // the structure file's name
  std::string scenePath;  // the finished scene
  std::string moviePath;  // the finished movie; empty without one
  LengthUnit unit = LengthUnit::Bohr;
  const Trajectory* trajectory = nullptr;  // the cell, the steps' energies, the modes
  // The surface points of averaged charges, each with its density (electrons
  // per bohr squared), in scene order; none when the points are coloured by
  // their own charges.
  std::span<const SurfacePoint> surfacePoints;
};

// Writes the page of a converted run to `out`; throws IoError when the
// finished files cannot be read back.
using PageWriter = void (*)(const ConvertedRun& run, Sink& out);

}  // namespace quorvel
