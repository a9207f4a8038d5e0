// Whole runs through the driver: the exit status and the diagnostic line of
// the failures that the small end-to-end cases cannot show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_run.hpp"
#include "whole_run.hpp"

namespace quorvel {
namespace {

using testing_support::Outcome;
using testing_support::runWhole;
using testing_support::TempRun;

TEST(RunStatus, AFailingRunLeavesADirectoryNamedLikeTheMovieAlone) {
  TempRun dir;
  dir.writeFile("INCOOR", "$coordinates\nH         x.5\n");
  std::filesystem::create_directory(dir.dir() / "l0.mv");
  dir.writeFile("l0.mv/keep", "kept\n");
  const Outcome outcome = runWhole({"INCOOR"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(dir.readFile("l0.mv/keep"), "kept\n");
}

TEST(RunStatus, ACompleteConversionWithWarningsSucceeds) {
  TempRun dir;
  dir.writeFile("INCOOR", "$coordinates\nXx\n$end\n");
  dir.writeFile("l0.mv", "frame from an earlier run\n");
  const Outcome outcome = runWhole({"INCOOR"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_FALSE(std::filesystem::exists(dir.dir() / "l0.mv"));
}

}  // namespace
}  // namespace quorvel
