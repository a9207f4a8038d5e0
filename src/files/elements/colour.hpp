#pragma once
#include <array>

namespace quorvel {

// Red, green and blue, each from 0 to 1.
using Colour = std::array<float, 3>;

}  // namespace quorvel
