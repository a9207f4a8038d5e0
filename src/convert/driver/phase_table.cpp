/*
 * Lists the phases of a run in the order the driver walks them, each with the predicate that
 * decides whether it runs. The driver stops at the first phase that returns InputEnded.
 */
#include "driver/phase_table.hpp"

#include <sys/stat.h>

#include "input/phases.hpp"
#include "movie/phases.hpp"
#include "scene/phases.hpp"
#include "surface/phases.hpp"

namespace quorvel {

namespace {

bool always(const Run&) { return true; }
// The test is made when the driver reaches this phase, and only in the current folder.
bool atomrExists(const Run&) {
  struct stat info {};
  return ::stat("ATOMR", &info) == 0;
}
bool withAllbonds(const Run& run) { return run.opt().allbonds; }
bool withAllface(const Run& run) { return run.opt().allface; }
// The cell outline is drawn only for a three-dimensional lattice.
bool withCell(const Run& run) { return run.header.xtal.ndim == 3; }

// The three entries with a section are the ones that read the structure file line by line. An
// early end in any other phase is reported as "early".
constexpr Phase kPhases[] = {
    {readRadiusOverrides, atomrExists},
    {readKeywordHeader, always, "in the keyword header, before \"$coordinates\""},
    {readCoordinates, always, "in the coordinate section"},
    {withoutInput<settleOptions>, always},
    {withoutInput<writeBondImages>, withAllbonds},
    {withoutInput<writeFaceAtoms>, withAllface},
    {withoutInput<writeCellOutline>, withCell},
    {readSolvationSurface, always},
    {withoutInput<writeSpeciesAndBonds>, always},
    {setUpMovie, always},
    {runMovieLoop, always},
};

}  // namespace

std::span<const Phase> phaseTable() { return kPhases; }

}  // namespace quorvel
