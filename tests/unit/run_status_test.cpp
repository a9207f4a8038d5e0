// Whole runs through the driver: the exit status and the diagnostic line of
// the failures that the small end-to-end cases cannot show.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "temp_run.hpp"

namespace quorvel {
namespace {

using testing_support::TempRun;
using testing_support::textFromStart;

struct Outcome {
  int status = -1;
  std::string err;
};

// Runs in the current directory, which a TempRun has made a fresh one.
Outcome run(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Outcome outcome;
  outcome.status = runQuorvel(args, out, err);
  outcome.err = textFromStart(err);
  std::fclose(out);
  std::fclose(err);
  return outcome;
}

TEST(RunStatus, FullPointStoreFailsWithTheLineOfTheAtomThatOverflowsIt) {
  TempRun dir;
  // A line with x, y, z in columns 11-30, 31-50, 51-70.
  auto line = [](const char* head, const char* x, const char* y, const char* z) {
    char text[128];
    std::snprintf(text, sizeof text, "%-10s%20s%20s%20s\n", head, x, y, z);
    return std::string(text);
  };
  std::string file = "$cell vector\n" + line("", "100.0", "0.0", "0.0") + line("", "0.0", "100.0", "0.0") +
                     line("", "0.0", "0.0", "100.0");
  file += "$allbonds\n$coordinates\n";
  const std::string atom = line("h", "0.0", "0.0", "1.0");
  for (int i = 0; i < 22500; ++i) file += atom;
  file += "$end\n";
  dir.writeFile("INCOOR", file);
  const Outcome outcome = run({"INCOOR"});
  EXPECT_EQ(outcome.status, 1);
  // Header: 3 cell lines after line 1, "$allbonds", "$coordinates": the
  // 22500th atom is on line 22506.
  EXPECT_EQ(
      outcome.err,
      "STOP n3\n"
      "quorvel: INCOOR, line 22506: more than 22499 atoms to complete periodically; l0.bs is incomplete\n");
}

TEST(RunStatus, AFailingRunLeavesADirectoryNamedLikeTheMovieAlone) {
  TempRun dir;
  dir.writeFile("INCOOR", "$coordinates\nH         x.5\n");
  std::filesystem::create_directory(dir.dir() / "l0.mv");
  dir.writeFile("l0.mv/keep", "kept\n");
  const Outcome outcome = run({"INCOOR"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(dir.readFile("l0.mv/keep"), "kept\n");
}

TEST(RunStatus, ACompleteConversionWithWarningsSucceeds) {
  TempRun dir;
  dir.writeFile("INCOOR", "$coordinates\nXx\n$end\n");
  dir.writeFile("l0.mv", "frame from an earlier run\n");
  const Outcome outcome = run({"INCOOR"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_FALSE(std::filesystem::exists(dir.dir() / "l0.mv"));
}

}  // namespace
}  // namespace quorvel
