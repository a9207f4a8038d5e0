// Settling the options: the completion mode the coordinate section needs, and
// every option of the run once the atoms have been read.
#include "input/settle_options.hpp"

#include "input/phases.hpp"
#include "text/layout.hpp"

namespace quorvel {

Completion chooseCompletion(const KeywordOptions& keywords, char drawmode, int ndim) {
  Completion chosen{keywords.allbonds, keywords.allface};
  if (chosen.allbonds && drawmode == 'f') chosen = {false, true};
  if (chosen.allface && drawmode == 'b') chosen = {true, false};
  if (ndim <= 2) chosen = {false, false};
  return chosen;
}

Flow settleOptions(Run& run) {
  RunOptions settled;
  static_cast<KeywordOptions&>(settled) = run.header.keywords;
  settled.allbonds = run.header.completion.allbonds;
  settled.allface = run.header.completion.allface;
  // The slab test has already completed a slab with bonds unless face atoms
  // were chosen; the report says so here, after the coordinate section.
  settled.slab = settled.slab || run.atoms.slabFound;
  if (settled.slab && !settled.allface) {
    static constexpr Layout kBondsReport("(a,i3)");
    run.out.write(kBondsReport, {"show all bonds in slab"});
  }
  run.settle(settled);
  run.trajectory.setSlab(settled.slab);
  return Flow::Continue;
}

}  // namespace quorvel
