// Copies of stored atoms that lie on upper cell faces, at the opposite faces,
// edges and corners (with allface).
#include <array>
#include <cmath>
#include <cstdint>

#include "scene/image_list.hpp"
#include "scene/phases.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Folding puts an atom on a face at fractional +0.5; within this of it counts.
constexpr float kFacePosition = 0.5f;
constexpr float kFaceTolerance = 0.01f;

// `cells`: the copy lies one cell down (-1) along some cell vectors.
void writeCopy(Run& run, const Symbol& symbol, const Vec3& position, std::int32_t source,
               const std::array<std::int32_t, 3>& cells) {
  run.scene.writeAtom(symbol, run.opt().shownPosition(position));
  appendImage(run, position, source, cells, "norig_allface");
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
      std::array<std::int32_t, 3> down{};
      down[i] = -1;
      const Vec3 ri = minus(r, v[i]);
      writeCopy(run, symbol, ri, source, down);
      for (int j = i + 1; j < 3; ++j) {
        if (!onFace[j]) continue;
        down[j] = -1;
        const Vec3 rij = minus(ri, v[j]);
        writeCopy(run, symbol, rij, source, down);
        for (int l = j + 1; l < 3; ++l) {
          if (!onFace[l]) continue;
          down[l] = -1;
          writeCopy(run, symbol, minus(rij, v[l]), source, down);
          down[l] = 0;
        }
        down[j] = 0;
      }
    }
  }
}

}  // namespace quorvel
