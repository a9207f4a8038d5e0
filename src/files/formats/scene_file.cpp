#include "formats/scene_file.hpp"

#include <cmath>
#include <stdexcept>

#include "text/layout.hpp"

namespace quorvel {

namespace {

// Every record goes out with separated numbers: the viewer reads a record
// as names and numbers between blanks, so no number may touch another.
void writeRecord(Sink& sink, const Layout& layout, std::initializer_list<Value> values) {
  sink.record([&](std::string& out) { layout.write(out, values, NumberFields::Separated); });
}

// The digit of a cell-box corner's name ("A1".."B4"): part of the name, so
// it is text, never a number set apart by a blank.
char cornerDigit(std::int32_t n) {
  if (n < 1 || n > 9) throw std::logic_error("cell-box corner number outside 1..9");
  return static_cast<char>('0' + n);
}

}  // namespace

float cornerStickWithinBall(float stickRadius, float ballRadius) {
  if (!std::isfinite(stickRadius) || !std::isfinite(ballRadius) || std::fabs(ballRadius) > 1e9f) {
    return stickRadius;
  }
  // The values in units of their last written decimal, rounded as they are
  // written (halves away from zero); a float times a power of ten up to 10^4
  // is exact in a double.
  const double ball = std::round(static_cast<double>(ballRadius) * 1e4);
  const double stick = std::round(static_cast<double>(stickRadius) * 1e3);
  const double thickest = std::floor(ball / 10.0);
  if (stick <= thickest) return stickRadius;
  return static_cast<float>(thickest) / 1000.0f;
}

void SceneFile::setUnit(LengthUnit unit) {
  if (unit_) throw std::logic_error("the unit of the scene is set once");
  unit_ = unit;
}

LengthUnit SceneFile::unit() const {
  if (!unit_) throw std::logic_error("a length is written to the scene before its unit is set");
  return *unit_;
}

void SceneFile::writeAtom(const Symbol& symbol, const Vec3& position) {
  static constexpr Layout kRecord("(a,a,a,6f10.3)");
  const Vec3 p = shown(position);
  writeRecord(sink_, kRecord, {" atom      ", view(symbol), "    ", p[0], p[1], p[2]});
}

void SceneFile::writeImageAtom(const ImageAtomRecord& r) {
  static constexpr Layout kRecord("(a,a,a,3f10.3,1x,a,2i4,3f7.3)");
  const Vec3 p = shown(r.position);
  writeRecord(sink_, kRecord,
              {" atom      ", view(r.image), "    ", p[0], p[1], p[2], view(r.home), r.homeNumber,
               r.partnerNumber, shown(r.homeRadius), shown(r.partnerRadius), shown(r.distance)});
}

void SceneFile::writeLine(const Vec3& from, const Vec3& to) {
  static constexpr Layout kRecord("(a,6f10.4)");
  const Vec3 a = shown(from);
  const Vec3 b = shown(to);
  writeRecord(sink_, kRecord, {"  line ", a[0], a[1], a[2], b[0], b[1], b[2]});
}

void SceneFile::writeCornerAtom(char letter, std::int32_t n, const Vec3& position) {
  static constexpr Layout kRecord("(a,a1,3f10.4,3i5)");
  const char digit = cornerDigit(n);
  const Vec3 p = shown(position);
  writeRecord(sink_, kRecord,
              {letter == 'A' ? " atom A" : " atom B", std::string_view(&digit, 1), p[0], p[1], p[2]});
}

void SceneFile::writeCornerSpec(char letter, std::int32_t n, float radius, const Colour& colour) {
  static constexpr Layout kRecord("(a,a1,6f10.4)");
  const char digit = cornerDigit(n);
  writeRecord(sink_, kRecord,
              {letter == 'A' ? " spec A" : " spec B", std::string_view(&digit, 1), shown(radius), colour[0],
               colour[1], colour[2]});
}

void SceneFile::writeCornerBond(std::int32_t n, std::int32_t m, const BondRecord& bond, float ballRadius,
                                const Colour& colour) {
  static constexpr Layout kRecord("(a,a1,2x,a,a1,6f8.3)");
  const char first = cornerDigit(n);
  const char second = cornerDigit(m);
  // The stick is compared with the ball as both are written.
  const float radius = cornerStickWithinBall(shown(bond.radius), shown(ballRadius));
  writeRecord(sink_, kRecord,
              {" bonds A", std::string_view(&first, 1), "B", std::string_view(&second, 1),
               shown(bond.minimum), shown(bond.maximum), radius, colour[0], colour[1], colour[2]});
}

void SceneFile::writeSurfacePoint(std::int32_t colourClass, const Vec3& position, std::int32_t point,
                                  float density, float scaledDensity) {
  static constexpr Layout kRecord("(a,i8,2x,2(3f10.5,i6))");
  const Vec3 p = shown(position);
  writeRecord(sink_, kRecord, {" atom", colourClass, p[0], p[1], p[2], point, density, scaledDensity});
}

void SceneFile::writeSurfacePointPlain(std::int32_t colourClass, const Vec3& position, std::int32_t point) {
  static constexpr Layout kRecord("(a,i8,2x,3f10.3,i6)");
  const Vec3 p = shown(position);
  writeRecord(sink_, kRecord, {" atom", colourClass, p[0], p[1], p[2], point});
}

void SceneFile::writeSpec(const Symbol& symbol, float radius, const Colour& colour) {
  static constexpr Layout kRecord("(a,a,a,9f10.3)");
  writeRecord(sink_, kRecord,
              {" spec      ", view(symbol), "    ", shown(radius), colour[0], colour[1], colour[2]});
}

void SceneFile::writeClassSpec(std::int32_t colourClass, float radius, const Colour& colour) {
  static constexpr Layout kRecord("(a,i8,4x,9f10.3)");
  writeRecord(sink_, kRecord, {" spec", colourClass, shown(radius), colour[0], colour[1], colour[2]});
}

void SceneFile::writeBond(const Symbol& first, const Symbol& second, const BondRecord& bond,
                          float colourValue) {
  writeBondRecord(
      first, second,
      {.minimum = shown(bond.minimum), .maximum = shown(bond.maximum), .radius = shown(bond.radius)},
      colourValue);
}

void SceneFile::writeElementBond(const Symbol& first, const Symbol& second, float maximum,
                                 float elementStickRadius, float colourValue) {
  const float stick =
      unit() == LengthUnit::Picometre ? elementStickRadius * kPicometrePerBohr : elementStickRadius;
  writeBondRecord(first, second, {.minimum = 0.0f, .maximum = shown(maximum), .radius = stick}, colourValue);
}

void SceneFile::writeBondRecord(const Symbol& first, const Symbol& second, const BondRecord& shownBond,
                                float colourValue) {
  static constexpr Layout kRecord("(a,a,a,a,9f10.3)");
  writeRecord(sink_, kRecord,
              {" bonds     ", view(first), "    ", view(second), shownBond.minimum, shownBond.maximum,
               shownBond.radius, colourValue});
}

void SceneFile::writeEmpty() { sink_.line({}); }

void SceneFile::writeClosing() { sink_.line("inc      1.000"); }

}  // namespace quorvel
