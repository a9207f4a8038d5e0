/*
 * Turns a line of sight into a View. viewFrom builds an orthonormal right, up and toward frame
 * from a finite nonzero direction. parseView reads a named axis or three numbers and hands the
 * direction to viewFrom. Both return false on failure and leave the view unchanged.
 */
#include "geometry/view.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "formats/record_fields.hpp"

namespace quorvel {

namespace {

bool normalise(Vec3& v) {
  float length = vecnorm(v);
  // Zero, NaN and infinite lengths fail, so the division never makes NaN.
  if (!(length > 0.0f) || !std::isfinite(length)) return false;
  v = divided(v, length);
  return true;
}

}  // namespace

bool viewFrom(const Vec3& direction, View& view) {
  Vec3 toward = direction;
  if (!normalise(toward)) return false;
  const bool alongZ =
      std::fabs(toward[2]) >= std::fabs(toward[0]) && std::fabs(toward[2]) >= std::fabs(toward[1]);
  // Up leans toward y for a mostly-z sight, else toward z. For (0,0,1), up is (0,1,0) and right =
  // up × toward = (1,0,0).
  const Vec3 reference = alongZ ? Vec3{0.0f, 1.0f, 0.0f} : Vec3{0.0f, 0.0f, 1.0f};
  const float along = dot(reference, toward);
  Vec3 up = minus(reference, scaled(along, toward));
  if (!normalise(up)) return false;
  view = {cross(up, toward), up, toward};
  return true;
}

bool parseView(std::string_view text, View& view) {
  static constexpr struct {
    std::string_view name;
    Vec3 direction;
  } kAxes[] = {{"x", {1, 0, 0}},   {"y", {0, 1, 0}},   {"z", {0, 0, 1}},
               {"-x", {-1, 0, 0}}, {"-y", {0, -1, 0}}, {"-z", {0, 0, -1}}};
  for (const auto& axis : kAxes) {
    if (text == axis.name) return viewFrom(axis.direction, view);
  }
  std::string spaced(text);
  for (char& c : spaced) {
    // Commas act as blanks, so 1,0,0 and 1 0 0 both give three fields.
    if (c == ',') c = ' ';
  }
  std::vector<std::string_view> fields;
  splitFields(spaced, fields);
  float v[3];
  if (fields.size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (!readNumber(fields[static_cast<std::size_t>(i)], v[i])) return false;
  }
  return viewFrom({v[0], v[1], v[2]}, view);
}

}  // namespace quorvel
