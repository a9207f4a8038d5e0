#pragma once
// Everything one run shares between its phases, grouped by the phase that
// writes it; later phases only read it. The scene model is built by the
// phases in turn, each appending its records; the console, the scene file
// and the element table are tools the phases use; the structure file is read
// through the cursor the phases are handed (run/structure_cursor.hpp).
#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "elements/elements.hpp"
#include "formats/movie_file.hpp"
#include "formats/scene.hpp"
#include "formats/scene_file.hpp"
#include "formats/trajectory.hpp"
#include "lattice/lattice.hpp"
#include "run/options.hpp"
#include "run/records.hpp"
#include "text/sink.hpp"

namespace quorvel {

// Written at start-up: the command line.
struct CommandLine {
  std::string strucname = std::string(78, ' ');  // argument 1, 78 columns
  char drawmode = ' ';                           // first character of argument 2
  bool xyz = false;                              // --xyz: l0.xyz as well
  bool html = false;                             // --html: l0.html as well
  // The outputs that follow the structure's own atoms through the run.
  bool followsStructure() const { return xyz || html; }
};

// Written by the keyword header.
struct HeaderResult {
  KeywordOptions keywords;
  Completion completion;    // chosen from the keywords, the drawing mode and the cell (and a slab)
  Lattice xtal;             // the header's cell; ndim 0 for a molecule
  float cellVolume = 0.0f;  // of that cell
  CellParameters abcstart;  // its parameters (angstrom, degrees)
};

// Written by the coordinate section.
struct AtomStores {
  // Atoms selected for periodic completion, in the order read. Every atom
  // read is a structure atom of the scene model, where the scene places it.
  std::vector<StoredAtom> coor;
  // The range of the third fractional coordinate over the atoms of a cell,
  // folded into the cell: what the slab test measures and reports (for a
  // layer it joins across the cell boundary, the joined layer's range).
  float fmin3 = 1.0f;
  float fmax3 = -1.0f;
  // The same range over the atoms where the scene writes them (folded or as
  // read): the height of the slab box.
  float writtenMin3 = 1.0f;
  float writtenMax3 = -1.0f;
  bool slabFound = false;  // a vacuum gap of 15 bohr or more along z
  // The structure-file line that ended the section (the "$" line, or the
  // last line of a file without one).
  std::int64_t sectionEndLine = 0;

  // Reals in use in `coor`, four per stored atom.
  std::int32_t ncoor() const { return static_cast<std::int32_t>(4 * coor.size()); }
};

// Written by the solvation-surface phase.
struct SolvationFacts {
  bool dielectricRead = false;  // a Dielect value was read: segments have six values
  bool surfaceDrawn = false;    // surface points were written
  // The scene then lists the species of the charge colour classes.
  bool classSpecies() const { return dielectricRead || surfaceDrawn; }
};

// Written by the movie phases.
struct MovieState {
  MovieFile file;          // "l0.mv"
  bool created = false;    // "l0.mv" has been created
  bool mvcontent = false;  // it has something to show
  bool vibmode = false;    // the file holds vibration modes
  bool latreport = false;  // a lattice step was completed: report the change at the end
  // Step headers read (the one the scan stopped on included), whether a
  // step-end line was met, whether a frame was written.
  std::int32_t stepHeaders = 0;
  bool stepEndSeen = false;
  bool frameWritten = false;
  CellParameters abcfinal;  // of the cell that completed a lattice step (angstrom, degrees)
  // The current cell: the header's until a lattice step brings a new one.
  Lattice cell;
  float cellVolume = 0.0f;
  // The atoms read, then the images, where the scene placed them (bohr):
  // the frames move the scene model's points, and place them from these.
  std::vector<Vec3> reference;
};

struct Run {
  // The report goes to `consoleFile`; on a terminal its control characters
  // are masked (decided here, once for the run).
  explicit Run(std::FILE* consoleFile);

  Sink out;  // the console report
  // The scene: the phases append its records; "l0.bs" is written from it
  // once it is finished, or as far as it got when the run stops early. The
  // movie then moves its points frame by frame.
  SceneModel scene;
  SceneFile sceneFile;
  // Defaults at start-up, "ATOMR" overrides, default radii as atoms are read.
  ElementTable elements;

  CommandLine command;       // start-up
  HeaderResult header;       // keyword header
  AtomStores atoms;          // coordinate section
  SolvationFacts solvation;  // solvation surface
  // The structure's own atoms through the run, kept only when an output
  // that follows them is asked for (command.followsStructure()).
  Trajectory trajectory;
  MovieState movie;  // movie phases

  // The settled options. Reading them before they are settled is a
  // programming error (std::logic_error): they would silently be defaults.
  const RunOptions& opt() const {
    if (!settled_) throw std::logic_error("the options are read before they are settled");
    return opt_;
  }
  // Settles the options, once: a second call is a programming error.
  void settle(const RunOptions& options);

  // Atoms read, and images (bond images and face copies) made.
  std::int32_t nat() const { return static_cast<std::int32_t>(scene.atoms().size()); }
  std::int32_t nimg() const { return static_cast<std::int32_t>(scene.imageCount()); }

 private:
  RunOptions opt_;
  bool settled_ = false;
};

}  // namespace quorvel
