#pragma once
// "l0.mv", the movie: one frame per optimisation step or vibration sample,
// each a frame header, the coordinates and, with a drawn cell box, its corners.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formats/movie_records.hpp"
#include "lattice/lattice.hpp"
#include "text/sink.hpp"

namespace quorvel {

class MovieFile {
 public:
  void create(const std::string& path) { sink_.create(path); }
  bool isOpen() const { return sink_.isOpen(); }
  void close() { sink_.close(); }
  // Closes without writing what is pending (before the file is removed).
  void discard() { sink_.discard(); }

  // An optimisation frame: step, lattice step and label, then the coordinates
  // and the corners (none when `corners` is null).
  void writeFrame(std::int32_t istep, std::int32_t latstep, std::string_view label,
                  std::span<const Vec3> coordinates, const std::array<Vec3, 8>* corners) {
    sink_.record([&](std::string& out) {
      appendFrameHeader(out, istep, latstep, label);
      appendBlocks(out, coordinates, corners);
    });
  }
  // A vibration frame: mode number, frequency and amplitude, then the same blocks.
  void writeModeFrame(std::int32_t mode, float frequency, float amplitude, std::span<const Vec3> coordinates,
                      const std::array<Vec3, 8>* corners) {
    sink_.record([&](std::string& out) {
      appendModeFrameHeader(out, mode, frequency, amplitude);
      appendBlocks(out, coordinates, corners);
    });
  }

 private:
  static void appendBlocks(std::string& out, std::span<const Vec3> coordinates,
                           const std::array<Vec3, 8>* corners) {
    appendCoordinateBlock(out, coordinates);
    if (corners != nullptr) appendCornerBlock(out, *corners);
  }

  Sink sink_;
};

}  // namespace quorvel
