/*
 * Tests MovieReader by writing a movie file into a work folder, reading it against a fixed
 * three-atom scene and comparing the frames and the warnings. readMovie() resets the positions to
 * the scene before each frame, so each expected frame shows exactly which coordinates the movie
 * replaced. Warnings go to a temporary file that is read back once the reader and its Diagnostics
 * are gone.
 */
#include "formats/movie_reader.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "formats/record_lines.hpp"
#include "work_folder.hpp"

namespace quorvel {
namespace {

using testing_support::readAll;
using testing_support::WorkFolder;

// Scene positions of three atoms, and the frames a movie gives them.
const std::vector<float> kScene = {1, 1, 1, 2, 2, 2, 3, 3, 3};

struct Movie {
  std::vector<std::vector<float>> frames;
  std::string warnings;
  bool failed = false;
};

// Every call writes the same name, l0.mv, so each movie replaces the last one in the folder and
// the warnings always name that file.
Movie readMovie(const WorkFolder& folder, const std::string& text) {
  folder.write("l0.mv", text);
  std::FILE* err = std::tmpfile();
  Movie movie;
  {
    Diagnostics diagnostics(err, "quorvel-svg");
    MovieReader reader("l0.mv", diagnostics);
    EXPECT_TRUE(reader.open());
    std::vector<float> positions = kScene;
    while (reader.nextFrame(positions)) {
      movie.frames.push_back(positions);
      // Without this reset a frame that names only some atoms would carry the previous frame's
      // values instead of the scene's.
      positions = kScene;
    }
    movie.failed = reader.failed();
  }
  movie.warnings = readAll(err);
  return movie;
}

TEST(MovieReader, TriplesReplaceScenePositionsInOrderAndTheRestStay) {
  WorkFolder folder;
  const Movie movie = readMovie(folder,
                                "frame    0  0step   0   energy =     -8.5\n"
                                "   0.100   0.200   0.300   4.000   5.000   6.000   7.000   8.000   9.000\n"
                                "frame mode    1     0.0 cm-1   0.500\n"
                                "   9.000   8.000\n"
                                "   7.000   6.000\n"  // a triple may run over two lines
                                "frame    2  0step\n"
                                "frame    3\n"
                                "  -1.000 -100.000 -200.500   1.000   1.000\n");  // a part triple
  EXPECT_EQ(movie.warnings, "");
  EXPECT_FALSE(movie.failed);
  // Frame 1 runs "9 8 / 7 6": the triple 9,8,7 replaces atom one and the lone 6 is dropped; frame
  // 2 has no numbers and stays the scene; frame 3 replaces atom one and drops the part triple 1,1.
  ASSERT_EQ(movie.frames.size(), 4u);
  EXPECT_EQ(movie.frames[0], (std::vector<float>{0.1f, 0.2f, 0.3f, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(movie.frames[1], (std::vector<float>{9, 8, 7, 2, 2, 2, 3, 3, 3}));
  EXPECT_EQ(movie.frames[2], kScene);
  EXPECT_EQ(movie.frames[3], (std::vector<float>{-1, -100, -200.5f, 2, 2, 2, 3, 3, 3}));
}

TEST(MovieReader, AnUnreadableFieldKeepsOnlyItsAtomInPlace) {
  WorkFolder folder;
  // Numbers that touch are one unreadable field, as the viewer reads them:
  // its atom keeps its place, and the numbers after it fill the next atoms.
  const Movie movie = readMovie(folder,
                                "frame 1\n"
                                "   4.000  -4.000-100.000   5.000   5.000   5.000   6.000   6.000   6.000\n"
                                "frame 2\n"
                                "   4.000   4.000   abc\n"
                                "   5.000   5.000   5.000\n");
  ASSERT_EQ(movie.frames.size(), 2u);
  // Fields are 4, the unreadable "-4.000-100.000", then 5 5 5 6 6 6: the first triple holds the
  // bad field, so atom one keeps 1,1,1; 5,5,6 fill atom two; the remaining 6,6 form a part triple
  // and are dropped.
  EXPECT_EQ(movie.frames[0], (std::vector<float>{1, 1, 1, 5, 5, 6, 3, 3, 3}));
  EXPECT_EQ(movie.frames[1], (std::vector<float>{1, 1, 1, 5, 5, 5, 3, 3, 3}));
  EXPECT_EQ(
      movie.warnings,
      "quorvel-svg: l0.mv, line 2: unreadable number; the atoms it belongs to keep their scene positions\n"
      "quorvel-svg: l0.mv, line 4: unreadable number; the atoms it belongs to keep their scene positions\n");
}

TEST(MovieReader, WarnsOnceAboutLeadingLinesAndSurplusNumbers) {
  WorkFolder folder;
  const Movie movie = readMovie(folder,
                                "\n"
                                "1 2 3\n"
                                "4 5 6\n"
                                "frame 1\n"
                                "0 0 0 0 0 0 0 0 0 7 7 7\n"
                                "frame 2\n"
                                "0 0 0 0 0 0 0 0 0 7 7 7\n");
  ASSERT_EQ(movie.frames.size(), 2u);
  EXPECT_EQ(movie.frames[1], std::vector<float>(9, 0.0f));
  EXPECT_EQ(movie.warnings,
            "quorvel-svg: l0.mv, line 2: lines before the first frame line are ignored\n"
            "quorvel-svg: l0.mv, line 5: a frame holds more positions than the scene has atoms; the rest are "
            "ignored\n");
}

// The numbers past the head of an overlong line are skipped, not taken for
// the next atoms; the next frame reads as usual.
TEST(MovieReader, AnOverlongLineKeepsItsHead) {
  WorkFolder folder;
  std::string head = "4 4 4";
  // The head fills all kLongestLine bytes, so the "9 9 9 9 9 9" after it lies beyond the head and
  // must not reach atoms two and three.
  head.resize(kLongestLine, ' ');
  const Movie movie = readMovie(folder, "frame 1\n" + head + "9 9 9 9 9 9\nframe 2\n5 5 5\n");
  ASSERT_EQ(movie.frames.size(), 2u);
  EXPECT_EQ(movie.frames[0], (std::vector<float>{4, 4, 4, 2, 2, 2, 3, 3, 3}));
  EXPECT_EQ(movie.frames[1], (std::vector<float>{5, 5, 5, 2, 2, 2, 3, 3, 3}));
  EXPECT_EQ(movie.warnings, "quorvel-svg: l0.mv, line 2: " + longLineWarning() + "\n");
}

TEST(MovieReader, SkipsFramesAndEndsOnEmptyOrHeaderlessFiles) {
  WorkFolder folder;
  folder.write("l0.mv", "frame 1\n1 1 1\nframe 2\n2 2 2\nframe 3\n3 3 3\n");
  std::FILE* err = std::tmpfile();
  Diagnostics diagnostics(err, "quorvel-svg");
  MovieReader reader("l0.mv", diagnostics);
  ASSERT_TRUE(reader.open());
  // Two skips pass frames 1 and 2; the third call finds no frame left and returns false without
  // marking a failure.
  EXPECT_TRUE(reader.skipFrame());
  EXPECT_TRUE(reader.skipFrame());
  std::vector<float> positions = kScene;
  EXPECT_TRUE(reader.nextFrame(positions));
  EXPECT_EQ(positions, (std::vector<float>{3, 3, 3, 2, 2, 2, 3, 3, 3}));
  EXPECT_FALSE(reader.skipFrame());
  EXPECT_FALSE(reader.failed());
  std::fclose(err);

  // An empty file and a file without any frame line both yield no frames.
  EXPECT_TRUE(readMovie(folder, "").frames.empty());
  EXPECT_TRUE(readMovie(folder, "1 2 3\n").frames.empty());
}

TEST(MovieReader, AFolderOrAFileWithANulByteCannotBeRead) {
  WorkFolder folder;
  std::filesystem::create_directory("folder.mv");
  folder.write("nul.mv", std::string("frame 1\n1 1 1\n\0\n", 16));
  const struct {
    const char* path;
    std::string reason;
  } kCases[] = {{"folder.mv", "Is a directory"},
                {"nul.mv", "line 3 holds a NUL byte, which no text file has"}};
  for (const auto& c : kCases) {
    std::FILE* err = std::tmpfile();
    {
      Diagnostics diagnostics(err, "quorvel-svg");
      MovieReader reader(c.path, diagnostics);
      // Opening succeeds even for a folder; the failure shows only at the first nextFrame, which
      // then reports the reason.
      ASSERT_TRUE(reader.open());
      std::vector<float> positions = kScene;
      EXPECT_FALSE(reader.nextFrame(positions));
      EXPECT_TRUE(reader.failed());
    }
    EXPECT_EQ(readAll(err), std::string("quorvel-svg: cannot read ") + c.path + ": " + c.reason + "\n");
  }
}

}  // namespace
}  // namespace quorvel
