// Free writes and free reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "text/layout.hpp"

namespace quorvel {
namespace {

// writeFree starts with one blank and joins texts as they are, so "a " and "b" give "a b". Each
// integer gets a blank and an 11-column right-aligned field. An empty list still writes the
// leading blank and the newline.
TEST(WriteFree, BlanksBetweenValuesTextsJoined) {
  std::string out;
  writeFree(out, {"ck_nat", 3, 12});
  EXPECT_EQ(out, " ck_nat" + std::string(" ") + "          3" + " " + "         12" + "\n");
  out.clear();
  // INT32_MIN needs exactly 11 columns, so it fills its field with no padding.
  writeFree(out, {"Error: parsing vibration modes", -2147483647 - 1});
  EXPECT_EQ(out, " Error: parsing vibration modes -2147483648\n");
  out.clear();
  writeFree(out, {"a ", "b", 1, "c", 2, 3});
  EXPECT_EQ(out, " a b           1 c           2           3\n");
  out.clear();
  writeFree(out, {});
  EXPECT_EQ(out, " \n");
  // Only texts and integers are accepted, and a float argument is rejected with logic_error.
  EXPECT_THROW(writeFree(out, {1.5f}), std::logic_error);
}

// The real and integer columns give the expected target values after the read, and -1 means the
// target was never assigned.
struct RealIntCase {
  const char* text;
  FreeOutcome outcome;
  float real;
  std::int32_t integer;
};

// Ended means the text ran out before every target was filled. Complete means all targets were
// filled or a slash stopped the read. Failed means a bad item was met, and the earlier targets
// keep the values already read.
TEST(ReadFree, RealThenInteger) {
  const RealIntCase cases[] = {
      {"0.5", FreeOutcome::Ended, 0.5f, -1},
      {"", FreeOutcome::Ended, -1.0f, -1},
      {"0.5 8", FreeOutcome::Complete, 0.5f, 8},
      {"0.5 x", FreeOutcome::Failed, 0.5f, -1},
      {"   0.5   8   ignored", FreeOutcome::Complete, 0.5f, 8},
      {"0.5,8", FreeOutcome::Complete, 0.5f, 8},
      {"0.5 , 8", FreeOutcome::Complete, 0.5f, 8},
      {",8", FreeOutcome::Complete, -1.0f, 8},      // a comma first: empty value
      {"0.5,,8", FreeOutcome::Complete, 0.5f, -1},  // two commas: empty value
      {"/", FreeOutcome::Complete, -1.0f, -1},
      {"0.5/8", FreeOutcome::Complete, 0.5f, -1},
      {"0.5 /", FreeOutcome::Complete, 0.5f, -1},
      {"2*", FreeOutcome::Complete, -1.0f, -1},  // two empty values
      {"7 3", FreeOutcome::Complete, 7.0f, 3},   // an integer is a valid real
      {"1.5E2 -3", FreeOutcome::Complete, 150.0f, -3},
      {"1.5d+2 +3", FreeOutcome::Complete, 150.0f, 3},
      {"2.5-1 0", FreeOutcome::Complete, 0.25f, 0},
      {".5 -2147483648", FreeOutcome::Complete, 0.5f, -2147483647 - 1},
      {"0.5 8.0", FreeOutcome::Failed, 0.5f, -1},  // a point in an integer
      {"0.5 1e3", FreeOutcome::Failed, 0.5f, -1},
      {"0.5 2147483648", FreeOutcome::Failed, 0.5f, -1},  // beyond 32 bits
      {"0.5 -", FreeOutcome::Failed, 0.5f, -1},
      {"nan 1", FreeOutcome::Failed, -1.0f, -1},
      {"inf 1", FreeOutcome::Failed, -1.0f, -1},
      {"1e60 1", FreeOutcome::Failed, -1.0f, -1},
      {"*3 1", FreeOutcome::Failed, -1.0f, -1},
      {"0*3 1", FreeOutcome::Failed, -1.0f, -1},
      {"x*3 1", FreeOutcome::Failed, -1.0f, -1},
      {"0.5\t8", FreeOutcome::Complete, 0.5f, 8},
  };
  for (const auto& c : cases) {
    float real = -1.0f;
    std::int32_t integer = -1;
    // The targets are filled in list order, and a float or an int32 target decides how its item is
    // parsed.
    EXPECT_EQ(readFree(c.text, {&real, &integer}), c.outcome) << '"' << c.text << '"';
    EXPECT_EQ(real, c.real) << '"' << c.text << '"';
    EXPECT_EQ(integer, c.integer) << '"' << c.text << '"';
  }
}

// r*v gives r copies of v, and copies beyond the last target are dropped. r* gives r empty values,
// which leave their targets untouched. A repeat count of zero or a missing count fails.
TEST(ReadFree, RepeatCounts) {
  struct Case {
    const char* text;
    FreeOutcome outcome;
    float a, b, c;
  };
  const Case cases[] = {
      {"3*1.5", FreeOutcome::Complete, 1.5f, 1.5f, 1.5f},
      {"2*1.5 4", FreeOutcome::Complete, 1.5f, 1.5f, 4.0f},
      {"5*2", FreeOutcome::Complete, 2.0f, 2.0f, 2.0f},  // more copies than wanted
      {"2*,4", FreeOutcome::Complete, -1.0f, -1.0f, 4.0f},
      {"1 2*", FreeOutcome::Complete, 1.0f, -1.0f, -1.0f},
      {"2*1.5", FreeOutcome::Ended, 1.5f, 1.5f, -1.0f},
      {"1,2*x", FreeOutcome::Failed, 1.0f, -1.0f, -1.0f},
  };
  for (const auto& c : cases) {
    float a = -1, b = -1, d = -1;
    EXPECT_EQ(readFree(c.text, {&a, &b, &d}), c.outcome) << '"' << c.text << '"';
    EXPECT_EQ(a, c.a) << '"' << c.text << '"';
    EXPECT_EQ(b, c.b) << '"' << c.text << '"';
    EXPECT_EQ(d, c.c) << '"' << c.text << '"';
  }
}

// Hands out the stored lines in order, one per call. used() tells the tests how many lines
// readFree pulled before it stopped.
class Lines : public LineSupplier {
 public:
  explicit Lines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool nextLine(std::string_view& line) override {
    if (next_ == lines_.size()) return false;
    // The view points into lines_, which lives as long as the supplier does.
    line = lines_[next_++];
    return true;
  }
  std::size_t used() const { return next_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

TEST(ReadFree, ContinuesOnFurtherLines) {
  float a = -1, b = -1, c = -1;
  Lines more({"   ", "2.0 3.0 4.0", "unused"});
  EXPECT_EQ(readFree("1.0", more, {&a, &b, &c}), FreeOutcome::Complete);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(c, 3.0f);
  // The blank line was skipped and "unused" was never fetched, because the read stops once every
  // target is filled.
  EXPECT_EQ(more.used(), 2u);

  // A comma ending a line separates; one starting the next is an empty value.
  a = b = c = -1;
  Lines commas({",3.0"});
  EXPECT_EQ(readFree("1.0,", commas, {&a, &b, &c}), FreeOutcome::Complete);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, -1.0f);
  EXPECT_EQ(c, 3.0f);

  a = b = c = -1;
  // When the supplier has no more lines, the partly filled read ends with Ended.
  Lines end({"2.0"});
  EXPECT_EQ(readFree("1.0", end, {&a, &b, &c}), FreeOutcome::Ended);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(c, -1.0f);
}

}  // namespace
}  // namespace quorvel
