#pragma once
// The phases of a run, in the order the driver calls them.
#include "run/run.hpp"

namespace quorvel {

void readRadiusOverrides(Run& run);   // "ATOMR"                       (elements/)
void readKeywordHeader(Run& run);     // header up to "$coordinates"   (input/)
void readCoordinates(Run& run);       // atoms, folding, slab test     (input/)
void writeBondImages(Run& run);       // with allbonds                 (scene/)
void writeFaceAtoms(Run& run);        // with allface                  (scene/)
void writeCellOutline(Run& run);      // with a cell                   (scene/)
void readSolvationSurface(Run& run);  // surface energy and points     (surface/)
void writeSpeciesAndBonds(Run& run);  // species, bonds, closing       (scene/)
void setUpMovie(Run& run);            // scan, create "l0.mv"          (movie/)
void runMovieLoop(Run& run);          // optimisation frames, modes    (movie/)

// End-of-run pieces owned by the movie subsystem.
void removeEmptyMovie(Run& run);
void printLatticeReport(Run& run);

}  // namespace quorvel
