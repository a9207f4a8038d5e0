#include "surface/segment_block.hpp"

#include <cmath>
#include <string_view>

#include "surface/surface_constants.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Lets a free read of one segment continue on the following lines of the
// structure file.
class StructureLines final : public LineSupplier {
 public:
  explicit StructureLines(StructureCursor& input) : input_(input) {}
  bool nextLine(std::string_view& line) override {
    if (!input_.next()) return false;
    line = input_.line();
    return true;
  }

 private:
  StructureCursor& input_;
};

void writeCellArea(Run& run, float dielectricEnergy) {
  const Cell& v = run.header.xtal.cellvec;
  // The area of the face spanned by the first two vectors, projected onto
  // x-y: the size of the z of their cross product, so that the order of the
  // two vectors does not flip the sign of the area and the surface energy.
  const float area = std::fabs(cross(v[0], v[1])[2]);
  const float bothSides = 2.0f * area;
  static constexpr Layout kCellArea("(5x,3(a,f9.3),a,f8.1,a)");
  run.out.write(kCellArea,
                {"cell area12=", area, "    both sides=", bothSides, " [au]", bothSides * kAreaFactor,
                 " nm^2   surface energy", dielectricEnergy * kSurfaceEnergyFactor / bothSides, " mN/m"});
}

// Reads segment lines until a line does not read in the form or the file
// ends: the whole block, however long.
void readSegments(StructureCursor& input, SegmentBlock& block) {
  block.segments.clear();

  StructureLines more(input);
  std::int32_t number = 0;  // segment number: read, not used
  std::int32_t atom = 0;    // atom number: read, not used
  float discarded[2] = {0.0f, 0.0f};
  for (;;) {
    if (!input.next()) return;
    // Values a read leaves alone (it ends at "/") stay 0.
    Segment s;
    float unused = 0.0f;
    Vec3& p = s.position;
    const FreeTarget sixValues[] = {&number, &atom, &p[0], &p[1], &p[2], &s.charge, &s.area, &unused};
    const FreeTarget fourValues[] = {&number, &atom,         &p[0],         &p[1],
                                     &p[2],   &discarded[0], &discarded[1], &s.density};
    const FreeOutcome outcome = readFree(input.line(), more, block.sixValue ? sixValues : fourValues);
    // A line that does not read in the form is the usual end of the block.
    if (outcome != FreeOutcome::Complete) return;
    block.segments.push_back(s);
  }
}

}  // namespace

bool readSegmentBlock(Run& run, StructureCursor& input, float dielectricEnergy, SegmentBlock& block) {
  if (run.header.xtal.ndim == 3) writeCellArea(run, dielectricEnergy);
  for (int skip = 0; skip < 2; ++skip) {
    if (!input.next()) return false;
  }
  // The form follows from whether a Dielect value has been read.
  block.sixValue = run.solvation.dielectricRead;
  readSegments(input, block);
  return true;
}

}  // namespace quorvel
