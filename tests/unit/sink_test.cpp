#include "text/sink.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quorvel
