#pragma once
#include <vector>

#include "formats/scene_model.hpp"
#include "geometry/view.hpp"

namespace quorvel {

// The side a scene is first seen from when no --view names one, the same in
// both drawers: the principal axes of the drawn atoms as the scene holds
// them (the movie's frames do not move it), the largest spread across the
// picture, the next up, the smallest along the line of sight.
//
// A scene with a cell box (corner balls or line records) takes the
// axes of the box's corners instead, and is then turned 20 degrees about the
// picture's up axis and 15 degrees about its right axis, so that a crystal
// shows its box in depth rather than edge-on.
//
// Signs: the picture's right axis and the line of sight each have their
// largest component positive (the first of equal ones), and up completes a
// right-handed frame, so the picture is never a mirror image. Spreads within
// 2% of each other count as equal: among equal axes the coordinate axes
// decide (the line of sight is the one of z, y, x, in that order, that lies
// most within them; for equal right and up, up as viewFrom() chooses it), so
// a cube is seen along z turned as above and a single atom along z.
View defaultView(const Scene& scene);

// The principal-axis view of the points (x, y, z each) before any turn;
// the view along z when there are none or their spread is not finite.
View principalView(const std::vector<float>& points);

}  // namespace quorvel
