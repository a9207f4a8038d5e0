#include "formats/scene_file.hpp"

#include "text/layout.hpp"

namespace quorvel {

void SceneFile::writeAtom(const Symbol& symbol, float x, float y, float z) {
  static const Layout kRecord("(a,a,a,6f10.3)");
  kRecord.write(sink_.buffer(), {" atom      ", view(symbol), "    ", x, y, z});
  sink_.maybeFlush();
}

void SceneFile::writeImageAtom(const Symbol& image, float x, float y, float z, const Symbol& home,
                               std::int32_t homeNumber, std::int32_t partnerNumber, float homeRadius,
                               float partnerRadius, float distance) {
  static const Layout kRecord("(a,a,a,3f10.3,1x,a,2i4,3f7.3)");
  kRecord.write(sink_.buffer(), {" atom      ", view(image), "    ", x, y, z, view(home), homeNumber,
                                 partnerNumber, homeRadius, partnerRadius, distance});
  sink_.maybeFlush();
}

void SceneFile::writeLine(float x1, float y1, float z1, float x2, float y2, float z2) {
  static const Layout kRecord("(a,6f10.4)");
  kRecord.write(sink_.buffer(), {"  line ", x1, y1, z1, x2, y2, z2});
  sink_.maybeFlush();
}

void SceneFile::writeCornerAtom(char letter, std::int32_t n, float x, float y, float z) {
  static const Layout kRecord("(a,i1,3f10.4,3i5)");
  kRecord.write(sink_.buffer(), {letter == 'A' ? " atom A" : " atom B", n, x, y, z});
  sink_.maybeFlush();
}

void SceneFile::writeCornerSpec(char letter, std::int32_t n, float radius, float red, float green,
                                float blue) {
  static const Layout kRecord("(a,i1,6f10.4)");
  kRecord.write(sink_.buffer(), {letter == 'A' ? " spec A" : " spec B", n, radius, red, green, blue});
  sink_.maybeFlush();
}

void SceneFile::writeCornerBond(std::int32_t n, std::int32_t m, float minimum, float maximum, float radius,
                                float red, float green, float blue) {
  static const Layout kRecord("(a,i1,2x,a,i1,6f8.3)");
  kRecord.write(sink_.buffer(), {" bonds A", n, "B", m, minimum, maximum, radius, red, green, blue});
  sink_.maybeFlush();
}

void SceneFile::writeSurfacePoint(std::int32_t colourClass, float x, float y, float z, std::int32_t point,
                                  float density, float scaledDensity) {
  static const Layout kRecord("(a,i8,2x,2(3f10.5,i6))");
  kRecord.write(sink_.buffer(), {" atom", colourClass, x, y, z, point, density, scaledDensity});
  sink_.maybeFlush();
}

void SceneFile::writeSurfacePointPlain(std::int32_t colourClass, float x, float y, float z,
                                       std::int32_t point) {
  static const Layout kRecord("(a,i8,2x,3f10.3,i6)");
  kRecord.write(sink_.buffer(), {" atom", colourClass, x, y, z, point});
  sink_.maybeFlush();
}

void SceneFile::writeSpec(const Symbol& symbol, float radius, float red, float green, float blue) {
  static const Layout kRecord("(a,a,a,9f10.3)");
  kRecord.write(sink_.buffer(), {" spec      ", view(symbol), "    ", radius, red, green, blue});
  sink_.maybeFlush();
}

void SceneFile::writeClassSpec(std::int32_t colourClass, float radius, float red, float green, float blue) {
  static const Layout kRecord("(a,i8,4x,9f10.3)");
  kRecord.write(sink_.buffer(), {" spec", colourClass, radius, red, green, blue});
  sink_.maybeFlush();
}

void SceneFile::writeBond(const Symbol& first, const Symbol& second, float minimum, float maximum,
                          float radius, float colourValue) {
  static const Layout kRecord("(a,a,a,a,9f10.3)");
  kRecord.write(sink_.buffer(),
                {" bonds     ", view(first), "    ", view(second), minimum, maximum, radius, colourValue});
  sink_.maybeFlush();
}

void SceneFile::writeEmpty() { sink_.put('\n'); }

void SceneFile::writeClosing() { sink_.put("inc      1.000\n"); }

}  // namespace quorvel
