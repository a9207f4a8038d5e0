#include "input/atom_line.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {
namespace {

// Lines whose numbers sit in columns 11-30, 31-50, 51-70 read as always;
// the others are told apart by what they hold.
TEST(AtomLine, NumbersInTheirFieldsOrNot) {
  struct Case {
    const char* line;
    bool inFields;
  };
  const Case cases[] = {
      {"O             0.00000000000000    0.00000000000000    0.11730000000000", true},
      {"C         -1058.35400000000000-1058.35400000000000-1058.35400000000000",
       true},  // glued, each fills its field
      {"C                          1.0-1058.35400000000000                 2.0", true},  // y fills its field
      {"C 7           0.00000000000000    0.00000000000000    1.00000000000000",
       true},                                  // a label, every field full
      {"O         ", true},                    // blank fields read as 0
      {"O 0.0 0.0 0.1173", false},             // text in columns 3-10, fields empty
      {"O\t0.0\t0.0\t0.1173", false},          // tabs
      {"O         1.0    2.0    3.0", false},  // three numbers in one field
      {"C             1.50000000000000     2 .500000000000    3.00000000000000",
       true},  // a blank inside the second number, every field holds one
      {"C         1.0 2.0                                 3.0",
       false},  // two numbers in one field, one empty
      {"O                           12.5               1.0                 2.0",
       false},  // 12.5 across column 30/31
      {"O                          0.0                 0.0                0.1173456789",
       false},  // across column 70/71
  };
  for (const Case& c : cases) EXPECT_EQ(numbersInFields(c.line), c.inFields) << '"' << c.line << '"';
}

TEST(AtomLine, ReadInFieldsSpacedOrNeither) {
  struct Case {
    const char* line;
    AtomLineRead how;
    Vec3 position;
  };
  const Case cases[] = {
      {"O             0.0                 0.0                 0.1173",
       AtomLineRead::InFields,
       {0, 0, 0.1173f}},
      {"O 0.0 0.0 0.1173", AtomLineRead::Spaced, {0, 0, 0.1173f}},
      {"C             1.50000000000000     2 .500000000000    3.00000000000000",
       AtomLineRead::InFields,
       {1.5f, 2.5f, 3.0f}},
      // The same four columns further right: pieces cross the edges, but four
      // numbers between blanks would lose one, and each field reads as one.
      {"C             1.50000000000000         2 .500000000000    3.00000000000000",
       AtomLineRead::InFields,
       {1.5f, 2.5f, 3.0f}},
      {"C             1.5                 2.5                 3.0              ",
       AtomLineRead::InFields,
       {1.5f, 2.5f, 3.0f}},  // the usual line, padded as the structure file's lines are
      {"O\t1\t-2\t3e1", AtomLineRead::Spaced, {1, -2, 30}},
      {"H 0.5 0.5", AtomLineRead::FieldsAfterAll, {0, 0, 0}},  // two numbers: the fields are blank
      {"H         x.5", AtomLineRead::Unreadable, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const AtomLine atom = readAtomLine(c.line);
    EXPECT_EQ(atom.how, c.how) << c.line;
    if (atom.how != AtomLineRead::Unreadable) {
      EXPECT_EQ(atom.position, c.position) << c.line;
    }
  }
  const AtomLine bad = readAtomLine("H         x.5");
  EXPECT_EQ(bad.firstColumn, 11);
  EXPECT_EQ(bad.lastColumn, 30);
}

// The usual line (the structure file's lines are padded to 121 columns) is
// read in one quick pass, a shorter one by the full scan: both must read
// alike. Lines of pieces set at random columns, most near the edges of the
// fields, are read both ways.
TEST(AtomLine, QuickPassReadsAsTheFullScan) {
  const char* pieces[] = {"1.5", "-2.25", "2 .5", "12345678901234567890", "x", "1e3", "\t", "7"};
  const std::size_t columns[] = {2, 3, 9, 10, 11, 12, 18, 28, 29, 30, 31, 45, 49, 50, 51, 60, 66, 69};
  std::uint32_t state = 12345;
  auto next = [&state](std::uint32_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  };
  for (int trial = 0; trial < 20000; ++trial) {
    std::string line = "C ";
    line.resize(121, ' ');
    const int count = 1 + static_cast<int>(next(5));
    for (int k = 0; k < count; ++k) {
      const std::string piece = pieces[next(std::size(pieces))];
      line.replace(columns[next(std::size(columns))], piece.size(), piece);
      line.resize(121, ' ');
    }
    // Without its trailing blanks the line is too short for the quick pass.
    const std::string_view trimmed = std::string_view(line).substr(0, line.find_last_not_of(' ') + 1);
    if (trimmed.size() > 70) continue;
    const AtomLine quick = readAtomLine(line);
    const AtomLine full = readAtomLine(trimmed);
    EXPECT_EQ(quick.how, full.how) << '"' << line << '"';
    EXPECT_EQ(quick.position, full.position) << '"' << line << '"';
    EXPECT_EQ(quick.firstColumn, full.firstColumn) << '"' << line << '"';
  }
}

}  // namespace
}  // namespace quorvel
