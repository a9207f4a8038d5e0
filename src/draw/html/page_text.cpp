/*
 * Writes text and numbers into the page's data so they can stand inside a script element.
 * appendJsonString escapes strings, appendHtmlText escapes the title, and appendNumber writes
 * floats. The appendBase64 overloads turn arrays into base64 strings; the 32-bit ones pass through
 * appendWords, which lays each value out least significant byte first before appendBase64Bytes
 * encodes the bytes.
 */
#include "html/page_text.hpp"

#include <bit>
#include <charconv>
#include <cmath>

namespace quorvel::html {

namespace {

constexpr char kDigits[] = "0123456789abcdef";
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void appendUnicodeEscape(std::string& out, unsigned code) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kDigits[(code >> shift) & 0xFu]);
}

void appendBase64Bytes(std::string& out, const unsigned char* bytes, std::size_t size) {
  out.push_back('"');
  // Four characters at a time into room made once.
  const std::size_t start = out.size();
  // Room for the full groups only; the last one or two bytes are pushed afterwards as four
  // characters with padding. For 7 bytes, 8 characters go here and 4 more follow.
  out.resize(start + size / 3 * 4);
  char* put = out.data() + start;
  std::size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    const std::uint32_t group =
        (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    put[0] = kBase64[(group >> 18) & 63u];
    put[1] = kBase64[(group >> 12) & 63u];
    put[2] = kBase64[(group >> 6) & 63u];
    put[3] = kBase64[group & 63u];
    put += 4;
  }
  if (i < size) {
    const bool two = i + 1 < size;
    const std::uint32_t group =
        (std::uint32_t{bytes[i]} << 16) | (two ? std::uint32_t{bytes[i + 1]} << 8 : 0u);
    out.push_back(kBase64[(group >> 18) & 63u]);
    out.push_back(kBase64[(group >> 12) & 63u]);
    // One leftover byte gives two characters and "=="; two leftover bytes give three characters
    // and "=".
    out.push_back(two ? kBase64[(group >> 6) & 63u] : '=');
    out.push_back('=');
  }
  out.push_back('"');
}

// The page reads the arrays on a little-endian machine (every browser's).
template <class Word>
void appendWords(std::string& out, const std::vector<Word>& values) {
  static_assert(sizeof(Word) == 4);
  std::vector<unsigned char> bytes(values.size() * 4);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // bit_cast takes a float's bits unchanged, so floats and integers share one byte layout.
    const auto word = std::bit_cast<std::uint32_t>(values[i]);
    // Byte b takes bits 8b to 8b+7, so 0x01020304 goes out as 04 03 02 01 whatever the machine's
    // own order.
    for (std::size_t b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<unsigned char>(word >> (8 * b));
  }
  appendBase64Bytes(out, bytes.data(), bytes.size());
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c < 0x20 || c == 0x7F || c == '<' || c == '>' || c == '&') {
      appendUnicodeEscape(out, c);
    } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
      // U+2028 and U+2029 end a line in older script parsers.
      appendUnicodeEscape(out, 0x2000u + static_cast<unsigned char>(text[i + 2]) - 0x80u);
      // Skips the two continuation bytes already covered by the escape.
      i += 2;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  out.push_back('"');
}

void appendHtmlText(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        // Control characters become spaces, so a title holding a tab or a newline stays on one
        // line.
        out.push_back(static_cast<unsigned char>(c) < 0x20 ? ' ' : c);
    }
  }
}

void appendBase64(std::string& out, const std::vector<float>& values) { appendWords(out, values); }
void appendBase64(std::string& out, const std::vector<std::uint32_t>& values) { appendWords(out, values); }
void appendBase64(std::string& out, const std::vector<std::uint8_t>& values) {
  appendBase64Bytes(out, values.data(), values.size());
}

void appendNumber(std::string& out, float value) {
  // NaN and infinities have no JSON form, so they are written as 0.
  if (!std::isfinite(value)) value = 0.0f;
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  // When to_chars fails, nothing is appended.
  out.append(text, error == std::errc() ? end : text);
}

}  // namespace quorvel::html
