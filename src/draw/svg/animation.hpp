#pragma once
#include "svg/svg_text.hpp"

namespace quorvel::svg {

// Opens the group of frame `index` (from 0) of a looping animation of
// `count` frames at `fps` frames per second: the group shows during its own
// share of the loop and is hidden otherwise. The first frame is the one
// shown where animations do not play.
void openFrameGroup(SvgText& out, long index, long count, float fps);
void closeFrameGroup(SvgText& out);

}  // namespace quorvel::svg
