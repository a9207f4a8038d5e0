// Whole runs through the driver: the exit status and the diagnostic line of
// the failures that the small end-to-end cases cannot show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "whole_run.hpp"
#include "work_folder.hpp"

namespace quorvel {
namespace {

using testing_support::Outcome;
using testing_support::runWhole;
using testing_support::WorkFolder;

TEST(RunStatus, AFailingRunLeavesADirectoryNamedLikeTheMovieAlone) {
  WorkFolder dir;
  dir.write("INCOOR", "$coordinates\nH         x.5\n");
  std::filesystem::create_directory(dir.dir() / "l0.mv");
  dir.write("l0.mv/keep", "kept\n");
  const Outcome outcome = runWhole({"INCOOR"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(dir.read("l0.mv/keep"), "kept\n");
}

TEST(RunStatus, ACompleteConversionWithWarningsSucceeds) {
  WorkFolder dir;
  dir.write("INCOOR", "$coordinates\nXx\n$end\n");
  dir.write("l0.mv", "frame from an earlier run\n");
  const Outcome outcome = runWhole({"INCOOR"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_FALSE(std::filesystem::exists(dir.dir() / "l0.mv"));
}

}  // namespace
}  // namespace quorvel
