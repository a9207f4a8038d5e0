/*
 * Matches structure-header lines against a fixed keyword table. Each entry is compared over its
 * own column count, with blanks past the text, so "$slab" matches only when columns 6 to 9 are
 * blanks or tabs. The entries are indexed by HeaderKeyword, and matching starts at a chosen
 * keyword and takes the first entry that fits.
 */
#include "input/header_keywords.hpp"

#include <cstddef>
#include <string>

namespace quorvel {

namespace {

struct KeywordColumns {
  std::string_view text;
  std::size_t columns;  // columns compared; those past the text must be blank
};

// In table order; a line matches at most one entry, the first that fits.
constexpr KeywordColumns kKeywords[] = {
    {"$cell vector", 12}, {"$allbonds", 9}, {"$allface", 8}, {"$onlycell", 9}, {"$slab", 9},
    {"$allstrain", 10},   {"$allsteps", 9}, {"$dolines", 8}, {"$doangs", 7},   {"$dopm", 5},
    {"$unwrap", 7},       {"$vibampli", 9}, {"$cosmox", 7},  {"$cosmoX", 7},   {"$cosmoy", 7},
    {"$cosmoY", 7},       {"$cosmoz", 7},   {"$cosmoZ", 7},  {"lat_opt", 7},   {" lat_opt", 8},
    {"$coordinates", 12},
};
// The table must hold one entry per keyword before None, in the same order, for the casts between
// index and enum to hold.
static_assert(std::size(kKeywords) == static_cast<std::size_t>(HeaderKeyword::None));

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool matches(std::string_view line, const KeywordColumns& keyword, bool caseCounts = true) {
  for (std::size_t col = 0; col < keyword.columns; ++col) {
    char want = col < keyword.text.size() ? keyword.text[col] : ' ';
    char have = col < line.size() ? line[col] : ' ';
    // A tab counts as a blank only in the padding, never in place of a letter of the keyword.
    if (have == '\t' && want == ' ') have = ' ';
    if (!caseCounts) {
      want = lowerCase(want);
      have = lowerCase(have);
    }
    if (have != want) return false;
  }
  return true;
}

}  // namespace

std::string_view keywordText(HeaderKeyword keyword) {
  const auto i = static_cast<std::size_t>(keyword);
  return i < std::size(kKeywords) ? kKeywords[i].text : std::string_view();
}

std::string keywordsIgnoringCase(std::string_view line) {
  std::string names;
  for (const KeywordColumns& keyword : kKeywords) {
    // Only "$" keywords are named, so "lat_opt" never shows up among the case suggestions.
    if (keyword.text[0] != '$' || !matches(line, keyword, false)) continue;
    if (!names.empty()) names += " or ";
    names += keyword.text;
  }
  return names;
}

HeaderKeyword matchHeaderKeyword(std::string_view line, HeaderKeyword first) {
  // Starting from `first` lets the third cell-vector line be tested without matching "$cell
  // vector" again.
  for (auto i = static_cast<std::size_t>(first); i < std::size(kKeywords); ++i) {
    if (matches(line, kKeywords[i])) return static_cast<HeaderKeyword>(i);
  }
  return HeaderKeyword::None;
}

}  // namespace quorvel
