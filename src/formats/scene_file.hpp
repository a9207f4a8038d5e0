#pragma once
// "l0.bs", the ball-and-stick scene: one record per line, each written through
// its fixed layout. Lengths are written as given: the callers convert them
// from bohr to the unit of the run.
#include <cstdint>
#include <string>

#include "elements/elements.hpp"
#include "lattice/lattice.hpp"
#include "text/sink.hpp"

namespace quorvel {

// An image atom and the bond it draws: the copy of `image` at `position`,
// bonded to the stored atom `home`; the numbers are store positions from 1.
struct ImageAtomRecord {
  Symbol image;
  Vec3 position;
  Symbol home;
  std::int32_t homeNumber;
  std::int32_t partnerNumber;
  float homeRadius;
  float partnerRadius;
  float distance;
};

// A bond rule between two species, drawn from `minimum` to `maximum` apart.
struct BondRecord {
  float minimum;
  float maximum;
  float radius;  // of the stick
};

// A cell-box stick radius as a corner bond record writes it (three
// decimals), brought down where needed so that it is no thicker than a
// corner ball of `ballRadius` as a corner species record writes it (four
// decimals): the viewer draws no stick thicker than the balls it joins.
float cornerStickWithinBall(float stickRadius, float ballRadius);

class SceneFile {
 public:
  void create(const std::string& path) { sink_.create(path); }
  bool isOpen() const { return sink_.isOpen(); }
  void close() { sink_.close(); }
  void flush() { sink_.flush(); }
  // The closed file takes the place of "l0.bs"; discard() drops it instead.
  void install() { sink_.install(); }
  void discard() { sink_.discard(); }
  bool awaitsInstall() const { return sink_.awaitsInstall(); }

  void writeAtom(const Symbol& symbol, const Vec3& position);
  void writeImageAtom(const ImageAtomRecord& record);
  void writeLine(const Vec3& from, const Vec3& to);
  // Cell-box corners "A1".."A4" and "B1".."B4", their species and the sticks
  // from each A corner to the B corners.
  void writeCornerAtom(char letter, std::int32_t n, const Vec3& position);
  void writeCornerSpec(char letter, std::int32_t n, float radius, const Colour& colour);
  void writeCornerBond(std::int32_t n, std::int32_t m, const BondRecord& bond, const Colour& colour);
  // Surface points: the colour class, the position, the point's number, and
  // for averaged charges the density and its value in class steps.
  void writeSurfacePoint(std::int32_t colourClass, const Vec3& position, std::int32_t point, float density,
                         float scaledDensity);
  void writeSurfacePointPlain(std::int32_t colourClass, const Vec3& position, std::int32_t point);
  void writeSpec(const Symbol& symbol, float radius, const Colour& colour);
  void writeClassSpec(std::int32_t colourClass, float radius, const Colour& colour);
  // `colourValue` is the record's one colour field.
  void writeBond(const Symbol& first, const Symbol& second, const BondRecord& bond, float colourValue);
  void writeEmpty();
  void writeClosing();

 private:
  Sink sink_;
};

}  // namespace quorvel
