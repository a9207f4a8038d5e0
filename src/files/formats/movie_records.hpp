#pragma once
// Records of the movie file "l0.mv": frame headers, the coordinate block and
// the corner block. The blocks go through the layout engine's block writer,
// which formats the values without building a Value per number.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lattice/lattice.hpp"

namespace quorvel {

// "frame" header of an optimisation frame: step, lattice step, label.
void appendFrameHeader(std::string& out, std::int32_t istep, std::int32_t latstep, std::string_view label);
// "frame mode" header of a vibration frame: mode number, frequency, amplitude.
void appendModeFrameHeader(std::string& out, std::int32_t mode, float frequency, float amplitude);
// Coordinate block: 15 values a line.
void appendCoordinateBlock(std::string& out, std::span<const Vec3> points);
// Corner block: the 24 corner values, 12 a line.
void appendCornerBlock(std::string& out, std::span<const Vec3, 8> corners);

}  // namespace quorvel
