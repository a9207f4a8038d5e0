#include "text/sink.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "file_text.hpp"
#include "text/stops.hpp"

namespace quorvel {
namespace {

// Pieces longer than the buffer go out straight, after what was buffered
// before them.
TEST(Sink, LongPiecesKeepTheirPlace) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const std::string longPiece(100000, 'x');
  {
    Sink sink(file, "tmp", false);
    sink.line("head");
    sink.text(longPiece);
    sink.text("tail");
    sink.close();
  }
  EXPECT_EQ(testing_support::textFromStart(file), "head\n" + longPiece + "tail");
  std::fclose(file);
}

// A sink that records failures keeps the first one (of creating or of
// writing) for the program to report, and never throws; one that does not
// throws at the first.
TEST(Sink, FailuresAreThrownOrKept) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  Sink throwing(full, "/dev/full", true);
  throwing.line("lost");
  EXPECT_THROW(throwing.flush(), IoError);

  Sink recording(std::fopen("/dev/full", "w"), "/dev/full", true);
  recording.recordFailures();
  recording.text(std::string(100000, 'x'));
  recording.line("more");
  recording.close();
  ASSERT_TRUE(recording.failed());
  EXPECT_EQ(recording.failure().describe(), "cannot write /dev/full: No space left on device");

  const std::string missing =
      (std::filesystem::temp_directory_path() / "quorvel_no_such_folder" / "x").string();
  Sink unopened;
  unopened.recordFailures();
  unopened.create(missing);
  unopened.line("text");
  unopened.close();
  unopened.install();
  ASSERT_TRUE(unopened.failed());
  EXPECT_EQ(unopened.failure().describe(), "cannot create " + missing + ": No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// A report whose reader has left (a closed pipe) drops the rest without a
// failure when asked to, and fails as any other write otherwise; a full
// device is a failure either way.
TEST(Sink, AReaderThatLeavesIsNoFailureWhenAskedSo) {
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  for (const bool drop : {true, false}) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    Sink report(::fdopen(ends[1], "w"), "standard output", true);
    report.recordFailures();
    if (drop) report.dropWhenReaderLeaves();
    report.text(std::string(100000, 'x'));
    report.line("more");
    report.close();
    EXPECT_EQ(report.readerLeft(), drop);
    EXPECT_EQ(report.failed(), !drop);
  }
  Sink full(std::fopen("/dev/full", "w"), "/dev/full", true);
  full.recordFailures();
  full.dropWhenReaderLeaves();
  full.line("lost");
  full.close();
  EXPECT_TRUE(full.failed());
  EXPECT_FALSE(full.readerLeft());
  std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace quorvel
