#include "input/atom_line.hpp"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace quorvel
