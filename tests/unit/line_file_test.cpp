#include "text/line_file.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "text/stops.hpp"

namespace quorvel {
namespace {

class LineFileTest : public ::testing::Test {
 protected:
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / ("quorvel_line_file_" + std::to_string(::getpid()));
  void TearDown() override { std::filesystem::remove(path_); }
  void write(const std::string& content) {
    std::ofstream(path_, std::ios::binary) << content;
  }
  static std::string padded(std::string text) {
    text.resize(kLineWidth, ' ');
    return text;
  }
};

TEST_F(LineFileTest, PadsCutsAndStripsCarriageReturns) {
  std::string longLine(5000, 'x');
  longLine[0] = 'A';
  write("$slab\r\nshort\n" + longLine + "\n" + std::string(130, 'y') + "\r\nlast without newline");
  LineFile file;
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

TEST_F(LineFileTest, ManyLinesAcrossBufferRefills) {
  std::string content;
  for (int i = 0; i < 200000; ++i) content += "line " + std::to_string(i) + "\n";
  write(content);
  LineFile file;
  file.open(path_.string());
  std::string buf;
  for (int i = 0; i < 200000; ++i) {
    ASSERT_EQ(file.readLine(buf), LineOutcome::Read);
    ASSERT_EQ(buf, padded("line " + std::to_string(i)));
  }
  EXPECT_EQ(file.readLine(buf), LineOutcome::End);
}

TEST_F(LineFileTest, EmptyFileEndsAtOnceAndDirectoriesAreRefused) {
  write("");
  LineFile file;
  file.open(path_.string());
  std::string buf = padded("kept");
  EXPECT_EQ(file.readLine(buf), LineOutcome::End);
  EXPECT_EQ(buf, padded("kept"));
  LineFile dir;
  EXPECT_THROW(dir.open(std::filesystem::temp_directory_path().string()), RunFailure);
  EXPECT_THROW(dir.open((path_.string() + "_missing")), RunFailure);
}

}  // namespace
}  // namespace quorvel
