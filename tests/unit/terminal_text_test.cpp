#include "text/terminal_text.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "file_text.hpp"
#include "text/layout.hpp"
#include "text/sink.hpp"

namespace quorvel {
namespace {

using namespace std::string_literals;

TEST(TerminalText, MasksEachControlCharacterOnce) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text, tab\tand line feed\n", "plain text, tab\tand line feed\n"},
      {"\x1b]52;c;cm0K\x07 clipboard", "?]52;c;cm0K? clipboard"},
      {"nul\0 cr\r bs\b del\x7f us\x1f"s, "nul? cr? bs? del? us?"},
      {" \x7e~ last printable", " ~~ last printable"},
      // C1 controls in UTF-8 take two bytes and become one "?".
      {"csi\xc2\x9b"
       "2J next\xc2\x80",
       "csi?2J next?"},
      // Other UTF-8 is text, continuation bytes from 0x80 to 0x9F included.
      {"nbsp\xc2\xa0 e\xcc\x81 \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
       "nbsp\xc2\xa0 e\xcc\x81 \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
      // A byte from 0x80 to 0x9F outside a character is an 8-bit control;
      // other stray bytes stay.
      {"lone \x9b, after text \xc3\xa9\x9b, trailing \xc2", "lone ?, after text \xc3\xa9?, trailing \xc2"},
      {"stray \xa0 \xff", "stray \xa0 \xff"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    maskControls(text);
    EXPECT_EQ(text, c.shown) << "for " << testing::PrintToString(c.text);
  }
}

// A quoted name is one line: every C0 control becomes "?", tab and line feed
// too, and a long name is cut before a whole character.
TEST(TerminalText, QuotedNamesStayOneLineAndShort) {
  const std::string forty(40, 'a');
  const struct {
    std::string name;
    std::string quoted;
  } cases[] = {
      {"Fe", "'Fe'"},
      {"tab\tlf\nesc\x1b del\x7f", "'tab?lf?esc? del?'"},
      {"\xc3\xa9t\xc3\xa9", "'\xc3\xa9t\xc3\xa9'"},
      {forty, "'" + forty + "'"},
      {forty + "b", "'" + forty + "...'"},
      // Byte 40 would split the two-byte character at 39 and 40.
      {std::string(39, 'a') + "\xc3\xa9z", "'" + std::string(39, 'a') + "...'"},
  };
  for (const auto& c : cases) EXPECT_EQ(quoteName(c.name), c.quoted) << testing::PrintToString(c.name);
}

// What a sink writes into its file, with masking on or off; enough lines to
// pass the flush size, so the flushes on the way are masked too.
std::string sinkOutput(bool mask) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return "no temporary file";
  {
    Sink sink(file, "test", false);
    sink.maskControlCharacters(mask);
    static constexpr Layout kLine("(a,i3)");
    for (int n = 0; n < 5000; ++n) {
      sink.line("End, last line ", "\x1b[2J");
      sink.write(kLine, {"\x07", n % 100});
    }
    sink.close();
  }
  std::string text = testing_support::textFromStart(file);
  std::fclose(file);
  return text;
}

TEST(TerminalText, SinkMasksOnlyWhenAsked) {
  const std::string raw = sinkOutput(false);
  const std::string masked = sinkOutput(true);
  ASSERT_EQ(raw.size(), masked.size());
  EXPECT_EQ(raw.substr(0, 25), "End, last line \x1b[2J\n\x07  0\n");
  EXPECT_EQ(masked.substr(0, 25), "End, last line ?[2J\n?  0\n");
  EXPECT_EQ(masked.find_first_of("\x1b\x07"), std::string::npos);
  std::string expected = raw;
  maskControls(expected);
  EXPECT_EQ(masked, expected);
}

TEST(TerminalText, AFileIsNoTerminal) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(isTerminal(file));
  std::fclose(file);
}

}  // namespace
}  // namespace quorvel
