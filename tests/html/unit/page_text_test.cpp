/*
 * Tests the helpers that write text into the page: JSON strings for the data script, HTML text,
 * base64 of bytes and of little-endian words and floats, and numbers.
 */
#include "html/page_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::html {
namespace {

TEST(PageText, JsonStringsCannotEndTheScriptOrOpenMarkup) {
  const struct {
    std::string text;
    std::string json;
  } kCases[] = {
      {"Si", "\"Si\""},
      {"</script><img src=x onerror=alert(1)>",
       R"("\u003c/script\u003e\u003cimg src=x onerror=alert(1)\u003e")"},
      {"<!-- & -->", R"("\u003c!-- \u0026 --\u003e")"},
      {"quote \" backslash \\", R"("quote \" backslash \\")"},
      {std::string("tab\tnul\0bell\x07 del\x7F", 18), R"("tab\u0009nul\u0000bell\u0007 del\u007f")"},
      {"line\xE2\x80\xA8para\xE2\x80\xA9", R"("line\u2028para\u2029")"},
      {"\xC3\xA9 \xE2\x80\xA6", "\"\xC3\xA9 \xE2\x80\xA6\""},  // other UTF-8 stays as it is
  };
  for (const auto& c : kCases) {
    std::string out;
    appendJsonString(out, c.text);
    EXPECT_EQ(out, c.json) << c.text;
  }
}

TEST(PageText, HtmlTextShowsMarkupCharactersAsText) {
  std::string out;
  // A newline becomes a blank and the single quote is written &#39;.
  appendHtmlText(out, "<b>\"Si\" & 'O'</b>\n");
  EXPECT_EQ(out, "&lt;b&gt;&quot;Si&quot; &amp; &#39;O&#39;&lt;/b&gt; ");
}

// Base64 output is quoted; one or two bytes left over give == or = padding.
TEST(PageText, Base64OfBytesAndOfLittleEndianWords) {
  const struct {
    std::string bytes;
    std::string base64;
  } kBytes[] = {{"", "\"\""},
                {"f", "\"Zg==\""},
                {"fo", "\"Zm8=\""},
                {"foo", "\"Zm9v\""},
                {"foob", "\"Zm9vYg==\""},
                {"fooba", "\"Zm9vYmE=\""},
                {"foobar", "\"Zm9vYmFy\""},
                {"\xFF\xFE\xFD", "\"//79\""}};
  for (const auto& c : kBytes) {
    std::string out;
    appendBase64(out, std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
    EXPECT_EQ(out, c.base64) << c.bytes;
  }
  std::string floats;
  appendBase64(floats, std::vector<float>{1.0f, -2.5f});  // 00 00 80 3F, 00 00 20 C0
  EXPECT_EQ(floats, "\"AACAPwAAIMA=\"");
  std::string words;
  appendBase64(words, std::vector<std::uint32_t>{1u, 0x01020304u});  // 01 00 00 00, 04 03 02 01
  EXPECT_EQ(words, "\"AQAAAAQDAgE=\"");
}

TEST(PageText, NumbersReadBackAsTheSameFloat) {
  // Each value must read back through stof as exactly the same float, up to 3.4e38 near the top of
  // the float range.
  for (float value : {0.0f, 0.1f, -2.5f, 1e-7f, 123456.789f, 3.4e38f}) {
    std::string out;
    appendNumber(out, value);
    EXPECT_EQ(std::stof(out), value) << out;
  }
  std::string out;
  appendNumber(out, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(out, "0") << "JSON has no NaN";
}

}  // namespace
}  // namespace quorvel::html
