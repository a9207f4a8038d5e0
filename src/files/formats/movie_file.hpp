#pragma once
// "l0.mv", the movie: one frame per optimisation step or vibration sample,
// each a frame header and the moving points of the scene model in its
// order: the atoms and their images as the coordinate block, the corners of
// a drawn cell box as the corner block, the solvation-surface points as a
// last block. The movie writes them in the unit it was created with.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/length_unit.hpp"
#include "formats/movie_records.hpp"
#include "formats/scene.hpp"
#include "text/sink.hpp"

namespace quorvel {

// The moving points of `scene` in its order, in `unit`, as the blocks of a
// frame; `scratch` holds one block at a time.
void appendMovingPoints(std::string& out, const SceneModel& scene, LengthUnit unit,
                        std::vector<Vec3>& scratch);

class MovieFile {
 public:
  // Every frame writes its points in `unit`, the scene's.
  void create(const std::string& path, LengthUnit unit) {
    sink_.create(path);
    unit_ = unit;
  }
  bool isOpen() const { return sink_.isOpen(); }
  void close() { sink_.close(); }
  // The closed file takes the place of "l0.mv"; discard() drops it instead,
  // leaving that name as it was.
  void install() { sink_.install(); }
  // The closed file takes the name `path` instead (a failed run's l0.partial.*).
  void installAs(const std::string& path) { sink_.installAs(path); }
  void discard() { sink_.discard(); }
  bool awaitsInstall() const { return sink_.awaitsInstall(); }
  // The closed movie, before it is put in place.
  const std::string& contentPath() const { return sink_.contentPath(); }

  // An optimisation frame: step, lattice step and label, then the points.
  void writeFrame(std::int32_t istep, std::int32_t latstep, std::string_view label, const SceneModel& scene) {
    sink_.record([&](std::string& out) {
      appendFrameHeader(out, istep, latstep, label);
      appendMovingPoints(out, scene, unit_, scratch_);
    });
  }
  // A vibration frame: mode number, frequency and amplitude, then the points.
  void writeModeFrame(std::int32_t mode, float frequency, float amplitude, const SceneModel& scene) {
    sink_.record([&](std::string& out) {
      appendModeFrameHeader(out, mode, frequency, amplitude);
      appendMovingPoints(out, scene, unit_, scratch_);
    });
  }

 private:
  Sink sink_;
  LengthUnit unit_ = LengthUnit::Bohr;
  std::vector<Vec3> scratch_;  // one block at a time, kept from frame to frame
};

}  // namespace quorvel
