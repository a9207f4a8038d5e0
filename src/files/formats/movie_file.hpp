#pragma once
// "l0.mv", the movie: one frame per optimisation step or vibration sample,
// each a frame header, the coordinates, with a drawn cell box its corners,
// and with a solvation surface its points. Callers give the points in bohr;
// the movie writes them in the unit it was created with.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/length_unit.hpp"
#include "formats/movie_records.hpp"
#include "lattice/lattice.hpp"
#include "text/sink.hpp"

namespace quorvel {

// The blocks of one frame (bohr), in the order the scene lists its points.
struct FrameBlocks {
  std::span<const Vec3> coordinates;             // the atoms read, then the images
  const std::array<Vec3, 8>* corners = nullptr;  // the drawn cell box, when there is one
  std::span<const Vec3> surface;                 // the drawn solvation-surface points
};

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

  // An optimisation frame: step, lattice step and label, then its blocks.
  void writeFrame(std::int32_t istep, std::int32_t latstep, std::string_view label,
                  const FrameBlocks& blocks) {
    sink_.record([&](std::string& out) {
      appendFrameHeader(out, istep, latstep, label);
      appendBlocks(out, blocks);
    });
  }
  // A vibration frame: mode number, frequency and amplitude, then the same blocks.
  void writeModeFrame(std::int32_t mode, float frequency, float amplitude, const FrameBlocks& blocks) {
    sink_.record([&](std::string& out) {
      appendModeFrameHeader(out, mode, frequency, amplitude);
      appendBlocks(out, blocks);
    });
  }

 private:
  // The surface block shares the coordinate block's layout; a frame without
  // surface points has none.
  void appendBlocks(std::string& out, const FrameBlocks& blocks);
  // `points` in the unit written: themselves in bohr, else converted into
  // the scratch buffer, which the next call reuses.
  std::span<const Vec3> shown(std::span<const Vec3> points);

  Sink sink_;
  LengthUnit unit_ = LengthUnit::Bohr;
  std::vector<Vec3> scratch_;  // one block at a time, kept from frame to frame
};

}  // namespace quorvel
