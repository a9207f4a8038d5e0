#include "formats/scene_file.hpp"

#include "text/layout.hpp"

namespace quorvel {

void SceneFile::writeAtom(const Symbol& symbol, const Vec3& position) {
  static constexpr Layout kRecord("(a,a,a,6f10.3)");
  sink_.write(kRecord, {" atom      ", view(symbol), "    ", position[0], position[1], position[2]});
}

void SceneFile::writeImageAtom(const ImageAtomRecord& r) {
  static constexpr Layout kRecord("(a,a,a,3f10.3,1x,a,2i4,3f7.3)");
  sink_.write(kRecord,
              {" atom      ", view(r.image), "    ", r.position[0], r.position[1], r.position[2],
               view(r.home), r.homeNumber, r.partnerNumber, r.homeRadius, r.partnerRadius, r.distance});
}

void SceneFile::writeLine(const Vec3& from, const Vec3& to) {
  static constexpr Layout kRecord("(a,6f10.4)");
  sink_.write(kRecord, {"  line ", from[0], from[1], from[2], to[0], to[1], to[2]});
}

void SceneFile::writeCornerAtom(char letter, std::int32_t n, const Vec3& position) {
  static constexpr Layout kRecord("(a,i1,3f10.4,3i5)");
  sink_.write(kRecord, {letter == 'A' ? " atom A" : " atom B", n, position[0], position[1], position[2]});
}

void SceneFile::writeCornerSpec(char letter, std::int32_t n, float radius, const Colour& colour) {
  static constexpr Layout kRecord("(a,i1,6f10.4)");
  sink_.write(kRecord, {letter == 'A' ? " spec A" : " spec B", n, radius, colour[0], colour[1], colour[2]});
}

void SceneFile::writeCornerBond(std::int32_t n, std::int32_t m, const BondRecord& bond,
                                const Colour& colour) {
  static constexpr Layout kRecord("(a,i1,2x,a,i1,6f8.3)");
  // A maximum of 10000 or more (500 bohr in picometre) does not fit eight
  // columns: it gets ten, so that the viewer reads a number, not asterisks.
  static constexpr Layout kWideMaximum("(a,i1,2x,a,i1,f8.3,f10.3,4f8.3)");
  const Layout& layout = bond.maximum < 10000.0f ? kRecord : kWideMaximum;
  sink_.write(layout, {" bonds A", n, "B", m, bond.minimum, bond.maximum, bond.radius, colour[0], colour[1],
                       colour[2]});
}

void SceneFile::writeSurfacePoint(std::int32_t colourClass, const Vec3& position, std::int32_t point,
                                  float density, float scaledDensity) {
  static constexpr Layout kRecord("(a,i8,2x,2(3f10.5,i6))");
  sink_.write(kRecord,
              {" atom", colourClass, position[0], position[1], position[2], point, density, scaledDensity});
}

void SceneFile::writeSurfacePointPlain(std::int32_t colourClass, const Vec3& position, std::int32_t point) {
  static constexpr Layout kRecord("(a,i8,2x,3f10.3,i6)");
  sink_.write(kRecord, {" atom", colourClass, position[0], position[1], position[2], point});
}

void SceneFile::writeSpec(const Symbol& symbol, float radius, const Colour& colour) {
  static constexpr Layout kRecord("(a,a,a,9f10.3)");
  sink_.write(kRecord, {" spec      ", view(symbol), "    ", radius, colour[0], colour[1], colour[2]});
}

void SceneFile::writeClassSpec(std::int32_t colourClass, float radius, const Colour& colour) {
  static constexpr Layout kRecord("(a,i8,4x,9f10.3)");
  sink_.write(kRecord, {" spec", colourClass, radius, colour[0], colour[1], colour[2]});
}

void SceneFile::writeBond(const Symbol& first, const Symbol& second, const BondRecord& bond,
                          float colourValue) {
  static constexpr Layout kRecord("(a,a,a,a,9f10.3)");
  sink_.write(kRecord, {" bonds     ", view(first), "    ", view(second), bond.minimum, bond.maximum,
                        bond.radius, colourValue});
}

void SceneFile::writeEmpty() { sink_.line({}); }

void SceneFile::writeClosing() { sink_.line("inc      1.000"); }

}  // namespace quorvel
