// The phase table: the run order, and the conditions that alone decide
// whether a phase runs (the phases do not test them again).
#include "driver/phase_table.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "input/phases.hpp"
#include "movie/phases.hpp"
#include "scene/phases.hpp"
#include "surface/phases.hpp"
#include "temp_run.hpp"

namespace quorvel {
namespace {

using testing_support::TempRun;
using PhaseFunction = Flow (*)(Run&, StructureCursor&);

const Phase& phaseOf(PhaseFunction function) {
  for (const Phase& phase : phaseTable()) {
    if (phase.run == function) return phase;
  }
  ADD_FAILURE() << "phase not in the table";
  return phaseTable().front();
}

TEST(PhaseTable, RunOrder) {
  const std::vector<PhaseFunction> expected{
      readRadiusOverrides,
      readKeywordHeader,
      readCoordinates,
      withoutInput<settleOptions>,
      withoutInput<writeBondImages>,
      withoutInput<writeFaceAtoms>,
      withoutInput<writeCellOutline>,
      readSolvationSurface,
      withoutInput<writeSpeciesAndBonds>,
      setUpMovie,
      runMovieLoop,
  };
  std::vector<PhaseFunction> order;
  for (const Phase& phase : phaseTable()) order.push_back(phase.run);
  EXPECT_EQ(order, expected);
}

TEST(PhaseTable, ConditionsFollowTheFileTheCellAndTheSettledOptions) {
  TempRun t;  // a fresh directory: no "ATOMR"
  quorvel::Run& run = *t.run;
  EXPECT_FALSE(phaseOf(readRadiusOverrides).when(run));
  t.writeFile("ATOMR", "");
  EXPECT_TRUE(phaseOf(readRadiusOverrides).when(run));

  EXPECT_FALSE(phaseOf(withoutInput<writeCellOutline>).when(run));  // a molecule
  run.header.xtal.ndim = 3;
  EXPECT_TRUE(phaseOf(withoutInput<writeCellOutline>).when(run));

  // Bonds and face atoms follow the settled options, not the keywords; the
  // options cannot be read before they are settled.
  run.header.keywords.allbonds = true;
  run.header.keywords.allface = true;
  EXPECT_THROW(phaseOf(withoutInput<writeBondImages>).when(run), std::logic_error);
  RunOptions settled;
  settled.allbonds = true;
  run.settle(settled);
  EXPECT_TRUE(phaseOf(withoutInput<writeBondImages>).when(run));
  EXPECT_FALSE(phaseOf(withoutInput<writeFaceAtoms>).when(run));

  for (PhaseFunction always :
       {readKeywordHeader, readCoordinates, withoutInput<settleOptions>, readSolvationSurface,
        withoutInput<writeSpeciesAndBonds>, setUpMovie, runMovieLoop}) {
    EXPECT_TRUE(phaseOf(always).when(run));
  }
}

}  // namespace
}  // namespace quorvel
