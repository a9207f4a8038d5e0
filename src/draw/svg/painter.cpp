/*
 * Draws a scene as SVG. The constructor works out the per-species fills, the per-rule stroke
 * styles and the stick limit once. writeHead writes the document head with one radial gradient per
 * drawn species, plus the background. Each paint call draws one picture at given positions, and
 * writeTail closes the document. paint finds the sticks, trims each to the part outside its two
 * spheres and drops balls enclosed by larger ones. It then sorts balls, sticks and line records by
 * depth along view_.toward and writes them in that order, so later items cover earlier ones.
 */
#include "svg/painter.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quorvel::svg {

namespace {

// Weight 0 gives `colour` and 1 gives `other`; a component of 0.5 mixed 0.6 toward white becomes
// 0.8.
Colour mix(const Colour& colour, const Colour& other, float weight) {
  return {colour[0] + (other[0] - colour[0]) * weight, colour[1] + (other[1] - colour[1]) * weight,
          colour[2] + (other[2] - colour[2]) * weight};
}

// The attributes that close a line element of this colour and width.
std::string strokeStyle(const Colour& colour, float width) {
  // hexColour fills exactly seven characters, taken by length below; no terminator is relied on.
  char code[7];
  hexColour(colour, code);
  char digits[64];
  // Fixed with two decimals: a width of 3.14159 is written "3.14".
  auto written = std::to_chars(digits, digits + sizeof digits, width, std::chars_format::fixed, 2);
  return "\" stroke=\"" + std::string(code, 7) + "\" stroke-width=\"" +
         std::string(digits, static_cast<std::size_t>(written.ptr - digits)) + "\"/>\n";
}

}  // namespace

Painter::Painter(const Scene& scene, const View& view, const Placement& placement)
    : scene_(scene), view_(view), placement_(placement), atomsBySpecies_(drawnAtomsBySpecies(scene)) {
  // Counts only the atoms drawnAtomsBySpecies keeps, not every atom of the scene.
  std::size_t drawn = 0;
  for (std::size_t s = 0; s < scene.species.size(); ++s) {
    drawn += atomsBySpecies_[s].size();
    fillOfSpecies_.push_back("\" fill=\"url(#s" + std::to_string(s) + ")\"/>\n");
  }
  // Room for many more bonds per atom than any structure has, while memory
  // stays proportional to the atoms whatever the rules say.
  stickLimit_ = 16 * drawn + 1024;
  for (const BondRule& rule : scene.bondRules) {
    // The stroke width is the stick's diameter in pixels: a radius of 0.1 at a scale of 50 gives
    // 10.00.
    styleOfRule_.push_back(strokeStyle(rule.colour, 2.0f * rule.radius * placement.scale));
  }
  lineStyle_ = strokeStyle(kLineColour, kLineWidth);
}

void Painter::writeHead(SvgText& out, int width, int height) const {
  out.text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"")
      .integer(width)
      .text("\" height=\"")
      .integer(height)
      .text("\" viewBox=\"0 0 ")
      .integer(width)
      .text(" ")
      .integer(height)
      .text("\">\n<defs>\n");
  // The highlight sits up and left of the centre. The fill keeps the
  // species' own colour from 0.15 to 0.6 of the way out, a band that takes
  // in the centre of the circle, and darkens towards the rim.
  for (std::size_t s = 0; s < scene_.species.size(); ++s) {
    // Species with no drawn atom get no gradient; paint walks atomsBySpecies_, so their fill is
    // never referred to.
    if (atomsBySpecies_[s].empty()) continue;
    const Colour& colour = scene_.species[s].colour;
    out.text("<radialGradient id=\"s")
        .integer(static_cast<long>(s))
        .text("\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\" fx=\"0.3\" fy=\"0.3\">\n<stop offset=\"0\" stop-color=\"")
        .colour(mix(colour, {1.0f, 1.0f, 1.0f}, 0.6f))
        .text(R"("/><stop offset="0.15" stop-color=")")
        .colour(colour)
        .text(R"("/><stop offset="0.6" stop-color=")")
        .colour(colour)
        .text(R"("/><stop offset="1" stop-color=")")
        .colour(mix(colour, {0.0f, 0.0f, 0.0f}, 0.6f))
        .text("\"/>\n</radialGradient>\n");
  }
  // The background comes after the defs but before every item, so everything paint writes covers
  // it.
  out.text("</defs>\n<rect width=\"")
      .integer(width)
      .text("\" height=\"")
      .integer(height)
      .text("\" fill=\"")
      .colour(kBackground)
      .text("\"/>\n");
}

void Painter::writeTail(SvgText& out) { out.text("</svg>\n"); }

// A stick shows from where it leaves one sphere to where it enters the
// other; a stick wholly inside its two spheres is not drawn.
void Painter::collectSegments(const std::vector<float>& positions) {
  segments_.clear();
  for (const Stick& stick : sticks_) {
    const float radius = scene_.bondRules[stick.rule].radius;
    // A rule whose radius is zero, negative or NaN draws no stick.
    if (!(radius > 0.0f)) continue;
    const float* a = &positions[3 * static_cast<std::size_t>(stick.first)];
    const float* b = &positions[3 * static_cast<std::size_t>(stick.second)];
    const float d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // The distance along the stick from a sphere's centre to where a cylinder of the stick's
    // radius leaves that sphere: sphere 0.5 and stick 0.3 give sqrt(0.25 − 0.09) = 0.4. It is 0
    // when the stick is wider than the sphere.
    auto depthInside = [radius](float sphere) {
      return std::sqrt(std::max(sphere * sphere - radius * radius, 0.0f));
    };
    const float from = depthInside(scene_.species[scene_.atomSpecies[stick.first]].radius);
    const float to = length - depthInside(scene_.species[scene_.atomSpecies[stick.second]].radius);
    // Length 1 with both depths 0.4 draws from 0.4 to 0.6. Overlapping spheres give to ≤ from, and
    // so does a zero length with zero depths, which also keeps from/length from being computed.
    if (!(to > from)) continue;
    Segment segment;
    segment.rule = stick.rule;
    for (int i = 0; i < 3; ++i) {
      segment.ends[i] = a[i] + d[i] * (from / length);
      segment.ends[3 + i] = a[i] + d[i] * (to / length);
    }
    segments_.push_back(segment);
  }
}

bool Painter::paint(const std::vector<float>& positions, SvgText& out) {
  // False once the stick limit is reached; the picture is still drawn, and this is returned at the
  // end.
  const bool complete = findSticks(scene_, atomsBySpecies_, positions, stickLimit_, sticks_);
  collectSegments(positions);
  findEnclosedAtoms(scene_, atomsBySpecies_, positions, enclosed_);
  items_.clear();
  for (std::size_t s = 0; s < atomsBySpecies_.size(); ++s) {
    // Atoms of a species without a positive radius get no ball, but can still end sticks.
    if (!(scene_.species[s].radius > 0.0f)) continue;
    for (std::uint32_t atom : atomsBySpecies_[s]) {
      if (enclosed_[atom]) continue;
      // An atom's depth is its centre projected onto view_.toward.
      items_.push_back({dot(view_.toward, &positions[3 * static_cast<std::size_t>(atom)]), kAtom, atom});
    }
  }
  auto middleDepth = [this](const float* ends) {
    return (dot(view_.toward, ends) + dot(view_.toward, ends + 3)) / 2.0f;
  };
  for (std::size_t k = 0; k < segments_.size(); ++k) {
    items_.push_back({middleDepth(segments_[k].ends), kStick, static_cast<std::uint32_t>(k)});
  }
  for (std::size_t i = 0; i < scene_.lines.size(); i += 6) {
    // Line records hold six floats each, two ends, so record k starts at float 6k.
    items_.push_back({middleDepth(&scene_.lines[i]), kLine, static_cast<std::uint32_t>(i / 6)});
  }
  // Equal depths are ordered by kind, then by index, so the output does not depend on std::sort's
  // handling of ties.
  std::sort(items_.begin(), items_.end(), [](const Item& l, const Item& r) {
    if (l.depth != r.depth) return l.depth < r.depth;
    if (l.kind != r.kind) return l.kind < r.kind;
    return l.index < r.index;
  });
  for (const Item& item : items_) {
    if (item.kind == kAtom) {
      const float* p = &positions[3 * static_cast<std::size_t>(item.index)];
      const std::uint32_t s = scene_.atomSpecies[item.index];
      // The centre goes through placement_ onto the picture; the radius is the species' radius
      // times placement_.scale.
      out.text("<circle cx=\"")
          .pixels(placement_.x(dot(view_.right, p)))
          .text("\" cy=\"")
          .pixels(placement_.y(dot(view_.up, p)))
          .text("\" r=\"")
          .pixels(scene_.species[s].radius * placement_.scale)
          .text(fillOfSpecies_[s]);
    } else if (item.kind == kStick) {
      const Segment& segment = segments_[item.index];
      writeSegment(segment.ends, styleOfRule_[segment.rule], out);
    } else {
      writeSegment(&scene_.lines[6 * static_cast<std::size_t>(item.index)], lineStyle_, out);
    }
  }
  return complete;
}

// `ends` holds two points, six floats; `style` closes the element with its stroke attributes.
void Painter::writeSegment(const float* ends, const std::string& style, SvgText& out) const {
  out.text("<line x1=\"")
      .pixels(placement_.x(dot(view_.right, ends)))
      .text("\" y1=\"")
      .pixels(placement_.y(dot(view_.up, ends)))
      .text("\" x2=\"")
      .pixels(placement_.x(dot(view_.right, ends + 3)))
      .text("\" y2=\"")
      .pixels(placement_.y(dot(view_.up, ends + 3)))
      .text(style);
}

}  // namespace quorvel::svg
