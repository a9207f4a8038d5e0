#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::html {

// Appends `text` as a JSON string, quotes included. Besides what JSON asks,
// '<', '>' and '&' and the line and paragraph separators are written as
// \u escapes, so the text can stand inside a script element of the page
// without ending it or opening markup, whatever the input file holds.
void appendJsonString(std::string& out, std::string_view text);

// Appends `text` with the characters that HTML gives a meaning (& < > " ')
// written as character references.
void appendHtmlText(std::string& out, std::string_view text);

// Appends the bytes of 32-bit values, least significant byte first, as
// base64 between quotes: the page reads them back as typed arrays.
void appendBase64(std::string& out, const std::vector<float>& values);
void appendBase64(std::string& out, const std::vector<std::uint32_t>& values);
void appendBase64(std::string& out, const std::vector<std::uint8_t>& values);

// Appends a float in the shortest form that reads back as the same float.
void appendNumber(std::string& out, float value);

}  // namespace quorvel::html
