#pragma once
// The movie phases and the movie's part of the end-of-run step.
#include "run/flow.hpp"
#include "run/run.hpp"
#include "run/structure_cursor.hpp"

namespace quorvel {

Flow setUpMovie(Run& run, StructureCursor& input);    // rewind, scan, create "l0.mv"
Flow runMovieLoop(Run& run, StructureCursor& input);  // optimisation frames, vibration modes

// A line beginning "Harmonic": from here on only vibration modes are read.
void enterVibrationModes(Run& run);

// End-of-run pieces.
void removeEmptyMovie(Run& run);
void printLatticeReport(Run& run);
// Steps were read but none was ended, so no frame was written: say why.
void warnStepsWithoutEnd(Run& run);

}  // namespace quorvel
