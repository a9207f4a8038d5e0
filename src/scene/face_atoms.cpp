// Copies of stored atoms that lie on upper cell faces, at the opposite faces,
// edges and corners (with allface).
#include <cmath>

#include "scene/image_list.hpp"
#include "scene/phases.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Folding puts an atom on a face at fractional +0.5; within this of it counts.
constexpr float kFacePosition = 0.5f;
constexpr float kFaceTolerance = 0.01f;

void writeCopy(Run& run, const Symbol& symbol, const Vec3& position, std::int32_t source) {
  run.scene.writeAtom(symbol, run.opt().shownPosition(position));
  appendImage(run, position, source, "norig_allface");
}

}  // namespace

void writeFaceAtoms(Run& run) {
  run.out.writeFree({"ck_nat", run.atoms.nat(), run.atoms.ncoor()});

  static constexpr Layout kAtomLine("(a,a,a,6f10.3)");
  const Cell& v = run.header.xtal.cellvec;
  const Cell& rec = run.header.xtal.recvec;
  for (const StoredAtom& atom : run.atoms.coor) {
    const Vec3& r = atom.position;
    const Symbol symbol = symbolOrBlanks(atom.element);

    const Vec3 f = toFractional(r, rec);
    run.out.write(kAtomLine, {" atom  ", view(symbol), "  ", r[0], r[1], r[2], f[0], f[1], f[2]});

    bool onFace[3];
    for (int i = 0; i < 3; ++i) onFace[i] = std::fabs(f[i] - kFacePosition) < kFaceTolerance;
    const std::int32_t source = atom.source;
    for (int i = 0; i < 3; ++i) {
      if (!onFace[i]) continue;
      const Vec3 ri = minus(r, v[i]);
      writeCopy(run, symbol, ri, source);
      for (int j = i + 1; j < 3; ++j) {
        if (!onFace[j]) continue;
        const Vec3 rij = minus(ri, v[j]);
        writeCopy(run, symbol, rij, source);
        for (int l = j + 1; l < 3; ++l) {
          if (onFace[l]) writeCopy(run, symbol, minus(rij, v[l]), source);
        }
      }
    }
  }
}

}  // namespace quorvel
