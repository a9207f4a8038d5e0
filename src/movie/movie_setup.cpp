#include <unistd.h>

#include <algorithm>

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
  run.mvcontent = true;
  for (;;) {
    run.nextStructureLine();
    const std::string& line = run.linebuf;
    if (startsWith(line, "df") || startsWith(line, "cell")) break;
    if (startsWith(line, "Harmonic")) {
      run.vibmode = true;
      run.out.line("vibration steps detected");
      break;
    }
  }

  run.movie.create(kMovieName);
  run.movieCreated = true;
  run.mvcontent = false;

  // Current geometry: the atoms where the scene put them, then the images.
  const std::size_t atomValues = 3 * static_cast<std::size_t>(run.nat);
  const std::size_t imageValues = 3 * static_cast<std::size_t>(run.nimg);
  run.coor.assign(atomValues + imageValues, 0.0f);
  std::copy_n(run.coor0.begin(), atomValues, run.coor.begin());
  std::copy_n(run.imgpos.begin(), imageValues, run.coor.begin() + static_cast<std::ptrdiff_t>(atomValues));
}

void removeEmptyMovie(Run& run) {
  if (!run.movieCreated || run.mvcontent) return;
  run.movie.discard();
  ::unlink(kMovieName);
}

}  // namespace quorvel
