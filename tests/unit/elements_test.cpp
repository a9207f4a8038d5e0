/*
 * Tests the element symbol table and the per-element display defaults. nuc gives each atomic
 * number a two-character symbol, and a one-letter symbol is padded with a trailing blank. nugrep
 * normalises a symbol's case and looks up its number, or it does the reverse lookup when given a
 * negative number, and it reports bad numbers to a Sink. ElementTable keeps a radius, a colour and
 * a reported flag per element, and useElement fills these in on first use. Most tests build a
 * fresh table and Sink so that no state carries over between cases.
 */
#include "elements/elements.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace quorvel {
namespace {

// Copies the symbol's view into a std::string so that EXPECT_EQ compares text and prints it
// readably on failure.
std::string str(const Symbol& s) { return std::string(view(s)); }

// Numbers 104 to 108 are the Q marker entries, and 108 is the lone one-letter "Q ".
TEST(ElementSymbols, FixedTableEntries) {
  const struct {
    int z;
    const char* symbol;
  } cases[] = {{1, "H "},  {2, "He"},   {6, "C "},   {26, "Fe"},  {53, "I "}, {74, "W "},
               {92, "U "}, {103, "Lr"}, {104, "Qa"}, {107, "Qd"}, {108, "Q "}};
  for (const auto& c : cases) EXPECT_EQ(str(nuc(c.z)), c.symbol) << "z=" << c.z;
}

TEST(ElementSymbols, EverySymbolLooksUpToItsOwnNumber) {
  // Catches duplicated or shifted entries anywhere in the table.
  Sink console;
  int oneLetter = 0;
  for (int z = 1; z <= kElementCount; ++z) {
    Symbol s = nuc(z);
    // A blank in the second column marks a one-letter symbol. The count of 15 pins down how many
    // such entries the table has.
    if (s[1] == ' ') ++oneLetter;
    int number = 0;
    nugrep(s, number, console);
    EXPECT_EQ(number, z) << str(nuc(z));
    EXPECT_EQ(s, nuc(z));
  }
  EXPECT_EQ(oneLetter, 15);
  EXPECT_EQ(console.pending(), "");
}

TEST(Nugrep, LookupAndReverseLookup) {
  const struct {
    const char* symbolIn;
    int numberIn;
    const char* symbolOut;
    int numberOut;
    const char* console;
  } cases[] = {
      {"cl", 0, "Cl", 17, ""},
      {"CL", 0, "Cl", 17, ""},
      {"c ", 0, "C ", 6, ""},
      {"qa", 0, "Qa", 104, ""},
      {"Q ", 0, "Q ", 108, ""},
      {"fE", 5, "Fe", 26, ""},  // any number from 0 up asks for a lookup
      {"Xx", 0, "Xx", -1, ""},
      {"C1", 0, "C1", -1, ""},
      {" C", 0, " c", -1, ""},  // a leading blank is kept, and the C lowered
      {"\xe9"
       "A",
       0,
       "\xe9"
       "a",
       -1, ""},  // only ASCII letters change case
      {"??", -6, "C ", -6, ""},
      {"??", -1, "H ", -1, ""},
      {"??", -108, "Q ", -108, ""},
      {"Fe", -200, "Fe", 26, "Warning: nugrep nuchar out of range     -200      108\n"},
      {"zz", -109, "Zz", -1, "Warning: nugrep nuchar out of range     -109      108\n"},
  };
  for (const auto& c : cases) {
    Sink console;
    Symbol s = makeSymbol(c.symbolIn);
    int number = c.numberIn;
    nugrep(s, number, console);
    EXPECT_EQ(str(s), c.symbolOut) << c.symbolIn << " " << c.numberIn;
    EXPECT_EQ(number, c.numberOut) << c.symbolIn << " " << c.numberIn;
    EXPECT_EQ(console.pending(), c.console) << c.symbolIn << " " << c.numberIn;
  }
}

using Rgb = std::array<float, 3>;

TEST(ElementDefaults, RadiiAndColours) {
  ElementTable table;
  const struct {
    int z;
    Rgb colour;
  } cases[] = {
      {1, {0.97f, 0.97f, 0.97f}},      {2, {0.0f, 0.0f, 1.0f}},   {4, {0.0f, 0.8f, 0.8f}},
      {5, {0.7f, 0.0f, 1.0f}},         {6, {0.3f, 0.3f, 0.3f}},   {7, {0.1f, 0.1f, 1.0f}},
      {8, {0.9f, 0.0f, 0.0f}},         {9, {0.3f, 0.9f, 0.0f}},   {10, {0.0f, 0.0f, 1.0f}},
      {11, {1.0f, 0.15f, 0.0f}},       {12, {1.0f, 0.15f, 0.0f}}, {13, {0.5f, 0.5f, 0.5f}},
      {14, {0.5f, 0.5f, 0.5f}},        {15, {0.9f, 0.6f, 0.0f}},  {16, {1.0f, 1.0f, 0.0f}},
      {17, {0.0f, 0.8f, 0.0f}},        {18, {0.0f, 0.0f, 1.0f}},  {19, {1.0f, 0.1f, 0.0f}},
      {20, {1.0f, 0.1f, 0.0f}},        {21, {0.6f, 0.6f, 1.0f}},  {25, {0.6333334f, 0.6f, 0.93333334f}},
      {33, {0.70000005f, 0.6f, 0.8f}}, {34, {0.0f, 0.0f, 1.0f}},  {35, {0.8f, 0.0f, 0.0f}},
      {37, {0.95f, 0.1f, 0.0f}},       {38, {0.95f, 0.1f, 0.0f}}, {39, {0.8f, 0.5f, 0.9f}},
      {51, {0.8f, 0.5f, 0.9f}},        {52, {0.0f, 0.0f, 1.0f}},  {54, {0.0f, 0.0f, 1.0f}},
      {55, {0.9f, 0.1f, 0.0f}},        {56, {0.9f, 0.1f, 0.0f}},  {57, {0.8f, 0.2f, 0.8f}},
      {71, {0.8f, 0.2f, 0.8f}},        {72, {0.5f, 0.5f, 0.5f}},  {83, {0.5f, 0.5f, 0.5f}},
      {84, {0.0f, 0.0f, 1.0f}},        {103, {0.0f, 0.0f, 1.0f}}, {104, {0.0f, 1.0f, 0.0f}},
      {108, {0.0f, 1.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    // Bit-exact: the shaded Sc..As row must be computed in float.
    EXPECT_EQ(table[c.z].colour, c.colour) << "z=" << c.z;
  }
  // A default radius of 0 means that useElement will compute one later, and no element starts out
  // reported.
  for (int z = 1; z <= kElementCount; ++z) {
    EXPECT_EQ(table[z].radius, 0.0f) << "z=" << z;
    EXPECT_FALSE(table[z].reported) << "z=" << z;
  }
}

TEST(ElementDefaults, SetDefaultsUndoesChanges) {
  ElementTable table;
  table[26] = ElementEntry{2.2f, {1.0f, 1.0f, 1.0f}, true};
  table[1].radius = 5.0f;
  // setDefaults restores all three fields, not only the ones that were changed.
  table.setDefaults();
  EXPECT_EQ(table[26].radius, 0.0f);
  EXPECT_EQ(table[26].colour, (Rgb{0.6416667f, 0.6f, 0.9166667f}));
  EXPECT_FALSE(table[26].reported);
  EXPECT_EQ(table[1].radius, 0.0f);
}

// The cases for 14, 26 and 103 fit 2.5 + 0.005·z. For example, 26 gives 2.5 + 0.13 = 2.63. A fresh
// table is used per case because useElement writes the radius back into it.
TEST(UseElement, DefaultRadiusRule) {
  const struct {
    int z;
    float radius;
  } cases[] = {{1, 0.7981228f},
               {6, 1.7569861f},
               {8, 2.0166805f},
               {13, 2.5528417f},
               {14, 2.57f},
               {26, 2.63f},
               // 103 * 0.005 + 2.5 in float lands one step below 3.015f;
               // it still prints as 3.0150.
               {103, 3.01499987f}};
  for (const auto& c : cases) {
    ElementTable table;
    Sink console;
    useElement(table, c.z, nuc(c.z), console);
    EXPECT_EQ(table[c.z].radius, c.radius) << "z=" << c.z;
  }
}

TEST(UseElement, RadiusFromOverridesOrMarkers) {
  const struct {
    int z;
    float before;
    float after;
  } cases[] = {
      {8, 1.2f, 1.2f},                             // a positive radius is kept
      {8, 0.0f, 2.0166805f},                       // zero is replaced by the rule
      {8, -1.0f, 2.0166805f},                      // so is a negative one
      {104, 1.0f, 0.2f},                           // markers always get the small point radius
      {107, 0.0f, 0.2f},      {108, 3.0f, -0.2f},  // Q is flagged by a negative radius
  };
  for (const auto& c : cases) {
    ElementTable table;
    Sink console;
    table[c.z].radius = c.before;
    table[c.z].colour = {1.0f, 1.0f, 1.0f};
    useElement(table, c.z, nuc(c.z), console);
    EXPECT_EQ(table[c.z].radius, c.after) << "z=" << c.z << " before=" << c.before;
    EXPECT_EQ(table[c.z].colour, (Rgb{1.0f, 1.0f, 1.0f})) << "z=" << c.z;
  }
}

// Each report line holds the symbol, the radius to four decimals, the three colour parts and the
// atomic number. Q shows its negative flag radius.
TEST(UseElement, FirstUseLineOncePerElement) {
  ElementTable table;
  Sink console;
  useElement(table, 1, makeSymbol("H "), console);
  useElement(table, 1, makeSymbol("H "), console);
  useElement(table, 108, makeSymbol("Q "), console);
  useElement(table, 26, makeSymbol("Fe"), console);
  // The reported flag stays in the table, so H's third use prints nothing even after other
  // elements have been used in between.
  useElement(table, 1, makeSymbol("H "), console);
  EXPECT_EQ(console.pending(),
            "H   0.7981    0.970  0.970  0.970    1\n"
            "Q  -0.2000    0.000  1.000  0.000  108\n"
            "Fe  2.6300    0.642  0.600  0.917   26\n");
  EXPECT_TRUE(table[1].reported);
  EXPECT_TRUE(table[26].reported);
  EXPECT_FALSE(table[8].reported);
}

}  // namespace
}  // namespace quorvel
