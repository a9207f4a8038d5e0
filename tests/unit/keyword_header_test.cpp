/*
 * Tests the reading of the keyword header that comes before "$coordinates", at two levels.
 * matchHeaderKeyword and keywordsIgnoringCase are checked on single lines. readKeywordHeader is
 * checked on whole inputs built by TempRun, through the KeywordOptions, lattice and completion
 * flags it fills, the console text it writes, and the Flow value or exception it ends with. Line
 * numbers in the expected messages count from the first line of each TempRun text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "input/header_keywords.hpp"
#include "input/phases.hpp"
#include "temp_run.hpp"
#include "text/stops.hpp"

namespace quorvel {
namespace {

using testing_support::TempRun;

// Columns 6 to 9 after "$slab" must be blank or a tab. A character in column 10 no longer matters.
// So "$slab    tail" matches, but "$slab   x", with x in column 9, does not.
TEST(HeaderKeywordMatch, ColumnRules) {
  struct Case {
    const char* line;
    const char* expected;  // the keyword matched, "" for none
  };
  const Case cases[] = {
      {"$cell vector", "$cell vector"},
      {"$cell vectors follow", "$cell vector"},
      {"$cell", ""},
      {"$allbondsX", "$allbonds"},  // anything may follow most keywords
      {"$Allbonds", ""},            // letter case counts
      {"$slab", "$slab"},
      {"$slab    ", "$slab"},
      {"$slab    tail", "$slab"},  // column 10 is no longer compared
      {"$slab\r", ""},             // a stray carriage return is not blank
      {"$slab\t", "$slab"},        // a tab is a blank
      {"\tlat_opt", " lat_opt"},
      {"$slabs", ""},
      {"$slab   x", ""},
      {"$dopmx", "$dopm"},
      {"$dolines", "$dolines"},
      {"$allstrain", "$allstrain"},
      {"$allsteps", "$allsteps"},
      {"$cosmox 1", "$cosmox"},
      {"$cosmoX 1", "$cosmoX"},
      {"$cosmoZ", "$cosmoZ"},
      {"lat_opt", "lat_opt"},
      {" lat_opt step", " lat_opt"},
      {"  lat_opt", ""},
      {"$coordinates", "$coordinates"},
      {"$coord", ""},
      {"$endq", ""},
      {"", ""},
  };
  // A null match becomes an empty view, so each case compares directly against "". withCellVector
  // defaults to true, which lets "$cell vector" match as it does on an ordinary header line.
  const auto matched = [](std::string_view line, bool withCellVector = true) {
    const HeaderKeyword* keyword = matchHeaderKeyword(line, withCellVector);
    return keyword != nullptr ? keyword->text : std::string_view();
  };
  for (const Case& c : cases) {
    // The line is printed in quotes so that trailing blanks, tabs or a carriage return show in a
    // failure.
    EXPECT_EQ(matched(c.line), c.expected) << '"' << c.line << '"';
  }
  // The third cell-vector line is tested for every keyword but "$cell vector".
  EXPECT_EQ(matched("$cell vector", false), "");
  // Turning the cell-vector keyword off leaves every other keyword matchable.
  EXPECT_EQ(matched("$allbonds", false), "$allbonds");
}

// keywordsIgnoringCase names the keywords a "$" line would match if letter case were ignored. When
// two keywords fit, as cosmox and cosmoX do, they are joined with " or ". It returns "" when none
// fit.
TEST(HeaderKeywordMatch, KeywordsInAnotherLetterCase) {
  EXPECT_EQ(keywordsIgnoringCase("$ALLBONDS"), "$allbonds");
  EXPECT_EQ(keywordsIgnoringCase("$Cell Vector"), "$cell vector");
  EXPECT_EQ(keywordsIgnoringCase("$COSMOX 1"), "$cosmox or $cosmoX");
  EXPECT_EQ(keywordsIgnoringCase("$SLABS"), "");   // not "$slab" in any case
  EXPECT_EQ(keywordsIgnoringCase("LAT_OPT"), "");  // only "$" lines
  EXPECT_EQ(keywordsIgnoringCase("$end"), "");
}

// Puts the lead in columns 1-10 and x, y, z in 20-column fields at columns 11-30, 31-50 and 51-70,
// the columns a cell vector is read from. The floats are widened to double for snprintf's variadic
// arguments.
std::string vectorLine(const char* lead, float x, float y, float z) {
  char text[128];
  std::snprintf(text, sizeof text, "%-10s%20.14f%20.14f%20.14f\n", lead, static_cast<double>(x),
                static_cast<double>(y), static_cast<double>(z));
  return text;
}

// The three vector lines after "$cell vector" give a cubic cell whose edge lies along each axis.
std::string cubicCell(float edge) {
  return "$cell vector\n" + vectorLine("", edge, 0, 0) + vectorLine("", 0, edge, 0) +
         vectorLine("", 0, 0, edge);
}

// When a value is missing, the amplitude defaults to 1.0 and the frame count to 3. A frame count
// of 80 is cut to 50, while -4 is kept. An unreadable text resets only what could not be read, so
// "0.5 4.5" keeps the amplitude 0.5 and falls back to 3 frames.
TEST(KeywordHeader, VibrationSettings) {
  struct Case {
    const char* line;
    float vibampli;
    int nanim;
    const char* console;
  };
  const Case cases[] = {
      {"$vibampli 0.5 8", 0.5f, 8, ""},
      {"$vibampli\t0.5\t8", 0.5f, 8, ""},
      {"$vibampli 0.5", 0.5f, 3, ""},
      {"$vibampli", 1.0f, 3, ""},
      {"$vibampli 2 80", 2.0f, 50, ""},
      {"$vibampli 0.5 -4", 0.5f, -4, ""},
      {"$vibampli x 8", 1.0f, 3,
       "Warning: unreadable value \"x 8\" of $vibampli on line 2; amplitude 1.0 and 3 frames per mode used "
       "instead\n"},
      {"$vibampli 0.5 4.5", 0.5f, 3,
       "Warning: unreadable value \"0.5 4.5\" of $vibampli on line 2; 3 frames per mode used instead\n"},
  };
  for (const Case& c : cases) {
    // An earlier line leaves non-default values behind.
    TempRun t("$vibampli 7 9\n" + std::string(c.line) + "\n$coordinates\n");
    readKeywordHeader(*t.run, *t.input);
    EXPECT_EQ(t.run->header.keywords.vibampli, c.vibampli) << c.line;
    EXPECT_EQ(t.run->header.keywords.nanim, c.nanim) << c.line;
    EXPECT_EQ(t.console(), c.console) << c.line;
  }
}

// A bound is read from the first non-blank after the keyword, however many
// blanks or tabs come before it.
TEST(KeywordHeader, CosmoBoundsAndMessages) {
  // Lowercase letters set the lower bound and uppercase letters the upper bound. The box holds x
  // lower, x upper, y lower, y upper, z lower, z upper at indices 0 to 5. A missing value gives 0
  // silently. "2," still reads as 2, and "abc" gives 0 with a warning before the report line.
  TempRun t(
      "$cosmoz   3.5\n"
      "$cosmoX -5.0\n"
      "$cosmoy\t12.5\n"
      "$cosmox\n"
      "$cosmoY  2,\n"
      "$cosmoZ abc\n"
      "$coordinates\n");
  readKeywordHeader(*t.run, *t.input);
  const auto& box = t.run->header.keywords.cosmobox;
  EXPECT_EQ(box[0], 0.0f);
  EXPECT_EQ(box[1], -5.0f);
  EXPECT_EQ(box[2], 12.5f);
  EXPECT_EQ(box[3], 2.0f);
  EXPECT_EQ(box[4], 3.5f);
  EXPECT_EQ(box[5], 0.0f);
  EXPECT_EQ(t.console(),
            "cosmo points with z >   3.50000 a0 are shown\n"
            "cosmo points with x <  -5.00000 a0 are shown\n"
            "cosmo points with y >  12.50000 a0 are shown\n"
            "cosmo points with x >   0.00000 a0 are shown\n"
            "cosmo points with y <   2.00000 a0 are shown\n"
            "Warning: unreadable value \"abc\" of $cosmoZ on line 6; 0 used instead\n"
            "cosmo points with z <   0.00000 a0 are shown\n");
}

// Every header line that looks like a keyword but does nothing is named once;
// the calculation's own "$" lines and plain text are not.
TEST(KeywordHeader, IgnoredKeywordLinesAreHeard) {
  struct Case {
    const char* line;
    const char* warning;  // empty: none
  };
  const Case cases[] = {
      {"$allbond", "Warning: unknown keyword \"$allbond\" on line 1 (did you mean $allbonds?); ignored\n"},
      {"$dolnes yes", "Warning: unknown keyword \"$dolnes\" on line 1 (did you mean $dolines?); ignored\n"},
      {"$cosmxo 1.0", "Warning: unknown keyword \"$cosmxo\" on line 1 (did you mean $cosmox?); ignored\n"},
      {"$cell vectr", "Warning: unknown keyword \"$cell\" on line 1 (did you mean $cell vector?); ignored\n"},
      {"$frobnicate", "Warning: unknown keyword \"$frobnicate\" on line 1; ignored\n"},
      {"$slab on",
       "Warning: \"$slab on\" on line 1 is not the keyword $slab (only blanks may follow it); line "
       "ignored\n"},
      {"  $allbonds",
       "Warning: $allbonds on line 1 does not start in column 1 (keywords start in column 1); line "
       "ignored\n"},
      {"\t$dopm",
       "Warning: $dopm on line 1 does not start in column 1 (keywords start in column 1); line ignored\n"},
      {"$title", ""},
      {"$end", ""},
      {"  some text with $allbonds in it", ""},
      {"plain title", ""},
  };
  for (const Case& c : cases) {
    TempRun t(std::string(c.line) + "\n$coordinates\n");
    readKeywordHeader(*t.run, *t.input);
    // No ignored line may set any of the three flags, whatever it resembles.
    EXPECT_FALSE(t.run->header.keywords.allbonds || t.run->header.keywords.slab ||
                 t.run->header.keywords.dopm)
        << c.line;
    EXPECT_EQ(t.console(), c.warning) << c.line;
  }
}

// A keyword in the wrong letter case gets its own warning, not the unknown-keyword one, and sets
// nothing.
TEST(KeywordHeader, KeywordInAnotherLetterCaseIsIgnoredWithAWarning) {
  TempRun t("$ALLBONDS\n$Dopm\n$coordinates\n");
  readKeywordHeader(*t.run, *t.input);
  EXPECT_FALSE(t.run->header.keywords.allbonds);
  EXPECT_FALSE(t.run->header.keywords.dopm);
  EXPECT_EQ(
      t.console(),
      "Warning: \"$ALLBONDS\" on line 1 is not the keyword $allbonds (letter case counts); line ignored\n"
      "Warning: \"$Dopm\" on line 2 is not the keyword $dopm (letter case counts); line ignored\n");
}

// " lat_opt" with one leading blank sets latopt. allbonds ends false even though "$allbonds" comes
// before "$onlycell". The "$allbonds" after "$coordinates" is never read.
TEST(KeywordHeader, FlagsInFileOrder) {
  TempRun t(
      "title line\n"
      "$allbonds\n$onlycell\n$slabx\n$dolines\n$doangs\n$dopm\n$unwrap\n$allstrain\n"
      "$allsteps\n lat_opt\n$allface\n$coordinates\n$allbonds\n");
  readKeywordHeader(*t.run, *t.input);
  const KeywordOptions& o = t.run->header.keywords;
  EXPECT_FALSE(o.allbonds);
  EXPECT_TRUE(o.allface);
  EXPECT_FALSE(o.slab);
  EXPECT_TRUE(o.dolines && o.doangs && o.dopm && o.unwrap && o.allstrain && o.allsteps && o.latopt);
  EXPECT_EQ(t.run->header.xtal.ndim, 0);
  // allface is requested, but completion.allface stays false because the header has no cell (ndim
  // 0).
  EXPECT_FALSE(t.run->header.completion.allface);  // no cell
  EXPECT_EQ(t.console(), "Warning: unknown keyword \"$slabx\" on line 4 (did you mean $slab?); ignored\n");
  // The header ends at "$coordinates": the next line is the one after it.
  ASSERT_TRUE(t.input->next());
  // line() returns the line padded with blanks, so the first 10 characters include a trailing
  // blank.
  EXPECT_EQ(t.input->line().substr(0, 10), "$allbonds ");
}

// drawmode overrides the keywords. 'f' leaves only face atoms and 'b' only bonds, even when only
// the other keyword was given. ' ' follows the keywords. Uppercase 'F' is not taken as 'f'.
// Without a cell, neither kind of completion is set.
TEST(KeywordHeader, DrawingModes) {
  struct Case {
    const char* keywords;
    char drawmode;
    bool cell;
    bool allbonds;
    bool allface;
    const char* messages;
  };
  const Case cases[] = {
      {"$onlycell\n$allbonds\n", ' ', true, true, false, "show all bonds  3\n"},
      {"$allbonds\n", 'f', true, false, true, "show all face atoms\n"},
      {"$allface\n", 'b', true, true, false, "show all bonds  3\n"},
      {"$allbonds\n$allface\n", ' ', true, true, true, "show all bonds  3\nshow all face atoms\n"},
      {"$allbonds\n$allface\n", 'f', true, false, true, "show all face atoms\n"},
      {"$allbonds\n$allface\n", 'b', true, true, false, "show all bonds  3\n"},
      {"$allbonds\n", 'F', true, true, false, "show all bonds  3\n"},
      {"$allbonds\n$allface\n", ' ', false, false, false, ""},
  };
  // The cell report is written while the cell block is read, so it comes before the drawing
  // messages.
  const std::string cellReport =
      "solid cell found\n"
      "cell       10.000   0.000   0.000     0.000  10.000   0.000     0.000   0.000  10.000\n";
  for (const Case& c : cases) {
    TempRun t(std::string(c.cell ? cubicCell(10.0f) : "") + c.keywords + "$coordinates\n");
    // drawmode must be set before the header is read, because the reader consults it.
    t.run->command.drawmode = c.drawmode;
    readKeywordHeader(*t.run, *t.input);
    SCOPED_TRACE(std::string(c.keywords) + " mode " + c.drawmode);
    EXPECT_EQ(t.run->header.completion.allbonds, c.allbonds);
    EXPECT_EQ(t.run->header.completion.allface, c.allface);
    EXPECT_EQ(t.console(), (c.cell ? cellReport : "") + c.messages);
  }
}

// A 10-bohr cube gives ndim 3, dual vectors of 0.1 and a volume of 1000. abcstart scales each
// length by 0.529177, so 10 becomes 5.29177 and the volume 5.29177^3, about 148.185.
TEST(KeywordHeader, CellBlock) {
  TempRun t(cubicCell(10.0f) + "$coordinates\n");
  readKeywordHeader(*t.run, *t.input);
  const quorvel::Run& run = *t.run;
  EXPECT_EQ(run.header.xtal.ndim, 3);
  EXPECT_EQ(run.header.xtal.cellvec[1][1], 10.0f);
  EXPECT_FLOAT_EQ(run.header.xtal.recvec[2][2], 0.1f);
  EXPECT_EQ(run.header.cellVolume, 1000.0f);
  EXPECT_FLOAT_EQ(run.header.abcstart.a, 5.29177f);
  EXPECT_NEAR(run.header.abcstart.volume, 148.185f, 0.001f);
  EXPECT_FLOAT_EQ(run.header.abcstart.alpha, 90.0f);
}

// The "$allbonds" lead sits in columns 1-10, which the vector read does not use, yet it is still
// matched as a keyword.
TEST(KeywordHeader, ThirdVectorLineIsTestedForTheOtherKeywords) {
  TempRun t("$cell vector\n" + vectorLine("", 8, 0, 0) + vectorLine("", 0, 8, 0) +
            vectorLine("$allbonds", 0, 0, 8) + "$coordinates\n");
  readKeywordHeader(*t.run, *t.input);
  EXPECT_TRUE(t.run->header.keywords.allbonds);
}

// The file ends after one vector line. This ends in a FatalStop with empty stoptext, after "Error"
// and the last line read are written to the console.
TEST(KeywordHeader, FileEndingInsideCellBlockIsReadError) {
  TempRun t("$cell vector\n" + vectorLine("", 8, 0, 0));
  try {
    readKeywordHeader(*t.run, *t.input);
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.stoptext, "");
  }
  // The expected console text is the vector line without its newline, padded with blanks to
  // kLineWidth.
  std::string lastLine = vectorLine("", 8, 0, 0);
  lastLine.pop_back();
  lastLine.resize(kLineWidth, ' ');
  EXPECT_EQ(t.console(), "solid cell found\nError" + lastLine + "\n");
}

TEST(KeywordHeader, UnreadableCellNumberEndsWithDiagnostic) {
  TempRun t("$cell vector\n" + vectorLine("", 8, 0, 0) + "          8.0 x\n" + vectorLine("", 0, 0, 8));
  try {
    readKeywordHeader(*t.run, *t.input);
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_NE(failure.message.find("line 3"), std::string::npos) << failure.message;
    EXPECT_NE(failure.message.find("columns 11-30"), std::string::npos) << failure.message;
  }
}

// A file that ends before "$coordinates" returns InputEnded rather than throwing; a complete
// header returns Continue.
TEST(KeywordHeader, EndOfFileInHeaderEndsTheInput) {
  TempRun t("$allbonds\nno coordinates here\n");
  EXPECT_EQ(readKeywordHeader(*t.run, *t.input), Flow::InputEnded);
  TempRun complete("$allbonds\n$coordinates\n");
  EXPECT_EQ(readKeywordHeader(*complete.run, *complete.input), Flow::Continue);
}

}  // namespace
}  // namespace quorvel
