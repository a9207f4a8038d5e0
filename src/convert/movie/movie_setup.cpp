#include "movie/phases.hpp"
#include "run/line_kinds.hpp"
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
    if (isLine(LineKind::StepLine, line) || isLine(LineKind::CellLine, line)) {
      if (isLine(LineKind::StepHeader, line)) run.movie.stepHeaders = 1;
      break;
    }
    if (isLine(LineKind::VibrationStart, line)) {
      enterVibrationModes(run);
      break;
    }
    if (!input.next()) return Flow::InputEnded;
  }

  run.movie.file.create(kMovieName, run.scene.unit());
  run.movie.created = true;
  run.movie.mvcontent = false;

  // The current cell starts as the header's; the frames move the scene's
  // points from where the scene placed them: the atoms, then the images.
  run.movie.cell = run.header.xtal;
  run.movie.cellVolume = run.header.cellVolume;
  run.movie.reference = run.scene.movingPoints();
  return Flow::Continue;
}

void enterVibrationModes(Run& run) {
  run.movie.vibmode = true;
  run.out.line("vibration steps detected");
}

void removeEmptyMovie(Run& run) {
  if (!run.movie.created || run.movie.mvcontent) return;
  run.movie.file.discard();
}

}  // namespace quorvel
