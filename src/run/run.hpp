#pragma once
// Everything one run shares between its phases. A phase writes the fields it
// owns; later phases read them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/elements.hpp"
#include "formats/movie_file.hpp"
#include "formats/scene_file.hpp"
#include "lattice/lattice.hpp"
#include "text/line_file.hpp"
#include "text/sink.hpp"

namespace quorvel {

struct RunOptions {
  std::string strucname = std::string(78, ' ');  // argument 1, 78 columns
  char drawmode = ' ';                           // first character of argument 2
  bool allbonds = false;
  bool allface = false;
  bool slab = false;
  bool allstrain = false;
  bool allsteps = false;
  bool dolines = false;
  bool doangs = false;
  bool dopm = false;
  bool unwrap = false;
  bool latopt = false;
  float vibampli = 1.0f;
  std::int32_t nanim = 3;
  // Lower and upper bounds of x, then y, then z (bohr).
  std::array<float, 6> cosmobox{-1000.0f, 1000.0f, -1000.0f, 1000.0f, -1000.0f, 1000.0f};

  // A length in bohr in the unit the scene shows the atoms read, element
  // radii and bond lengths in: picometre with dopm (which wins), angstrom with
  // doangs, else bohr unchanged.
  float shownLength(float bohr) const {
    if (dopm) return bohr * kPicometrePerBohr;
    if (doangs) return bohr * kAngstromPerBohr;
    return bohr;
  }
};

// An atom kept for periodic completion: one entry of `coor`.
struct StoredAtom {
  Vec3 position{};          // bohr, folded into the home cell
  int element = 0;          // element number, 1..108
  std::int32_t source = 0;  // its number among the atoms read, from 0
};

// A bond image or face copy: one entry of the image list.
struct Image {
  Vec3 position{};          // bohr
  std::int32_t imgsrc = 0;  // the atom it copies, numbered among the atoms read from 0
};

// `coor` holds four reals per stored atom within 90000 reals: the store is
// full (stop "n3") once it would hold more than 89999, i.e. beyond this many atoms.
inline constexpr std::int32_t kMaxStoredAtoms = 89999 / 4;
// At most this many images (bond images and face copies together).
inline constexpr std::int32_t kMaxImages = 2000;

struct Run {
  explicit Run(std::FILE* consoleFile) : out(consoleFile, "standard output", false) {}

  Sink out;  // the console report
  RunOptions opt;
  ElementTable elements;
  Lattice xtal;
  std::array<float, 7> abcstart{};
  float cellVolume = 0.0f;  // from the latest recip call

  std::string linebuf = std::string(kLineWidth, ' ');
  LineFile structure;
  SceneFile scene;

  // Atoms selected for periodic completion, in the order read.
  std::vector<StoredAtom> coor;
  // Every atom read, where the scene placed it (bohr).
  std::vector<Vec3> coor0;
  float fmin3 = 1.0f;
  float fmax3 = -1.0f;

  // Image list: bond images and face copies, in scene order.
  std::vector<Image> images;

  std::array<Vec3, 8> cellcorner{};  // A1, B1, A2, B2, A3, B3, A4, B4
  Vec3 cornerThird{};                // copy of the header's third cell vector

  bool cosmoseen = false;

  // Movie phase.
  bool movieCreated = false;
  bool mvcontent = false;
  bool vibmode = false;
  bool latreport = false;
  std::array<float, 7> abcfinal{};
  MovieFile movie;
  // The movie's current geometry: the atoms read, then the images, where the
  // latest frame put them (bohr).
  std::vector<Vec3> curgeom;

  // Atoms read, reals in use in `coor` (four per stored atom), images.
  std::int32_t nat() const { return static_cast<std::int32_t>(coor0.size()); }
  std::int32_t ncoor() const { return static_cast<std::int32_t>(4 * coor.size()); }
  std::int32_t nimg() const { return static_cast<std::int32_t>(images.size()); }

  // Reads the next structure-file line into linebuf. At the end of the file
  // the run goes to the end-of-run step (throws StructureEnd); a failed read
  // is the "Error" fatal stop.
  void nextStructureLine();
  // The same, but reports the end of the file to the caller (returns false).
  bool nextStructureLineOrEnd();
  // "Error" and linebuf on the console, then a fatal stop without stop text;
  // `cause` says what could not be read, for the diagnostic line.
  [[noreturn]] void readErrorStop(const std::string& cause);
  // "INCOOR, line 7": the structure file and the line just read, and
  // "INCOOR, after line 7" for what should have followed it.
  std::string atLine() const;
  std::string afterLine() const;
  // A number that cannot be read where no branch handles it: exit status 2
  // with a diagnostic naming the file, the line, the columns and the text.
  [[noreturn]] void unreadableNumber(int firstColumn, int lastColumn) const;
  // "INCOOR, line 7, columns 11-30: cannot read a number from "..."".
  std::string unreadableField(int firstColumn, int lastColumn) const;
  // Reads the three cell-vector lines that follow into `cell`, each with the
  // x, y, z of a vector in the columns of an atom line. The file may not end
  // inside them: that is the "Error" stop, its diagnostic naming `block`. A
  // number that cannot be read ends the run with exit status 2.
  void readCellVectors(Cell& cell, std::string_view block);
  // After recip on the three cell-vector lines just read: a cell without a
  // usable volume (coplanar vectors, or products out of float range) would
  // fold every atom into meaningless points, so it ends the run with exit
  // status 2 and a diagnostic naming the lines.
  void requireUsableCell() const;
};

}  // namespace quorvel
