#include "text/line_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "text/line_source.hpp"
#include "text/stops.hpp"

namespace quorvel {
namespace {

using namespace std::string_literals;

// Reading in blocks of any size must give the same lines: small blocks split
// lines at every place.
class LineFileTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / ("quorvel_line_file_" + std::to_string(::getpid()));
  void TearDown() override { std::filesystem::remove(path_); }
  void write(const std::string& content) { std::ofstream(path_, std::ios::binary) << content; }
  static std::string padded(std::string text) {
    text.resize(kLineWidth, ' ');
    return text;
  }
};

TEST_P(LineFileTest, PadsCutsAndStripsCarriageReturns) {
  std::string longLine(5000, 'x');
  longLine[0] = 'A';
  write("$slab\r\nshort\n" + longLine + "\n" + std::string(130, 'y') + "\r\nlast without newline");
  LineFile file(GetParam());
  file.open(path_.string());
  std::string buf(kLineWidth, ' ');
  ASSERT_EQ(file.readLine(buf), LineOutcome::Read);
  EXPECT_EQ(buf, padded("$slab"));
  ASSERT_EQ(file.readLine(buf), LineOutcome::Read);
  EXPECT_EQ(buf, padded("short"));
  ASSERT_EQ(file.readLine(buf), LineOutcome::Read);
  EXPECT_EQ(buf, longLine.substr(0, kLineWidth));
  ASSERT_EQ(file.readLine(buf), LineOutcome::Read);
  EXPECT_EQ(buf, std::string(kLineWidth, 'y'));
  ASSERT_EQ(file.readLine(buf), LineOutcome::Read);
  EXPECT_EQ(buf, padded("last without newline"));
  EXPECT_EQ(file.lineNumber(), 5);
  // The end of the file leaves the buffer as it was.
  EXPECT_EQ(file.readLine(buf), LineOutcome::End);
  EXPECT_EQ(buf, padded("last without newline"));
  file.rewind();
  ASSERT_EQ(file.readLine(buf), LineOutcome::Read);
  EXPECT_EQ(buf, padded("$slab"));
  EXPECT_EQ(file.lineNumber(), 1);
}

TEST_P(LineFileTest, ManyLinesAcrossBufferRefills) {
  std::string content;
  for (int i = 0; i < 200000; ++i) content += "line " + std::to_string(i) + "\n";
  write(content);
  LineFile file(GetParam());
  file.open(path_.string());
  std::string buf;
  for (int i = 0; i < 200000; ++i) {
    ASSERT_EQ(file.readLine(buf), LineOutcome::Read);
    ASSERT_EQ(buf, padded("line " + std::to_string(i)));
  }
  EXPECT_EQ(file.readLine(buf), LineOutcome::End);
}

TEST_P(LineFileTest, EmptyFileEndsAtOnceAndDirectoriesAreRefused) {
  write("");
  LineFile file(GetParam());
  file.open(path_.string());
  std::string buf = padded("kept");
  EXPECT_EQ(file.readLine(buf), LineOutcome::End);
  EXPECT_EQ(buf, padded("kept"));
  LineFile dir;
  EXPECT_THROW(dir.open(std::filesystem::temp_directory_path().string()), IoError);
  EXPECT_THROW(dir.open((path_.string() + "_missing")), IoError);
}

// A rewind in the middle of the file starts again from the first line.
TEST_P(LineFileTest, RewindInTheMiddle) {
  std::string content;
  for (int i = 0; i < 30000; ++i) content += std::to_string(i) + "\r\n";
  write(content + "no newline");
  LineFile file(GetParam());
  file.open(path_.string());
  std::string buf;
  for (int pass = 0; pass < 3; ++pass) {
    const int lines = pass == 2 ? 30001 : 777 * (pass + 1);
    for (int i = 0; i < lines; ++i) {
      ASSERT_EQ(file.readLine(buf), LineOutcome::Read);
      ASSERT_EQ(buf, padded(i < 30000 ? std::to_string(i) : "no newline"));
    }
    EXPECT_EQ(file.lineNumber(), lines);
    file.rewind();
  }
}

// A file cut, grown, rewritten in place (same size, with a new modification
// time or the old one put back) or replaced under its name after it was
// opened is refused when it is rewound and when its end is reached: its two
// readings, or the file and its name, would not agree.
TEST_P(LineFileTest, AFileThatChangesWhileReadIsRefusedAtTheRewindAndAtItsEnd) {
  const struct {
    const char* name;
    void (*change)(const std::filesystem::path&);
  } kChanges[] = {
      {"cut", [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 4); }},
      {"grown", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::app) << "more\n"; }},
      {"rewritten",
       [](const std::filesystem::path& p) {
         std::ofstream(p, std::ios::binary) << "two\none\n";
         std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) + std::chrono::seconds(1));
       }},
      {"rewritten, time put back",
       [](const std::filesystem::path& p) {
         const auto before = std::filesystem::last_write_time(p);
         // Past the clock's tick, so that the change time moves on.
         std::this_thread::sleep_for(std::chrono::milliseconds(20));
         std::ofstream(p, std::ios::binary | std::ios::in) << "two\none\n";
         std::filesystem::last_write_time(p, before);
       }},
      {"replaced",
       [](const std::filesystem::path& p) {
         std::filesystem::path other = p;
         other += ".new";
         std::ofstream(other, std::ios::binary) << "one\ntwo\n";
         std::filesystem::rename(other, p);
       }},
  };
  for (const auto& change : kChanges) {
    for (const bool atRewind : {true, false}) {
      write("one\ntwo\n");
      LineFile file(GetParam());
      file.open(path_.string());
      std::string buf;
      ASSERT_EQ(file.readLine(buf), LineOutcome::Read);
      change.change(path_);
      try {
        if (atRewind) {
          file.rewind();
        } else {
          while (file.readLine(buf) == LineOutcome::Read) {
          }
        }
        ADD_FAILURE() << change.name << (atRewind ? " at the rewind" : " at the end");
      } catch (const IoError& error) {
        EXPECT_EQ(error.describe(), path_.string() + " changed while it was read");
      }
    }
  }
  // Unchanged, both pass.
  write("one\n");
  LineFile file(GetParam());
  file.open(path_.string());
  std::string buf;
  file.rewind();
  EXPECT_EQ(file.readLine(buf), LineOutcome::Read);
  EXPECT_EQ(file.readLine(buf), LineOutcome::End);
}

// The reading engine under the rules of its other users: lines of any length
// up to `longest`, cut beyond it, and a NUL byte refused where asked.
TEST_P(LineFileTest, CutLinesAndNulBytesFollowTheRules) {
  write("ab\nlong line of many bytes\nx\0y\r\nafter"s);
  for (const bool refuseNul : {true, false}) {
    LineSource lines(LineRules{.longest = 8, .bufferBytes = GetParam(), .refuseNul = refuseNul});
    ASSERT_TRUE(lines.open(path_.string()));
    std::vector<std::string> read;
    std::vector<bool> cut;
    std::string_view line;
    LineOutcome outcome;
    while ((outcome = lines.next(line)) == LineOutcome::Read) {
      read.emplace_back(line);
      cut.push_back(lines.lineCut());
    }
    if (refuseNul) {
      EXPECT_EQ(read, (std::vector<std::string>{"ab", "long lin"}));
      EXPECT_EQ(outcome, LineOutcome::Failed);
      EXPECT_EQ(lines.lineNumber(), 3);
      EXPECT_EQ(lines.failure().describe(),
                "cannot read " + path_.string() + ": line 3 holds a NUL byte, which no text file has");
      EXPECT_EQ(lines.next(line), LineOutcome::Failed);
    } else {
      EXPECT_EQ(read, (std::vector<std::string>{"ab", "long lin", "x\0y\r"s, "after"}));
      EXPECT_EQ(cut, (std::vector<bool>{false, true, false, false}));
      EXPECT_EQ(outcome, LineOutcome::End);
      EXPECT_EQ(lines.lineNumber(), 4);
    }
  }
}

// Only the structure file's rules refuse what is no regular file, at once
// (a FIFO without a writer too); the others open a folder and fail at its
// first read.
TEST(LineSource, OpeningFollowsTheRules) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  const std::string fifo = folder + "/quorvel_line_source_fifo_" + std::to_string(::getpid());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  LineSource regular(LineRules{.longest = 8, .bufferBytes = 64, .regularFileOnly = true});
  EXPECT_FALSE(regular.open(folder));
  EXPECT_EQ(regular.failure().describe(), "cannot read " + folder + ": Is a directory");
  EXPECT_FALSE(regular.open(fifo));
  EXPECT_EQ(regular.failure().describe(), "cannot read " + fifo + ": not a regular file");
  EXPECT_FALSE(regular.open(folder + "/quorvel_no_such_file"));
  EXPECT_EQ(regular.failure().describe(),
            "cannot open " + folder + "/quorvel_no_such_file: No such file or directory");
  std::filesystem::remove(fifo);

  LineSource any(LineRules{.longest = 8, .bufferBytes = 64});
  ASSERT_TRUE(any.open(folder));
  std::string_view line;
  EXPECT_EQ(any.next(line), LineOutcome::Failed);
  EXPECT_EQ(any.problem(), "Is a directory");
}

INSTANTIATE_TEST_SUITE_P(BlockSizes, LineFileTest, ::testing::Values(std::size_t{1} << 16, std::size_t{61}));

}  // namespace
}  // namespace quorvel
