#include "input/keyword_warnings.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "input/header_keywords.hpp"

namespace quorvel {

namespace {

// "$" lines of the calculation's own header, which are no display keywords.
constexpr std::string_view kCalculationLines[] = {"$title", "$end"};
// A keyword this many edits or fewer from a mistyped word is suggested.
constexpr std::size_t kNearestEdits = 2;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text of a line up to its first blank.
std::string_view firstWord(std::string_view text) {
  return text.substr(0, std::min(text.find_first_of(" \t"), text.size()));
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(" \t");
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Edits (a letter inserted, removed, replaced, or two neighbours swapped)
// that turn `a` into `b`.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// The "$" keyword whose first word is nearest to `word`, the first in the
// table of equals; null when none is within kNearestEdits.
const HeaderKeyword* nearestKeyword(std::string_view word, std::size_t& edits) {
  const HeaderKeyword* nearest = nullptr;
  edits = kNearestEdits + 1;
  for (const HeaderKeyword& keyword : headerKeywords()) {
    if (keyword.text[0] != '$') continue;
    const std::size_t distance = editDistance(word, firstWord(keyword.text));
    if (distance < edits) {
      edits = distance;
      nearest = &keyword;
    }
  }
  return nearest;
}

std::string lineNumber(const StructureCursor& input) { return std::to_string(input.lineNumber()); }

// A "$" keyword at the start of `text`, as the header would match it.
const HeaderKeyword* dollarKeyword(std::string_view text) {
  const HeaderKeyword* keyword = matchHeaderKeyword(text);
  return keyword != nullptr && keyword->text[0] == '$' ? keyword : nullptr;
}

}  // namespace

void warnUnmatchedHeaderLine(Run& run, const StructureCursor& input) {
  const std::string_view line = input.line();
  if (line.empty()) return;
  if (isBlank(line[0])) {
    // Most header lines of a calculation's output begin with blanks: only
    // those whose first word begins with "$" are looked at further.
    std::size_t first = 0;
    while (first < line.size() && isBlank(line[first])) ++first;
    if (first == line.size() || line[first] != '$') return;
    if (const HeaderKeyword* keyword = dollarKeyword(line.substr(first))) {
      run.out.line("Warning: " + std::string(keyword->text) + " on line " + lineNumber(input) +
                   " does not start in column 1 (keywords start in column 1); line ignored");
    }
    return;
  }
  if (line[0] != '$') return;
  const std::string_view word = firstWord(line);
  for (const std::string_view own : kCalculationLines) {
    if (word == own) return;
  }
  // A keyword in another letter case.
  const std::string meant = keywordsIgnoringCase(line);
  if (!meant.empty()) {
    const std::size_t length = meant.substr(0, meant.find(" or ")).size();
    run.out.line("Warning: \"" + std::string(line.substr(0, length)) + "\" on line " + lineNumber(input) +
                 " is not the keyword " + meant + " (letter case counts); line ignored");
    return;
  }
  std::size_t edits = 0;
  const HeaderKeyword* nearest = nearestKeyword(word, edits);
  if (nearest != nullptr && edits == 0 && nearest->text == word) {
    // The keyword itself, followed by what may not follow it ("$slab" and
    // letters in columns 6-9).
    run.out.line("Warning: \"" + std::string(withoutTrailingBlanks(line)) + "\" on line " +
                 lineNumber(input) + " is not the keyword " + std::string(nearest->text) +
                 " (only blanks may follow it); line ignored");
    return;
  }
  std::string text = "Warning: unknown keyword \"" + std::string(word) + "\" on line " + lineNumber(input);
  if (nearest != nullptr) text += " (did you mean " + std::string(nearest->text) + "?)";
  run.out.line(text + "; ignored");
}

void warnKeywordAfterCoordinates(Run& run, const StructureCursor& input) {
  const HeaderKeyword* keyword = dollarKeyword(input.line());
  // The calculation writes its cell and coordinates again in its own blocks.
  if (keyword == nullptr || keyword->effect == KeywordEffect::CellBlock ||
      keyword->effect == KeywordEffect::EndOfHeader) {
    return;
  }
  run.out.line("Warning: " + std::string(keyword->text) + " on line " + lineNumber(input) +
               " comes after the coordinates; keywords act only before \"$coordinates\"; line ignored");
}

}  // namespace quorvel
