#pragma once
// Records of the movie file "l0.mv": frame headers, the coordinate block and
// the corner block. Coordinate and corner values are formatted by a dedicated
// f8.3 writer that produces the same bytes as the layout engine without
// building a Value per number.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lattice/lattice.hpp"

namespace quorvel {

// Appends `value` as an f8.3 field: the same bytes as appendFixed(out, value, 8, 3).
void appendF83(std::string& out, float value);

// Appends `values` as lines of `perLine` f8.3 fields, the way a layout such as
// "(15f8.3)" lays them out; no values at all make one empty line.
void appendF83Lines(std::string& out, std::span<const float> values, std::size_t perLine);

// "frame" header of an optimisation frame: step, lattice step, label.
void writeFrameHeader(std::string& out, std::int32_t istep, std::int32_t latstep, std::string_view label);
// "frame mode" header of a vibration frame: mode number, frequency, amplitude.
void writeModeFrameHeader(std::string& out, std::int32_t mode, float frequency, float amplitude);
// Coordinate block: 15 values a line.
void writeCoordinateBlock(std::string& out, std::span<const float> values);
// Corner block: the 24 corner values, 12 a line.
void writeCornerBlock(std::string& out, const std::array<Vec3, 8>& corners);

}  // namespace quorvel
