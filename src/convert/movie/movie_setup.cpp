#include "movie/phases.hpp"
#include "movie/step_lines.hpp"
#include "text/columns.hpp"
#include "text/stops.hpp"

namespace quorvel {

namespace {

constexpr const char* kMovieName = "l0.mv";

}  // namespace

Flow setUpMovie(Run& run, StructureCursor& input) {
  // The movie reads the structure file again from its start.
  input.rewind();
  // The movie replaces "l0.mv" when the run ends; the structure file itself
  // is never replaced. (An old movie of a run that writes none is removed
  // when the scene is put in place.)
  if (input.isSameFileAs(kMovieName)) {
    throw RunFailure{"quorvel: cannot create l0.mv: it is the structure file " + input.name() +
                     " being read"};
  }

  // Find the first sign of optimisation steps or vibration modes after the
  // coordinate section (a title such as "dft study" or "cell relaxation" in
  // the header is no step); that line is consumed. The end of the file here
  // ends the run without a movie.
  run.movie.mvcontent = true;
  do {
    if (!input.next()) return Flow::InputEnded;
  } while (input.lineNumber() <= run.atoms.sectionEndLine);
  for (;;) {
    const std::string& line = input.line();
    if (startsWith(line, "df") || startsWith(line, "cell")) {
      if (isStepHeader(line)) run.movie.stepHeaders = 1;
      break;
    }
    if (startsWith(line, "Harmonic")) {
      run.movie.vibmode = true;
      run.out.line("vibration steps detected");
      break;
    }
    if (!input.next()) return Flow::InputEnded;
  }

  run.movie.file.create(kMovieName, run.scene.unit());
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
  return Flow::Continue;
}

void removeEmptyMovie(Run& run) {
  if (!run.movie.created || run.movie.mvcontent) return;
  run.movie.file.discard();
}

}  // namespace quorvel
