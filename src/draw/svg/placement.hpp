#pragma once
#include <vector>

#include "formats/scene_model.hpp"
#include "geometry/view.hpp"

namespace quorvel::svg {

// The picture-plane box around the drawn atoms (each with its radius) and
// the lines, over one frame or over every frame of an animation.
class Extent {
 public:
  void add(float x, float y, float pad);
  // Adds the drawn atoms at `positions` and the scene's lines, seen in `view`.
  void addFrame(const Scene& scene, const std::vector<float>& positions, const View& view);

  bool empty() const { return empty_; }
  float left() const { return left_; }
  float right() const { return right_; }
  float bottom() const { return bottom_; }
  float top() const { return top_; }

 private:
  bool empty_ = true;
  float left_ = 0.0f, right_ = 0.0f, bottom_ = 0.0f, top_ = 0.0f;
};

// Maps picture-plane coordinates to canvas pixels: the extent, centred and
// scaled as large as fits inside a margin of a 25th of the canvas's shorter
// side; y grows downwards on the canvas.
struct Placement {
  float scale = 1.0f;
  float centreX = 0.0f;
  float centreY = 0.0f;
  float halfWidth = 0.0f;
  float halfHeight = 0.0f;

  float x(float u) const { return halfWidth + (u - centreX) * scale; }
  float y(float v) const { return halfHeight - (v - centreY) * scale; }
};

Placement place(const Extent& extent, int width, int height);

}  // namespace quorvel::svg
