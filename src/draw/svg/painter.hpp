#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formats/scene_model.hpp"
#include "geometry/bond_search.hpp"
#include "geometry/view.hpp"
#include "svg/enclosed_atoms.hpp"
#include "svg/placement.hpp"
#include "svg/svg_text.hpp"

namespace quorvel::svg {

// Colours and widths of the picture that no record sets.
inline constexpr Colour kBackground{0.125f, 0.141f, 0.157f};  // #202428
inline constexpr Colour kLineColour{0.753f, 0.753f, 0.753f};  // #c0c0c0
inline constexpr float kLineWidth = 2.0f;                     // pixels

// Draws frames of one scene: each atom a circle with its species' shaded
// fill (unless its ball lies inside a larger one), each bond a stick from sphere surface to sphere surface,
// each line record a thin line, all sorted far to near so that nearer things cover farther ones.
class Painter {
 public:
  Painter(const Scene& scene, const View& view, const Placement& placement);

  // The SVG head up to the background: size, the shaded fill of each drawn species.
  void writeHead(SvgText& out, int width, int height) const;
  static void writeTail(SvgText& out);
  // Draws the scene with the atoms at `positions` (x, y, z per atom). False
  // when the frame had more sticks than are drawn (see findSticks).
  bool paint(const std::vector<float>& positions, SvgText& out);

 private:
  struct Item {
    float depth;
    std::uint32_t kind;  // at equal depth lines go first, then sticks, then atoms
    std::uint32_t index;
  };
  enum : std::uint32_t { kLine = 0, kStick = 1, kAtom = 2 };
  // The part of a stick outside its two spheres.
  struct Segment {
    float ends[6];
    std::uint32_t rule;
  };

  void collectSegments(const std::vector<float>& positions);
  void writeSegment(const float* ends, const std::string& style, SvgText& out) const;

  const Scene& scene_;
  View view_;
  Placement placement_;
  std::vector<std::vector<std::uint32_t>> atomsBySpecies_;
  std::size_t stickLimit_ = 0;
  std::vector<std::string> fillOfSpecies_;  // the end of each species' circle element
  std::vector<std::string> styleOfRule_;    // the end of each rule's stick element
  std::string lineStyle_;
  std::vector<Stick> sticks_;
  std::vector<Segment> segments_;
  std::vector<bool> enclosed_;
  std::vector<Item> items_;
};

}  // namespace quorvel::svg
