#pragma once
// "l0.bs", the ball-and-stick scene: one record per line, each written through
// its fixed layout. Callers give every length and position in bohr; the
// scene writes them in the unit of the run, set on it once the keyword header
// has chosen it.
#include <cstdint>
#include <optional>
#include <string>

#include "elements/elements.hpp"
#include "formats/length_unit.hpp"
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
// Both radii are in the unit written.
float cornerStickWithinBall(float stickRadius, float ballRadius);

class SceneFile {
 public:
  void create(const std::string& path) { sink_.create(path); }
  // The unit lengths are written in, set once before the first record with
  // a length; writing a length before is a programming error
  // (std::logic_error), as is a second unit.
  void setUnit(LengthUnit unit);
  // The unit set; reading it before is the same programming error.
  LengthUnit unit() const;
  // Whether the unit is set: a run that ends in the keyword header has none.
  bool hasUnit() const { return unit_.has_value(); }
  bool isOpen() const { return sink_.isOpen(); }
  void close() { sink_.close(); }
  void flush() { sink_.flush(); }
  // The closed file takes the place of "l0.bs"; discard() drops it instead.
  void install() { sink_.install(); }
  // The closed file takes the name `path` instead (a failed run's l0.partial.*).
  void installAs(const std::string& path) { sink_.installAs(path); }
  void discard() { sink_.discard(); }
  bool awaitsInstall() const { return sink_.awaitsInstall(); }
  // The closed scene, before it is put in place.
  const std::string& contentPath() const { return sink_.contentPath(); }

  void writeAtom(const Symbol& symbol, const Vec3& position);
  void writeImageAtom(const ImageAtomRecord& record);
  void writeLine(const Vec3& from, const Vec3& to);
  // Cell-box corners "A1".."A4" and "B1".."B4", their species and the sticks
  // from each A corner to the B corners. A stick is written no thicker than
  // a corner ball of `ballRadius`.
  void writeCornerAtom(char letter, std::int32_t n, const Vec3& position);
  void writeCornerSpec(char letter, std::int32_t n, float radius, const Colour& colour);
  void writeCornerBond(std::int32_t n, std::int32_t m, const BondRecord& bond, float ballRadius,
                       const Colour& colour);
  // Surface points: the colour class, the position, the point's number, and
  // for averaged charges the density and its value in class steps.
  void writeSurfacePoint(std::int32_t colourClass, const Vec3& position, std::int32_t point, float density,
                         float scaledDensity);
  void writeSurfacePointPlain(std::int32_t colourClass, const Vec3& position, std::int32_t point);
  void writeSpec(const Symbol& symbol, float radius, const Colour& colour);
  void writeClassSpec(std::int32_t colourClass, float radius, const Colour& colour);
  // `colourValue` is the record's one colour field.
  void writeBond(const Symbol& first, const Symbol& second, const BondRecord& bond, float colourValue);
  // The same record for a rule between two elements, from 0 to `maximum`
  // apart. `elementStickRadius` is the one value of the scene that does not
  // follow the unit: the viewer's element stick is scaled to picometres, but
  // written as in bohr with angstrom.
  void writeElementBond(const Symbol& first, const Symbol& second, float maximum, float elementStickRadius,
                        float colourValue);
  void writeEmpty();
  void writeClosing();

 private:
  // A length or position in bohr in the unit written.
  float shown(float bohr) const { return inUnit(unit(), bohr); }
  Vec3 shown(const Vec3& bohr) const { return inUnit(unit(), bohr); }
  void writeBondRecord(const Symbol& first, const Symbol& second, const BondRecord& shownBond,
                       float colourValue);

  Sink sink_;
  std::optional<LengthUnit> unit_;
};

}  // namespace quorvel
