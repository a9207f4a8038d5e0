#pragma once
// The image list shared by bond images and face copies: positions, source
// atoms and the limit of kMaxImages images.
#include <array>
#include <cstdint>

#include "run/run.hpp"

namespace quorvel {

// Adds an image whose scene record has just been written: stores its
// position and counts it; past the limit prints the limit message and stops
// with `stoptext`, otherwise records `source` (number among atoms read, from 0)
// and `translation`, the whole cells from the source atom along each cell vector.
void appendImage(Run& run, const Vec3& position, std::int32_t source,
                 const std::array<std::int32_t, 3>& translation, const char* stoptext);

}  // namespace quorvel
