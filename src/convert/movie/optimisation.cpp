// The reading loop of the movie phase: optimisation steps become frames,
// lattice steps renew the cell, and the vibration tables are handed over to
// the mode animation.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/step_energy.hpp"
#include "movie/frame_gate.hpp"
#include "movie/phases.hpp"
#include "movie/vibration.hpp"
#include "run/line_kinds.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

constexpr std::size_t kLabelWidth = 78;
// Columns 20 to 78 of the latest step-end line label every frame.
constexpr std::size_t kLabelFirst = 19;
constexpr std::size_t kLabelLength = 59;

bool isLatticeStepEnd(std::string_view line) {
  return isLine(LineKind::CellLine, line) || isLine(LineKind::AllDone, line);
}

// ((p + a V1) + b V2) + c V3 for the whole cells a, b, c: the sums by which
// the image was made, in the given cell.
Vec3 cellsAway(const Vec3& p, const std::array<std::int32_t, 3>& cells, const Cell& cell) {
  Vec3 r = p;
  for (std::size_t j = 0; j < 3; ++j) r = plus(r, scaled(static_cast<float>(cells[j]), cell[j]));
  return r;
}

struct StepLoop {
  StepLoop(Run& r, StructureCursor& structureInput) : run(r), input(structureInput), movie(r.movie) {}

  Run& run;
  StructureCursor& input;
  MovieState& movie;
  std::int32_t istep = 0;    // step headers since the start or the last new cell
  std::int32_t latstep = 0;  // new cells reported
  FrameGate framegate = FrameGate::Open;
  bool latfinal = false;                                  // the current line completes a lattice step
  std::string steplabel = std::string(kLabelWidth, ' ');  // latest step-end line
  // Atoms moved by coordinate lines since the step header: the next line
  // moves the atom after them; the others keep their current positions.
  std::size_t ncur = 0;
  // A free read that ends early at "/" leaves the values of the line before.
  float xyz[3] = {0.0f, 0.0f, 0.0f};
  bool warnedExtraAtoms = false;
  // A new cell has been read: images sit on its lattice from then on.
  bool cellRenewed = false;
  // An atom moved since the images were last placed (at the last frame).
  bool imagesBehind = false;

  Flow readAll();
  Flow handleLine();
  void latticeStepEnd();
  void takeCoordinateLine();
  void traceStep();
  void writeFrame();
  void placeImages();
  void readNewCell();
  void recomputeCorners();
};

// The loop reads to the end of the file, or hands the rest of it to the mode
// animation.
Flow StepLoop::readAll() {
  while (input.next()) {
    if (handleLine() == Flow::InputEnded) break;
  }
  return Flow::InputEnded;
}

// Continue, or InputEnded once the mode animation has taken the rest.
Flow StepLoop::handleLine() {
  const std::string& line = input.line();
  if (isLine(LineKind::VibrationStart, line)) enterVibrationModes(run);
  if (movie.vibmode) {
    if (isLine(LineKind::ModeTableStart, line)) {
      // The modes move the images from their places beside the atoms'
      // current positions, on the current lattice.
      if (cellRenewed || imagesBehind) placeImages();
      animateVibrations(run, input);
      return Flow::InputEnded;
    }
    return Flow::Continue;
  }
  const bool stepEnd = isLine(LineKind::StepEnd, line);
  if (stepEnd) steplabel.assign(line, 0, kLabelWidth);
  if (isLatticeStepEnd(line)) latticeStepEnd();
  if (run.opt().allsteps) framegate = FrameGate::Open;

  if (stepEnd) movie.stepEndSeen = true;
  if (isLine(LineKind::StepHeader, line)) {
    ncur = 0;
    ++istep;
    ++movie.stepHeaders;
    return Flow::Continue;
  }
  if (isLine(LineKind::EmptyStepLine, line)) return Flow::Continue;
  if (stepEnd || latfinal) {
    if (stepEnd) traceStep();
    if (mayWriteFrame(framegate)) writeFrame();
    if (latfinal) framegate = afterLatticeStepEnd(framegate);
    latfinal = false;
    return Flow::Continue;
  }
  if (isLine(LineKind::StepLine, line)) {
    takeCoordinateLine();
    return Flow::Continue;
  }
  if (isLine(LineKind::OptimisationStart, line)) {
    framegate = FrameGate::ClosedForTwoLatticeSteps;
    return Flow::Continue;
  }
  if (isLine(LineKind::CellLine, line)) readNewCell();
  return Flow::Continue;
}

void StepLoop::latticeStepEnd() {
  run.out.line("ck_ca ", input.line());
  if (!run.opt().latopt) return;
  framegate = afterLatticeStepEnd(framegate);
  if (framegate == FrameGate::Open) latfinal = true;
  if (latfinal) {
    movie.latreport = true;
    movie.abcfinal = abc(movie.cell.cellvec, kAngstromPerBohr, movie.cellVolume);
    static constexpr Layout kAbcFinal("(a,3f10.3,f10.1,3f8.1)");
    const CellParameters& p = movie.abcfinal;
    run.out.write(kAbcFinal, {"ABC+fin", p.a, p.b, p.c, p.volume, p.alpha, p.beta, p.gamma});
  }
}

void StepLoop::takeCoordinateLine() {
  movie.mvcontent = true;
  std::vector<Vec3>& atoms = run.scene.atoms().positions();
  if (ncur >= atoms.size()) {
    // More coordinate lines than atoms: there is no atom to move.
    if (!warnedExtraAtoms) {
      run.out.line("Warning: coordinate lines beyond the atoms of the structure are ignored");
      warnedExtraAtoms = true;
    }
    return;
  }
  // x, y, z are the first three free-format numbers of columns 8 to 42; a
  // "/" before the third keeps the values of the previous line.
  const std::string_view columns = std::string_view(input.line()).substr(7, 35);
  if (readFree(columns, {&xyz[0], &xyz[1], &xyz[2]}) != FreeOutcome::Complete) {
    input.unreadableNumber(8, 42);
  }
  const Vec3 read{xyz[0], xyz[1], xyz[2]};
  Vec3& current = atoms[ncur];
  if (movie.cell.ndim > 0) {
    // Place the atom on the periodic image of its new position that lies next
    // to its reference position.
    const Vec3& reference = movie.reference[ncur];
    Vec3 d = minus(read, reference);
    redresb(movie.cell, d);
    current = plus(reference, d);
  } else {
    current = read;
  }
  imagesBehind = true;
  ++ncur;
}

// Every step, framed or not, for the outputs that follow the structure: its
// numbers, energy and cell, and the atoms where the movie places them.
void StepLoop::traceStep() {
  if (!run.command.followsStructure()) return;
  const StepEnergy energy = readStepEnergy(input.line());
  StructureState state;
  state.step = istep;
  state.latstep = latstep;
  state.energy = energy.energy;
  state.gradient = energy.gradient;
  state.cell = movie.cell.cellvec;
  run.trajectory.addStep(std::move(state), run.scene.atoms().positions());
}

void StepLoop::writeFrame() {
  const std::string_view label = std::string_view(steplabel).substr(kLabelFirst, kLabelLength);
  static constexpr Layout kFrameNo("(a,4i4,a)");
  run.out.write(kFrameNo, {"frame no=", istep, latstep, reportedGate(framegate), run.nimg(), label});
  movie.frameWritten = true;

  // Every frame holds every moving point of the scene, in its order.
  placeImages();
  movie.file.writeFrame(istep, latstep, label, run.scene);
  if (run.command.followsStructure()) run.trajectory.noteFrame(run.trajectory.lastState());
}

// Each image follows its source atom. Until the cell changes it is shifted
// by the atom's folded displacement from the atom's reference position; once
// a new cell has been read it lies its own whole cells away from the atom
// along the current cell vectors, so it moves with the lattice.
void StepLoop::placeImages() {
  imagesBehind = false;
  SceneModel& scene = run.scene;
  const std::vector<Vec3>& atoms = scene.atoms().positions();
  const std::size_t nat = atoms.size();
  for (std::size_t m = 0; m < scene.imageCount(); ++m) {
    const CopyOf& copyOf = scene.imageCopyOf(m);
    const auto source = static_cast<std::size_t>(copyOf.source);
    Vec3& placed = scene.imagePosition(m);
    if (cellRenewed) {
      placed = cellsAway(atoms[source], copyOf.cells, movie.cell.cellvec);
      continue;
    }
    Vec3 d = minus(atoms[source], movie.reference[source]);
    redresb(movie.cell, d);
    placed = plus(movie.reference[nat + m], d);
  }
}

void StepLoop::readNewCell() {
  movie.mvcontent = true;
  if (run.opt().allstrain) framegate = FrameGate::ClosedForOneLatticeStep;
  istep = 0;

  Cell& cell = movie.cell.cellvec;
  input.readCellVectors(cell, "a new cell");
  if (framegate != FrameGate::PastFinalLatticeStep) {
    ++latstep;
    static constexpr Layout kCell("(a,i3,3(2x,3f8.3))");
    run.out.write(kCell, {"cell", reportedGate(framegate), cell[0][0], cell[0][1], cell[0][2], cell[1][0],
                          cell[1][1], cell[1][2], cell[2][0], cell[2][1], cell[2][2]});
  }
  recip(cell, movie.cell.recvec, movie.cellVolume);
  cellRenewed = true;
  // Only a periodic structure folds atoms into the new cell; a molecule keeps
  // its coordinates as read, whatever the cell lines hold.
  if (movie.cell.ndim > 0) input.requireUsableCell(movie.cell, movie.cellVolume);
  recomputeCorners();
}

// The box of the new cell: the whole cell, or a slab's layer at the same
// fractions of the new third vector as in the scene, centred at the same
// fractions as the scene's. Only a box drawn by its corners moves.
void StepLoop::recomputeCorners() {
  std::vector<CellCorner>& corners = run.scene.corners();
  if (corners.empty()) return;
  const std::array<Vec3, 8> box = drawnCellBox(movie.cell.cellvec, run.scene.boxEnds, run.scene.boxCentre);
  for (std::size_t k = 0; k < corners.size() && k < box.size(); ++k) corners[k].position = box[k];
}

}  // namespace

void warnStepsWithoutEnd(Run& run) {
  const MovieState& movie = run.movie;
  if (movie.stepHeaders == 0 || movie.stepEndSeen || movie.frameWritten) return;
  run.out.line("Warning: " + std::to_string(movie.stepHeaders) +
               " optimisation steps read, but no frame was written: a step ends with a line beginning "
               "\"df  bin\", and there is none");
}

Flow runMovieLoop(Run& run, StructureCursor& input) {
  StepLoop loop(run, input);
  return loop.readAll();
}

}  // namespace quorvel
