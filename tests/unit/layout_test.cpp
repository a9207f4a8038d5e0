// Layout strings: parsing, writing with run-out values and reversion, and
// reading fixed columns.
#include "text/layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

std::string write(const char* spec, std::initializer_list<Value> values) {
  std::string out;
  Layout::parse(spec).write(out, values);
  return out;
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(LayoutWrite, RecordsOfTheProgram) {
  EXPECT_EQ(write("(a2,f8.4, 2x,3f7.3,i5)", {"H ", 0.7981228f, 0.97f, 0.97f, 0.97f, 1}),
            "H   0.7981    0.970  0.970  0.970    1\n");
  EXPECT_EQ(write("(a,i5/a)", {"Error: 97", 3, "next line"}), "Error: 97    3\nnext line\n");
  EXPECT_EQ(write("(2a)", {"analyzing file: ", "x.out   "}), "analyzing file: x.out   \n");
  EXPECT_EQ(write("(a4)", {"ab"}), "  ab\n");
  EXPECT_EQ(write("(a4)", {"abcdef"}), "abcd\n");
  EXPECT_EQ(write("(A,I3,F6.2)", {"x", 7, 1.5f}), "x  7  1.50\n");  // either letter case
}

TEST(LayoutWrite, ValuesRunningOutEndTheLine) {
  EXPECT_EQ(write("(a,i3)", {"text alone"}), "text alone\n");
  EXPECT_EQ(write("(a,a,a,6f10.3)", {"a", "b", "c", 1.0f, 2.0f, 3.0f}),
            "abc     1.000     2.000     3.000\n");
  // Inside the second repetition of a group.
  EXPECT_EQ(write("(a,i8,2x,2(3f10.5,i6))", {"x", 5, 1.0f, 2.0f, 3.0f, 7, 4.0f}),
            "x       5     1.00000   2.00000   3.00000     7   4.00000\n");
  EXPECT_EQ(write("(5x,3(a,f9.3),a,f8.1,a)", {"a=", 1.0f}), "     a=    1.000\n");
  EXPECT_EQ(write("(5x,3(a,f9.3),a,f8.1,a)", {"a=", 1.0f, "b=", 2.0f, "c=", 3.0f, "d=", 4.0f, " end"}),
            "     a=    1.000b=    2.000c=    3.000d=     4.0 end\n");
  // A slash met before the item without a value is still carried out.
  EXPECT_EQ(write("(a,i5/a)", {"x", 1}), "x    1\n\n");
}

// Separated numbers: a number that would fill its field or overflow it
// stands behind a blank and pushes the rest of the line right; text, and
// numbers that leave a blank, are as in fixed fields.
TEST(LayoutWrite, SeparatedNumbersPushTheRestOfTheLineRight) {
  const Layout imageAtom = Layout::parse("(a,a,a,3f10.3,1x,a,2i4,3f7.3)");
  const std::vector<Value> values{" atom      ", "Si",  "    ", -1234567.0f, 0.5f,   1e7f,
                                  "C ",          10001, 2,      0.3f,        100.0f, 12.5f};
  std::string fixed;
  imageAtom.write(fixed, values);
  EXPECT_EQ(fixed, " atom      Si    **********     0.500********** C ****   2  0.300100.000 12.500\n");
  std::string separated;
  imageAtom.write(separated, values, NumberFields::Separated);
  EXPECT_EQ(separated,
            " atom      Si     -1234567.000     0.500 10000000.000 C  10001   2  0.300 100.000 12.500\n");
  std::string frame;
  Layout::parse("(a,i5,i3,a)").write(frame, {"frame", 10000, 7, "step"}, NumberFields::Separated);
  EXPECT_EQ(frame, "frame 10000  7step\n");
}

TEST(LayoutWrite, NoValuesWriteAnEmptyLine) {
  EXPECT_EQ(write("(a)", {}), "\n");
  EXPECT_EQ(write("(5x,i3)", {}), "\n");
}

TEST(LayoutWrite, BlanksOfSkipsAndTabsOnlyBeforeAField) {
  EXPECT_EQ(write("(a,5x)", {"ab"}), "ab\n");
  EXPECT_EQ(write("(a,t20)", {"ab"}), "ab\n");
  EXPECT_EQ(write("(a,5x,a)", {"ab", "  "}), "ab" + blanks(7) + "\n");  // text blanks are kept
  EXPECT_EQ(write("(a,t6,a)", {"ab", "c"}), "ab   c\n");
  EXPECT_EQ(write("(a,t3,a)", {"abcdef", "XY"}), "abXYef\n");  // back: overwrite
  EXPECT_EQ(write("(a,t2,a)", {"abc", "WXYZ"}), "aWXYZ\n");
}

TEST(LayoutWrite, ReversionRestartsAtTheLastTopLevelGroup) {
  std::vector<Value> values;
  std::string expected;
  for (int i = 1; i <= 17; ++i) {
    values.emplace_back(static_cast<float>(i));
    expected += (i < 10 ? "   " : "  ") + std::to_string(i) + ".000";
    if (i == 15 || i == 17) expected += "\n";
  }
  std::string out;
  Layout("(15f8.3)").write(out, values);
  EXPECT_EQ(out, expected);

  const std::string tens = "  0.500  0.500  0.500  0.500  0.500  0.500  0.500  0.500  0.500  0.500";
  EXPECT_EQ(write("(a,(t7,10f7.3))",
                  {"anim", 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}),
            "anim  " + tens + "\n" + blanks(6) + "  0.500  0.500\n");

  // The group comes back with its repeat count, after the items before it.
  EXPECT_EQ(write("(a,i8,2x,2(3f10.5,i6))",
                  {"x", 5, 1.0f, 2.0f, 3.0f, 7, 4.0f, 5.0f, 6.0f, 8, 1.5f, 2.5f, 3.5f, 9, 4.5f}),
            "x       5     1.00000   2.00000   3.00000     7   4.00000   5.00000   6.00000     8\n"
            "   1.50000   2.50000   3.50000     9   4.50000\n");

  // Without a group the whole layout starts again.
  EXPECT_EQ(write("(a,i5/a)", {"x", 1, "y", "z", 2, "w"}), "x    1\ny\nz    2\nw\n");
}

TEST(LayoutWrite, MisuseIsAProgrammingError) {
  EXPECT_THROW(write("(i5)", {"text"}), std::logic_error);
  EXPECT_THROW(write("(f8.3)", {3}), std::logic_error);
  EXPECT_THROW(write("(a)", {1.0f}), std::logic_error);
  EXPECT_THROW(write("(5x)", {"x"}), std::logic_error);           // takes no value at all
  EXPECT_THROW(write("(a,(2x))", {"x", "y"}), std::logic_error);  // nor does its group
}

// The program's layouts are parsed at compile time (a typo does not build);
// the same parser runs here at run time on strings that must fail.
TEST(LayoutParse, InvalidStringsThrow) {
  for (const char* spec : {"",        "a",
                           "a2,f8.4", "(a2",
                           "(a2))",   "()",
                           "(a,)",    "(,a)",
                           "(f8)",    "(f8.)",
                           "(f.3)",   "(i)",
                           "(i0)",    "(0f8.3)",
                           "(3t5)",   "(t)",
                           "(t0)",    "(q5)",
                           "(a,(i3)", "(a2 f8.3)",
                           "(f8.31)", "(1000(1000f8.3))"}) {
    EXPECT_THROW(Layout::parse(spec), std::logic_error) << '"' << spec << '"';
  }
  for (const char* spec : {"( a2 , f8.4 , 2x , 3f7.3 , i5 )", "(a,i5/a)", "(a/)", "(/)", "(a,/,a)",
                           "(4x,9(6x,f7.1))", "(2(a,2(i3)))", "(x,a)"}) {
    EXPECT_NO_THROW(Layout::parse(spec)) << '"' << spec << '"';
  }
}

std::string field(const std::string& text, std::size_t width) { return blanks(width - text.size()) + text; }

TEST(LayoutRead, AtomLine) {
  static const Layout kAtom("(a2,8x,3f20.14)");
  const std::string line = "C " + blanks(8) + field("0.5", 20) + field("-1.25E+01", 20) + field("12345", 20);
  std::string symbol;
  float x = 0, y = 0, z = 0;
  const LayoutReadResult r = kAtom.read(line, {&symbol, &x, &y, &z});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(symbol, "C ");
  EXPECT_EQ(x, 0.5f);
  EXPECT_EQ(y, -12.5f);
  EXPECT_EQ(z, 12345e-14f);
}

TEST(LayoutRead, ColumnsPastTheEndReadAsBlanks) {
  static const Layout kCell("(10x,3f20.14)");
  const std::string line = blanks(10) + field("1.5", 20) + field("2.5", 10);  // 40 columns
  float a = 9, b = 9, c = 9;
  EXPECT_TRUE(kCell.read(line, {&a, &b, &c}).ok);
  EXPECT_EQ(a, 1.5f);
  EXPECT_EQ(b, 2.5f);
  EXPECT_EQ(c, 0.0f);

  std::string symbol = "old";
  EXPECT_TRUE(Layout("(1x,a5)").read("xab", {&symbol}).ok);
  EXPECT_EQ(symbol, "ab   ");
  EXPECT_TRUE(Layout("(3x,a)").read("xabcd", {&symbol}).ok);
  EXPECT_EQ(symbol, "cd");  // a bare a takes the rest of the text
}

TEST(LayoutRead, GroupsAndTextFields) {
  static const Layout kModes("(4x,9(6x,f7.1))");
  std::string line = blanks(4);
  for (int i = 1; i <= 9; ++i) line += blanks(6) + field(std::to_string(i) + ".5", 7);
  std::vector<float> v(9);
  std::vector<ReadTarget> targets;
  for (float& f : v) targets.emplace_back(&f);
  EXPECT_TRUE(kModes.read(line, targets).ok);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], static_cast<float>(i) + 1.5f);

  static const Layout kDisp("(1x,a2,2x,9f13.3)");
  std::string symbol;
  float d1 = 0, d2 = 0;
  EXPECT_TRUE(kDisp.read(" Si  " + field("0.125", 13) + field("-3", 13), {&symbol, &d1, &d2}).ok);
  EXPECT_EQ(symbol, "Si");
  EXPECT_EQ(d1, 0.125f);
  EXPECT_EQ(d2, -0.003f);  // no point: the last three digits are decimals
}

TEST(LayoutRead, FailureNamesTheColumnsOfTheField) {
  static const Layout kCell("(10x,3f20.14)");
  const std::string line = blanks(10) + field("1.5", 20) + field("2.5x", 20) + field("3", 20);
  float a = 9, b = 9, c = 9;
  const LayoutReadResult r = kCell.read(line, {&a, &b, &c});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.firstColumn, 31);
  EXPECT_EQ(r.lastColumn, 50);
  EXPECT_EQ(a, 1.5f);  // read before the failure
  EXPECT_EQ(b, 9.0f);  // unchanged
  EXPECT_EQ(c, 9.0f);
}

TEST(LayoutRead, MisuseIsAProgrammingError) {
  float x = 0;
  std::string s;
  EXPECT_THROW(Layout("(f8.3)").read("1", {&x, &x}), std::logic_error);  // too many targets
  EXPECT_THROW(Layout("(a2)").read("1", {&x}), std::logic_error);
  EXPECT_THROW(Layout("(f8.3)").read("1", {&s}), std::logic_error);
  EXPECT_THROW(Layout("(i3)").read("1", {&s}), std::logic_error);
  EXPECT_THROW(Layout("(/f8.3)").read("1", {&x}), std::logic_error);
}

}  // namespace
}  // namespace quorvel
