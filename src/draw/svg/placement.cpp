/*
 * Finds the picture-plane box around what is drawn and turns it into a pixel mapping. Extent
 * starts empty and grows by padded points. addFrame projects each described atom onto the view's
 * right and up axes, padded by its radius, and each line point with no pad. It may be called for
 * every frame, so the box covers a whole animation before place reads it once.
 */
#include "svg/placement.hpp"

#include <algorithm>

namespace quorvel::svg {

namespace {
// Pixels per scene unit at most: a scene a millionth of a unit wide must
// not scale its coordinates out of float range.
constexpr float kLargestScale = 1e6f;
}  // namespace

void Extent::add(float x, float y, float pad) {
  // The first point sets all four sides; without the flag the zeroed sides would pull the origin
  // into every box.
  if (empty_) {
    left_ = x - pad, right_ = x + pad, bottom_ = y - pad, top_ = y + pad;
    empty_ = false;
    return;
  }
  left_ = std::min(left_, x - pad);
  right_ = std::max(right_, x + pad);
  bottom_ = std::min(bottom_, y - pad);
  top_ = std::max(top_, y + pad);
}

void Extent::addFrame(const Scene& scene, const std::vector<float>& positions, const View& view) {
  for (std::size_t i = 0; i < scene.atomCount(); ++i) {
    const Species& species = scene.species[scene.atomSpecies[i]];
    // Atoms of a species without a described record are not drawn, so they do not widen the box.
    if (!species.described) continue;
    const float* p = &positions[3 * i];
    add(dot(view.right, p), dot(view.up, p), species.radius);
  }
  // Lines are flat x, y, z triples, one per end point.
  for (std::size_t i = 0; i < scene.lines.size(); i += 3) {
    add(dot(view.right, &scene.lines[i]), dot(view.up, &scene.lines[i]), 0.0f);
  }
}

Placement place(const Extent& extent, int width, int height) {
  Placement placement;
  placement.halfWidth = static_cast<float>(width) / 2.0f;
  placement.halfHeight = static_cast<float>(height) / 2.0f;
  // An empty box keeps scale 1 and centre 0.
  if (extent.empty()) return placement;
  const float margin = static_cast<float>(std::min(width, height)) / 25.0f;
  const float spanX = extent.right() - extent.left();
  const float spanY = extent.top() - extent.bottom();
  float scale = kLargestScale;
  // For example, an 800 by 600 canvas has a margin of 24, so spans of 10 by 4 scale by min(752/10,
  // 552/4) = 75.2. An axis with zero span is left out, and the cap then bounds the scale.
  if (spanX > 0.0f) scale = std::min(scale, (static_cast<float>(width) - 2.0f * margin) / spanX);
  if (spanY > 0.0f) scale = std::min(scale, (static_cast<float>(height) - 2.0f * margin) / spanY);
  placement.scale = scale;
  placement.centreX = (extent.left() + extent.right()) / 2.0f;
  placement.centreY = (extent.bottom() + extent.top()) / 2.0f;
  return placement;
}

}  // namespace quorvel::svg
