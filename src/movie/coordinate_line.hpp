#pragma once
// The numbers of an optimisation step's coordinate line.
#include <string_view>

namespace quorvel {

// Reads the first three numbers of `stretch` (columns 8 to 42 of a coordinate
// line) the way a free read does. Plain numbers separated by blanks, the form
// every calculation writes, are converted directly; anything else (commas,
// repeat counts, "/", other exponent letters) goes through the general free
// read. Returns false when three numbers cannot be read.
bool readCoordinateTriple(std::string_view stretch, float& x, float& y, float& z);

}  // namespace quorvel
