#include <unistd.h>

#include "movie/phases.hpp"
#include "text/columns.hpp"
#include "text/stops.hpp"

namespace quorvel {

namespace {

constexpr const char* kMovieName = "l0.mv";

}  // namespace

void setUpMovie(Run& run) {
  // An old movie must not survive a run that writes none. Only a file is
  // removed (unlink leaves a directory of that name alone, and creating the
  // movie then fails with a diagnostic), and never the structure file itself.
  if (run.structure.isSameFileAs(kMovieName)) {
    throw RunFailure{"quorvel: cannot create l0.mv: it is the structure file " + run.structure.name() +
                     " being read"};
  }
  ::unlink(kMovieName);

  // Find the first sign of optimisation steps or vibration modes; that line
  // is consumed. The end of the file here ends the run without a movie.
  run.movie.mvcontent = true;
  for (;;) {
    run.nextStructureLine();
    const std::string& line = run.linebuf;
    if (startsWith(line, "df") || startsWith(line, "cell")) break;
    if (startsWith(line, "Harmonic")) {
      run.movie.vibmode = true;
      run.out.line("vibration steps detected");
      break;
    }
  }

  run.movie.file.create(kMovieName);
  run.movie.created = true;
  run.movie.mvcontent = false;

  // The current cell and its box start as the header's cell and the drawn
  // outline; the current geometry as the atoms where the scene put them, then
  // the images.
  run.movie.cell = run.header.xtal;
  run.movie.cellVolume = run.header.cellVolume;
  run.movie.corners = run.cellcorner;
  run.movie.curgeom = run.atoms.coor0;
  for (const Image& image : run.images) run.movie.curgeom.push_back(image.position);
}

void removeEmptyMovie(Run& run) {
  if (!run.movie.created || run.movie.mvcontent) return;
  run.movie.file.discard();
  ::unlink(kMovieName);
}

}  // namespace quorvel
