// The coordinate section: one atom per line up to the first "$" line. Each atom
// is folded where the options ask for it, appended to the scene as a
// structure atom, kept for periodic completion where the options ask for it,
// and gives its element a radius; at the end the slab test, which may fold
// and complete a slab's atoms and move those of a layer that the cell
// boundary cuts.
#include <string>
#include <vector>

#include "input/atom_line.hpp"
#include "input/keyword_warnings.hpp"
#include "input/phases.hpp"
#include "input/slab_vacuum.hpp"
#include "lattice/lattice.hpp"
#include "text/columns.hpp"
#include "text/layout.hpp"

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

// What the slab test needs of each atom read.
struct AtomsRead {
  std::vector<int> elements;  // each atom's element number, 0 when unknown
  // Without "$unwrap", in a cell: each atom's third fractional coordinate
  // folded into the cell (what the slab test measures), and its entry in
  // `coor` (-1 when not stored). A stored atom is written folded.
  std::vector<float> folded3;
  std::vector<std::int32_t> stored;
  bool spacedReported = false;  // an atom line out of its fields was reported
};

// Empty ranges of third fractional coordinates, which each atom measured
// widens.
void resetRanges(AtomStores& atoms) {
  atoms.fmin3 = 1.0f;
  atoms.fmax3 = -1.0f;
  atoms.writtenMin3 = 1.0f;
  atoms.writtenMax3 = -1.0f;
}

// Appends atom `source` (counted from 0), of element z, selected for
// periodic completion.
void storeForCompletion(Run& run, const Vec3& position, int z, std::size_t source) {
  run.atoms.coor.push_back(StoredAtom{position, z, static_cast<std::int32_t>(source)});
}

// Without "$unwrap", in a cell: where atom `i` lies along the third cell
// vector. The slab test takes its folded position; the slab box has to
// enclose the atom where it is written, folded or not.
void measureAtom(Run& run, AtomsRead& read, std::size_t i, bool selected) {
  const Vec3& position = run.scene.atoms().positions()[i];
  Vec3 folded = position;
  Vec3 f{};
  redresa(run.header.xtal, folded, f);
  widen(run.atoms.fmin3, run.atoms.fmax3, f[2]);
  widen(run.atoms.writtenMin3, run.atoms.writtenMax3, toFractional(position, run.header.xtal.recvec)[2]);
  read.folded3.push_back(f[2]);
  read.stored.push_back(selected ? static_cast<std::int32_t>(run.atoms.coor.size()) - 1 : -1);
}

// Without "$unwrap": places atom `i`, already in the scene, of element z.
// Selected for periodic completion, it is folded into the cell and stored;
// in a cell it is then measured where it is written.
void placeAtom(Run& run, AtomsRead& read, std::size_t i, int z, bool selected) {
  Vec3& position = run.scene.atoms().positions()[i];
  if (selected) {
    Vec3 f{};
    redresa(run.header.xtal, position, f);
    storeForCompletion(run, position, z, i);
  }
  if (run.header.xtal.ndim == 3) measureAtom(run, read, i, selected);
}

void warnUnknownSymbol(Run& run, const StructureCursor& input, const Symbol& symbol) {
  run.out.line("Warning: unknown element symbol \"" + std::string(view(symbol)) + "\" on line " +
               std::to_string(input.lineNumber()) + ", atom drawn without element data");
}

// The position of the atom line just read; a line whose numbers are not in
// their fields is reported: the first read as numbers separated by blanks,
// and each one that had to be read in the fields after all.
Vec3 atomPosition(Run& run, StructureCursor& input, bool& spacedReported) {
  const AtomLine atom = readAtomLine(input.line());
  switch (atom.how) {
    case AtomLineRead::InFields:
      break;
    case AtomLineRead::Spaced:
      if (!spacedReported) {
        run.out.line("Warning: the numbers of atom line " + std::to_string(input.lineNumber()) +
                     " are not in columns 11-30, 31-50 and 51-70; it and every such atom line are read as a "
                     "symbol and three numbers separated by blanks");
        spacedReported = true;
      }
      break;
    case AtomLineRead::FieldsAfterAll:
      run.out.line("Warning: atom line " + std::to_string(input.lineNumber()) +
                   " holds neither numbers in columns 11-30, 31-50 and 51-70 nor three numbers separated by "
                   "blanks; read in those columns");
      break;
    case AtomLineRead::Unreadable:
      input.readErrorStop(input.unreadableField(atom.firstColumn, atom.lastColumn) + " in an atom line");
  }
  return atom.position;
}

// One atom line (the line just read).
void readAtom(Run& run, StructureCursor& input, AtomsRead& read) {
  Vec3 position = atomPosition(run, input, read.spacedReported);
  Symbol symbol = makeSymbol(input.line());
  int z = 0;
  nugrep(symbol, z, run.out);
  const bool known = ElementTable::valid(z);
  if (!known) warnUnknownSymbol(run, input, symbol);

  const KeywordOptions& opt = run.header.keywords;
  const Completion& completion = run.header.completion;
  const bool cell = run.header.xtal.ndim == 3;
  // An atom without a known element is never completed periodically: the
  // later phases look its radius up by element number. Marker atoms stored
  // under "$allbonds" carry their element number as well.
  const bool selected = known && (completion.allbonds || (completion.allface && z <= kLastChemicalElement));
  const bool unwrapped = opt.unwrap && cell;
  if (unwrapped) {
    unwrapIntoCell(run, position);
    if (selected) storeForCompletion(run, position, z, run.scene.atoms().size());
  }

  run.scene.add(StructureAtom{symbol, position});
  read.elements.push_back(known ? z : 0);
  if (!unwrapped) placeAtom(run, read, run.scene.atoms().size() - 1, z, selected);
  if (known) useElement(run.elements, z, symbol, run.out);
}

// A slab found, or "$slab", with no completion mode chosen: the atoms are
// folded and stored for bond completion as if "$allbonds" had stood before
// the coordinates, so that the slab is drawn as a completed layer. Their
// place along the third cell vector is measured again from the folded
// positions, exactly as the atom lines would have been.
void completeAsSlab(Run& run, AtomsRead& read) {
  const std::vector<Vec3>& positions = run.scene.atoms().positions();
  run.header.completion.allbonds = true;
  if (run.header.keywords.unwrap) {
    // "$unwrap" has already placed every atom; they are stored as placed.
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (read.elements[i] != 0) storeForCompletion(run, positions[i], read.elements[i], i);
    }
    return;
  }
  resetRanges(run.atoms);
  read.folded3.clear();
  read.stored.clear();
  for (std::size_t i = 0; i < positions.size(); ++i)
    placeAtom(run, read, i, read.elements[i], read.elements[i] != 0);
}

// The layer straddles the fold boundary: the atoms stored (and so written)
// folded whose fraction is `below` or less move up by one third cell vector,
// so the layer is whole and starts right above the vacuum. Its extent and the
// box's follow.
void joinLayer(Run& run, const AtomsRead& read, const InnerGap& vacuum) {
  AtomStores& atoms = run.atoms;
  std::vector<Vec3>& written = run.scene.atoms().positions();
  const Lattice& xtal = run.header.xtal;
  for (std::size_t i = 0; i < read.stored.size(); ++i) {
    const std::int32_t s = read.stored[i];
    if (s < 0 || !(read.folded3[i] <= vacuum.below)) continue;
    Vec3& position = atoms.coor[static_cast<std::size_t>(s)].position;
    position = plus(position, xtal.cellvec[2]);
    written[i] = position;
  }
  resetRanges(atoms);
  atoms.fmin3 = vacuum.above;
  atoms.fmax3 = vacuum.below + 1.0f;
  for (const Vec3& position : written) {
    widen(atoms.writtenMin3, atoms.writtenMax3, toFractional(position, xtal.recvec)[2]);
  }
}

struct Vacuum {
  bool detected = false;  // the gap along z makes the cell a slab
  InnerGap inner;         // found: the layer straddles the fold boundary
};

// A layer with a vacuum gap of at least 15 bohr along z is a slab. The gap is
// the largest empty stretch of the folded third fractions round the cell:
// across the fold boundary, as the extent measures it, unless a longer one
// lies inside the cell. Without any atom there is no layer, and the empty
// extent must not pass for a gap.
Vacuum findVacuum(const Run& run, const AtomsRead& read) {
  const AtomStores& atoms = run.atoms;
  Vacuum vacuum;
  float gap = 1.0f - (atoms.fmax3 - atoms.fmin3);
  vacuum.inner = largestInnerGap(read.folded3);
  if (vacuum.inner.found && vacuum.inner.length() > gap) {
    gap = vacuum.inner.length();
  } else {
    vacuum.inner.found = false;
  }
  vacuum.detected = gap * run.header.xtal.cellvec[2][2] >= kSlabGap;
  return vacuum;
}

// The slab test. A slab (found, or "$slab") whose atoms were read with no
// completion mode is completed as with "$allbonds", and measured again.
void testForSlab(Run& run, AtomsRead& read) {
  static constexpr Layout kSlabReport("(a,2f8.3)");
  AtomStores& atoms = run.atoms;
  if (run.nat() == 0) return;
  Vacuum vacuum = findVacuum(run, read);
  const Completion& completion = run.header.completion;
  const bool cell = run.header.xtal.ndim == 3;
  if ((vacuum.detected || run.header.keywords.slab) && cell && !completion.allbonds && !completion.allface) {
    completeAsSlab(run, read);
    vacuum = findVacuum(run, read);
  }
  const bool detected = vacuum.detected;
  if (vacuum.inner.found && (detected || run.header.keywords.slab)) joinLayer(run, read, vacuum.inner);
  if (detected) {
    run.out.write(kSlabReport, {"slab detected!", atoms.fmin3, atoms.fmax3});
    atoms.slabFound = true;
  }
}

// The structure as the scene places it, for the outputs that follow it.
void traceStructure(Run& run, const AtomsRead& read) {
  const StructureAtoms& atoms = run.scene.atoms();
  if (run.command.followsStructure())
    run.trajectory.setStructure(atoms.symbols(), atoms.positions(), read.elements, run.header.xtal);
}

// The atom lines up to the first "$" line other than "$endq". Atoms that run
// to the end of the file make a scene all the same; a file that ends before
// the first atom leaves no scene to make.
Flow readAtomLines(Run& run, StructureCursor& input, AtomsRead& read) {
  for (;;) {
    if (!input.next()) {
      if (run.nat() == 0) return Flow::InputEnded;
      run.out.line("Warning: the structure file ends without $end; the scene holds the " +
                   std::to_string(run.nat()) + " atoms read");
      return Flow::Continue;
    }
    if (startsWith(input.line(), "$endq")) {
      run.out.line("showing Q marker section");
      continue;
    }
    if (input.line()[0] == '$') {
      warnKeywordAfterCoordinates(run, input);
      return Flow::Continue;
    }
    readAtom(run, input, read);
  }
}

}  // namespace

Flow readCoordinates(Run& run, StructureCursor& input) {
  run.out.line("Element Radius (display RGBcolor) in ATOMR format");
  resetRanges(run.atoms);
  // A section that stops early at an unreadable line leaves the atoms read
  // before in the scene, where they were placed.
  AtomsRead read;
  try {
    if (readAtomLines(run, input, read) == Flow::InputEnded) return Flow::InputEnded;
  } catch (...) {
    // The atoms read before an unreadable line are the structure as far as
    // it was read.
    traceStructure(run, read);
    throw;
  }
  // The movie scan starts after this line: the header and the atoms are no
  // optimisation steps.
  run.atoms.sectionEndLine = input.lineNumber();
  testForSlab(run, read);
  traceStructure(run, read);
  return Flow::Continue;
}

}  // namespace quorvel
