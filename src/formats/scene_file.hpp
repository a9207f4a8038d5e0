#pragma once
// "l0.bs", the ball-and-stick scene: one record per line, each written through
// its fixed layout.
#include <cstdint>
#include <string>

#include "elements/elements.hpp"
#include "text/sink.hpp"

namespace quorvel {

class SceneFile {
 public:
  void create(const std::string& path) { sink_.create(path); }
  bool isOpen() const { return sink_.isOpen(); }
  void close() { sink_.close(); }
  void flush() { sink_.flush(); }

  void writeAtom(const Symbol& symbol, float x, float y, float z);
  void writeImageAtom(const Symbol& image, float x, float y, float z, const Symbol& home,
                      std::int32_t homeNumber, std::int32_t partnerNumber, float homeRadius,
                      float partnerRadius, float distance);
  void writeLine(float x1, float y1, float z1, float x2, float y2, float z2);
  void writeCornerAtom(char letter, std::int32_t n, float x, float y, float z);
  void writeCornerSpec(char letter, std::int32_t n, float radius, float red, float green, float blue);
  void writeCornerBond(std::int32_t n, std::int32_t m, float minimum, float maximum, float radius,
                       float red, float green, float blue);
  void writeSurfacePoint(std::int32_t colourClass, float x, float y, float z, std::int32_t point,
                         float density, float scaledDensity);
  void writeSurfacePointPlain(std::int32_t colourClass, float x, float y, float z, std::int32_t point);
  void writeSpec(const Symbol& symbol, float radius, float red, float green, float blue);
  void writeClassSpec(std::int32_t colourClass, float radius, float red, float green, float blue);
  void writeBond(const Symbol& first, const Symbol& second, float minimum, float maximum,
                 float radius, float colourValue);
  void writeEmpty();
  void writeClosing();

 private:
  Sink sink_;
};

}  // namespace quorvel
