/*
 * Holds the table of header keywords and matches a header line against it column by column.
 * matchHeaderKeyword returns the first entry that fits, so table order decides between overlapping
 * keywords; keywordsIgnoringCase lists every "$" keyword that would fit if case did not count.
 */
#include "input/header_keywords.hpp"

#include <cstddef>
#include <string>

namespace quorvel {

namespace {

using enum KeywordEffect;

// In table order; a line matches at most one entry, the first that fits.
// "$cell vector" comes first: the third vector line is tested for the others.
constexpr HeaderKeyword kKeywords[] = {
    {"$cell vector", 12, CellBlock},
    {"$allbonds", 9, SetOption, &KeywordOptions::allbonds},
    {"$allface", 8, SetOption, &KeywordOptions::allface},
    {"$onlycell", 9, SetOption, &KeywordOptions::allbonds, false},
    {"$slab", 9, SetOption, &KeywordOptions::slab},
    {"$allstrain", 10, SetOption, &KeywordOptions::allstrain},
    {"$allsteps", 9, SetOption, &KeywordOptions::allsteps},
    {"$dolines", 8, SetOption, &KeywordOptions::dolines},
    {"$doangs", 7, SetOption, &KeywordOptions::doangs},
    {"$dopm", 5, SetOption, &KeywordOptions::dopm},
    {"$unwrap", 7, SetOption, &KeywordOptions::unwrap},
    {"$vibampli", 9, Vibration},
    {"$cosmox", 7, SurfaceBound, nullptr, true, 0},
    {"$cosmoX", 7, SurfaceBound, nullptr, true, 1},
    {"$cosmoy", 7, SurfaceBound, nullptr, true, 2},
    {"$cosmoY", 7, SurfaceBound, nullptr, true, 3},
    {"$cosmoz", 7, SurfaceBound, nullptr, true, 4},
    {"$cosmoZ", 7, SurfaceBound, nullptr, true, 5},
    {"lat_opt", 7, SetOption, &KeywordOptions::latopt},
    {" lat_opt", 8, SetOption, &KeywordOptions::latopt},
    {"$coordinates", 12, EndOfHeader},
};

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares the first `columns` columns, padding both sides with blanks, so columns past the
// keyword's text must be blank: "$slab" spans 9 columns, so "$slabx" fails at column 6 while
// "$slab" followed by blanks or nothing matches.
bool matches(std::string_view line, const HeaderKeyword& keyword, bool caseCounts = true) {
  for (std::size_t col = 0; col < keyword.columns; ++col) {
    char want = col < keyword.text.size() ? keyword.text[col] : ' ';
    char have = col < line.size() ? line[col] : ' ';
    // A tab counts as a blank only where a blank is expected, so "$unwrap" followed by a tab still
    // matches.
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

std::span<const HeaderKeyword> headerKeywords() { return kKeywords; }

std::string keywordsIgnoringCase(std::string_view line) {
  std::string names;
  for (const HeaderKeyword& keyword : kKeywords) {
    // The entries without "$" are skipped, so only "$" keywords are named; several names are
    // joined with " or ".
    if (keyword.text[0] != '$' || !matches(line, keyword, false)) continue;
    if (!names.empty()) names += " or ";
    names += keyword.text;
  }
  return names;
}

const HeaderKeyword* matchHeaderKeyword(std::string_view line, bool withCellVector) {
  for (const HeaderKeyword& keyword : kKeywords) {
    // Without the cell block, "$cell vector" is never returned, even for a line that begins with
    // it.
    if (!withCellVector && keyword.effect == CellBlock) continue;
    if (matches(line, keyword)) return &keyword;
  }
  return nullptr;
}

}  // namespace quorvel
