// The process start-up that all three programs share: how a run's ending
// becomes the exit status, and what an ending signal does before and after
// an output has taken its place. Each case runs in a child process of its
// own (a death test), since it installs handlers and raises signals.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "process/process_start.hpp"
#include "text/replacement_file.hpp"
#include "work_folder.hpp"

namespace quorvel {
namespace {

int endsWithFive(const std::vector<std::string>&, std::FILE*, std::FILE*) { return 5; }
int runsOutOfMemory(const std::vector<std::string>&, std::FILE*, std::FILE*) { throw std::bad_alloc(); }
int failsInside(const std::vector<std::string>&, std::FILE*, std::FILE*) { throw std::runtime_error("boom"); }

TEST(ProcessDeathTest, HowARunEndsIsItsExitStatus) {
  char name[] = "prog";
  char* argv[] = {name, nullptr};
  EXPECT_EXIT(std::exit(runProcess(1, argv, "prog", endsWithFive)), ::testing::ExitedWithCode(5), "^$");
  EXPECT_EXIT(std::exit(runProcess(1, argv, "prog", runsOutOfMemory)), ::testing::ExitedWithCode(2),
              "^prog: out of memory\n$");
  EXPECT_EXIT(std::exit(runProcess(1, argv, "prog", failsInside)), ::testing::ExitedWithCode(2),
              "^prog: internal error: boom\n$");
}

// Writes "new" for `path` whole; with `install`, puts it in place; then
// SIGTERM, and exit status 7 if the program is still there.
[[noreturn]] void writeThenSignal(const std::filesystem::path& path, bool install) {
  prepareProcess();
  ReplacementFile file;
  if (!file.open(path.string()).empty() || !file.write("new", 3) || !file.close()) std::_Exit(1);
  if (install && !file.install().empty()) std::_Exit(1);
  std::raise(SIGTERM);
  std::_Exit(7);
}

TEST(ProcessDeathTest, AnEndingSignalCountsOnlyUntilAnOutputIsInPlace) {
  const testing_support::WorkFolder folder;
  const std::filesystem::path path = folder.dir() / "out";
  folder.write("out", "old");
  // Before: the program ends by the signal, the old file stays and the
  // temporary is gone.
  EXPECT_EXIT(writeThenSignal(path, false), ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(folder.read("out"), "old");
  // After: the new file stands, and the program ends by itself.
  EXPECT_EXIT(writeThenSignal(path, true), ::testing::ExitedWithCode(7), "");
  EXPECT_EQ(folder.read("out"), "new");
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(folder.dir()), std::filesystem::directory_iterator()),
      1);
}

}  // namespace
}  // namespace quorvel
