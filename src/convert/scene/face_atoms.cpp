// Copies of stored atoms that lie on cell faces, at the opposite faces, edges
// and corners (with allface).
#include <array>
#include <cmath>
#include <cstdint>

#include "scene/phases.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Folding puts an atom on a face at fractional +0.5, but an optimised
// structure puts atoms a hair inside either face: within this of a face counts.
constexpr float kFacePosition = 0.5f;
constexpr float kFaceTolerance = 0.01f;

// Where the copy of an atom lies along one cell vector: one cell down (-1)
// from the upper face, one cell up (+1) from the lower face, or none (0). An
// atom is within the tolerance of one face at most, so it never gets two
// copies at one place.
std::int32_t faceCopyStep(float fraction) {
  if (std::fabs(fraction - kFacePosition) < kFaceTolerance) return -1;
  if (std::fabs(fraction + kFacePosition) < kFaceTolerance) return 1;
  return 0;
}

// r - v or r + v.
Vec3 stepped(const Vec3& r, const Vec3& v, std::int32_t step) { return step < 0 ? minus(r, v) : plus(r, v); }

// `cells`: the copy lies one cell down (-1) or up (+1) along some cell vectors.
void writeCopy(Run& run, const Symbol& symbol, const Vec3& position, std::int32_t source,
               const std::array<std::int32_t, 3>& cells) {
  run.scene.add(FaceCopy{symbol, position, {source, cells}});
}

}  // namespace

Flow writeFaceAtoms(Run& run) {
  run.out.writeFree({"ck_nat", run.nat(), run.atoms.ncoor()});

  static constexpr Layout kAtomLine("(a,a,a,6f10.3)");
  const Cell& v = run.header.xtal.cellvec;
  const Cell& rec = run.header.xtal.recvec;
  const int faceAxes = run.opt().slab ? 2 : 3;
  for (const StoredAtom& atom : run.atoms.coor) {
    const Vec3& r = atom.position;
    const Symbol symbol = symbolOrBlanks(atom.element);

    const Vec3 f = toFractional(r, rec);
    run.out.write(kAtomLine, {" atom  ", view(symbol), "  ", r[0], r[1], r[2], f[0], f[1], f[2]});

    // A slab has no neighbour across its vacuum: its faces along the third
    // vector are not repeated.
    std::array<std::int32_t, 3> step{};
    for (int i = 0; i < faceAxes; ++i) step[i] = faceCopyStep(f[i]);
    const std::int32_t source = atom.source;
    for (int i = 0; i < 3; ++i) {
      if (step[i] == 0) continue;
      std::array<std::int32_t, 3> cells{};
      cells[i] = step[i];
      const Vec3 ri = stepped(r, v[i], step[i]);
      writeCopy(run, symbol, ri, source, cells);
      for (int j = i + 1; j < 3; ++j) {
        if (step[j] == 0) continue;
        cells[j] = step[j];
        const Vec3 rij = stepped(ri, v[j], step[j]);
        writeCopy(run, symbol, rij, source, cells);
        for (int l = j + 1; l < 3; ++l) {
          if (step[l] == 0) continue;
          cells[l] = step[l];
          writeCopy(run, symbol, stepped(rij, v[l], step[l]), source, cells);
          cells[l] = 0;
        }
        cells[j] = 0;
      }
    }
  }
  return Flow::Continue;
}

}  // namespace quorvel
