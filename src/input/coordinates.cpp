// The coordinate section: one atom per line up to the first "$" line. Each atom
// is folded where the options ask for it, kept in the point stores, written as
// an atom record and gives its element a radius; at the end the slab test.
#include <string>

#include "input/atom_line.hpp"
#include "input/phases.hpp"
#include "lattice/lattice.hpp"
#include "text/columns.hpp"
#include "text/layout.hpp"
#include "text/stops.hpp"

namespace quorvel {

namespace {

// Third fractional coordinates below this are moved up by one cell with
// "$unwrap", so a layer straddling the cell boundary stays in one piece.
constexpr float kUnwrapFloor = -0.01f;
// A vacuum gap of at least this many bohr along z makes the cell a slab.
constexpr float kSlabGap = 15.0f;

// Widens the range [low, high] of third fractional coordinates to hold `f3`.
void widen(float& low, float& high, float f3) {
  if (f3 > high) high = f3;
  if (f3 < low) low = f3;
}

// "$unwrap" with a cell: fold into the home cell, but keep the third
// fractional coordinate from -0.01 up to below 0.99.
void unwrapIntoCell(Run& run, Vec3& position) {
  Vec3 f{};
  redresa(run.header.xtal, position, f);
  if (f[2] < kUnwrapFloor) {
    f[2] = f[2] + 1.0f;
    position = fromFractional(f, run.header.xtal.cellvec);
  }
  widen(run.atoms.fmin3, run.atoms.fmax3, f[2]);
  widen(run.atoms.writtenMin3, run.atoms.writtenMax3, f[2]);
}

// Appends an atom of element z selected for periodic completion.
void storeForCompletion(Run& run, const Vec3& position, int z) {
  run.atoms.coor.push_back(StoredAtom{position, z, run.atoms.nat()});
  if (run.atoms.coor.size() > static_cast<std::size_t>(kMaxStoredAtoms)) {
    throw FatalStop{"n3", run.atLine() + ": more than " + std::to_string(kMaxStoredAtoms) +
                              " atoms to complete periodically"};
  }
}

void warnUnknownSymbol(Run& run, const Symbol& symbol) {
  run.out.line("Warning: unknown element symbol \"" + std::string(view(symbol)) + "\" on line " +
               std::to_string(run.structure.lineNumber()) + ", atom drawn without element data");
}

// The position of the atom line in linebuf; a line whose numbers are not in
// their fields is reported: the first read as numbers separated by blanks,
// and each one that had to be read in the fields after all.
Vec3 atomPosition(Run& run, bool& spacedReported) {
  const AtomLine atom = readAtomLine(run.linebuf);
  const std::string line = std::to_string(run.structure.lineNumber());
  switch (atom.how) {
    case AtomLineRead::InFields:
      break;
    case AtomLineRead::Spaced:
      if (!spacedReported) {
        run.out.line("Warning: the numbers of atom line " + line +
                     " are not in columns 11-30, 31-50 and 51-70; it and every such atom line are read as a "
                     "symbol and three numbers separated by blanks");
        spacedReported = true;
      }
      break;
    case AtomLineRead::FieldsAfterAll:
      run.out.line("Warning: atom line " + line +
                   " holds neither numbers in columns 11-30, 31-50 and 51-70 nor three numbers separated by "
                   "blanks; read in those columns");
      break;
    case AtomLineRead::Unreadable:
      run.readErrorStop(run.unreadableField(atom.firstColumn, atom.lastColumn) + " in an atom line");
  }
  return atom.position;
}

// One atom line (already in linebuf).
void readAtom(Run& run, bool& spacedReported) {
  Vec3 position = atomPosition(run, spacedReported);
  Symbol symbol = makeSymbol(run.linebuf);
  int z = 0;
  nugrep(symbol, z, run.out);
  const bool known = ElementTable::valid(z);
  if (!known) warnUnknownSymbol(run, symbol);

  const KeywordOptions& opt = run.header.keywords;
  const Completion& completion = run.header.completion;
  const bool cell = run.header.xtal.ndim == 3;
  // An atom without a known element is never completed periodically: the
  // later phases look its radius up by element number. Marker atoms stored
  // under "$allbonds" carry their element number as well.
  const bool selected = known && (completion.allbonds || (completion.allface && z <= kLastChemicalElement));
  if (opt.unwrap && cell) {
    unwrapIntoCell(run, position);
    if (selected) storeForCompletion(run, position, z);
  } else if (selected) {
    Vec3 f{};
    redresa(run.header.xtal, position, f);
    storeForCompletion(run, position, z);
  }

  run.atoms.coor0.push_back(position);
  run.scene.writeAtom(symbol, opt.shownPosition(position));

  if (!opt.unwrap && cell) {
    // The slab test takes the folded position; the slab box has to enclose
    // the atom where it is written, folded or not.
    Vec3 folded = position;
    Vec3 f{};
    redresa(run.header.xtal, folded, f);
    widen(run.atoms.fmin3, run.atoms.fmax3, f[2]);
    widen(run.atoms.writtenMin3, run.atoms.writtenMax3, toFractional(position, run.header.xtal.recvec)[2]);
  }
  if (known) useElement(run.elements, z, symbol, run.out);
}

// A layer with a vacuum gap of at least 15 bohr along z is a slab. Without
// any atom there is no layer, and the empty extent must not pass for a gap.
void testForSlab(Run& run) {
  static constexpr Layout kSlabReport("(a,2f8.3)");
  AtomStores& atoms = run.atoms;
  if (atoms.nat() == 0) return;
  const float t = (1.0f - (atoms.fmax3 - atoms.fmin3)) * run.header.xtal.cellvec[2][2];
  if (t >= kSlabGap) {
    run.out.write(kSlabReport, {"slab detected!", atoms.fmin3, atoms.fmax3});
    atoms.slabFound = true;
  }
}

}  // namespace

void readCoordinates(Run& run) {
  run.out.line("Element Radius (display RGBcolor) in ATOMR format");
  run.atoms.fmin3 = 1.0f;
  run.atoms.fmax3 = -1.0f;
  run.atoms.writtenMin3 = 1.0f;
  run.atoms.writtenMax3 = -1.0f;
  bool spacedReported = false;
  for (;;) {
    if (!run.nextStructureLineOrEnd()) {
      // Atoms that run to the end of the file make a scene all the same.
      if (run.atoms.nat() == 0) throw StructureEnd{};
      run.out.line("Warning: the structure file ends without $end; the scene holds the " +
                   std::to_string(run.atoms.nat()) + " atoms read");
      break;
    }
    if (startsWith(run.linebuf, "$endq")) {
      run.out.line("showing Q marker section");
      continue;
    }
    if (run.linebuf[0] == '$') break;
    readAtom(run, spacedReported);
  }
  // The movie scan starts after this line: the header and the atoms are no
  // optimisation steps.
  run.atoms.sectionEndLine = run.structure.lineNumber();
  testForSlab(run);
}

}  // namespace quorvel
