#pragma once
// Records of the movie file "l0.mv": frame headers, the coordinate block and
// the corner block, each written and read here. The blocks go through the
// layout engine's block writer, which formats the values without building a
// Value per number.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lattice/lattice.hpp"

namespace quorvel {

// A frame begins with a line whose first field begins "frame"; every other
// line of a frame holds its numbers.
bool isFrameHeader(std::string_view line);

// "frame" header of an optimisation frame: step, lattice step, label.
void appendFrameHeader(std::string& out, std::int32_t istep, std::int32_t latstep, std::string_view label);
// "frame mode" header of a vibration frame: mode number, frequency, amplitude.
void appendModeFrameHeader(std::string& out, std::int32_t mode, float frequency, float amplitude);

struct StepFrameHeader {
  std::int32_t istep = 0;
  std::int32_t latstep = 0;
  std::string label;
};
struct ModeFrameHeader {
  std::int32_t mode = 0;
  float frequency = 0.0f;
  float amplitude = 0.0f;
};
// The header line of a vibration frame read back; none for any other line.
std::optional<ModeFrameHeader> readModeFrameHeader(std::string_view line);
// The header line of an optimisation frame read back, its numbers in the
// columns of their fields (a step number too wide for its field runs into
// the label, which the columns cannot tell apart); none for a line that is
// no such header.
std::optional<StepFrameHeader> readStepFrameHeader(std::string_view line);
// Coordinate block: 15 values a line.
void appendCoordinateBlock(std::string& out, std::span<const Vec3> points);
// Corner block: the corner values (24 for a box), 12 a line.
void appendCornerBlock(std::string& out, std::span<const Vec3> corners);

}  // namespace quorvel
