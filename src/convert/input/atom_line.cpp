#include "input/atom_line.hpp"

#include <array>
#include <cstddef>

#include "text/layout.hpp"
#include "text/real_text.hpp"

namespace quorvel {

namespace {

struct Columns {
  std::size_t first;  // 1-based, inclusive
  std::size_t last;
};
constexpr std::array<Columns, 3> kFields = {{{11, 30}, {31, 50}, {51, 70}}};
constexpr Columns kBeforeFields = {3, 10};
// The column after which the free read of the numbers starts: the symbol's.
constexpr std::size_t kSymbolWidth = 2;
constexpr int kDecimals = 14;  // f20.14

// What one pass over columns 3-71 of an atom line finds: tabs before column
// 71, text before the fields, and per field its runs of non-blank
// characters, whether it holds any and whether it is full, and whether its
// first and last columns and the column after it are filled.
struct FieldScan {
  bool tab = false;
  bool textBefore = false;
  bool filledBefore = false;  // column 10, left of the first field
  std::array<int, 3> runs{};
  std::array<bool, 3> full{};
  std::array<bool, 3> firstFilled{};
  std::array<bool, 3> lastFilled{};
  bool filledAfter = false;  // column 71
};

FieldScan scanFields(std::string_view text) {
  FieldScan scan;
  const std::size_t size = text.size();
  auto at = [&](std::size_t c) { return c - 1 < size ? text[c - 1] : ' '; };
  for (std::size_t c = kBeforeFields.first; c <= kBeforeFields.last; ++c) {
    const char ch = at(c);
    if (ch == '\t') scan.tab = true;
    if (ch != ' ' && ch != '\t') scan.textBefore = true;
  }
  scan.filledBefore = at(kBeforeFields.last) != ' ' && at(kBeforeFields.last) != '\t';
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    bool previous = false;
    int filled = 0;
    for (std::size_t c = kFields[i].first; c <= kFields[i].last; ++c) {
      const char ch = at(c);
      const bool here = ch != ' ' && ch != '\t';
      if (ch == '\t') scan.tab = true;
      if (here && !previous) ++scan.runs[i];
      filled += here ? 1 : 0;
      previous = here;
    }
    scan.full[i] = filled == static_cast<int>(kFields[i].last - kFields[i].first + 1);
    scan.firstFilled[i] = at(kFields[i].first) != ' ' && at(kFields[i].first) != '\t';
    scan.lastFilled[i] = previous;
  }
  const char after = at(kFields.back().last + 1);
  scan.filledAfter = after != ' ' && after != '\t';
  return scan;
}

// The usual line, read in one pass: columns 3-10 without a tab, and each
// field blanks, at most one short decimal, blanks. The scan of the fields
// then follows from where each number stands. False (the values left as
// they may be) for any other line, which takes the full scan.
bool scanAndReadQuickly(std::string_view text, FieldScan& scan, Vec3& p) {
  const std::size_t size = text.size();
  if (size < kFields.back().last + 1) return false;
  const char* const line = text.data();
  for (std::size_t c = kBeforeFields.first; c <= kBeforeFields.last; ++c) {
    const char ch = line[c - 1];
    if (ch == '\t') return false;
    if (ch != ' ') scan.textBefore = true;
  }
  scan.filledBefore = line[kBeforeFields.last - 1] != ' ';
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const char* const first = line + kFields[i].first - 1;
    const char* const end = line + kFields[i].last;
    const char* number = first;
    while (number != end && *number == ' ') ++number;
    if (number == end) {
      p[i] = 0.0f;
      continue;
    }
    const char* stop = parseRealQuickly(number, end, kDecimals, p[i]);
    if (stop == nullptr) return false;
    const char* rest = stop;
    while (rest != end && *rest == ' ') ++rest;
    if (rest != end) return false;
    scan.runs[i] = 1;
    scan.firstFilled[i] = number == first;
    scan.lastFilled[i] = stop == end;
    scan.full[i] = number == first && stop == end;
  }
  const char after = line[kFields.back().last];
  scan.filledAfter = after != ' ' && after != '\t';
  return true;
}

// The tab in columns 1-2 (the symbol's) counts as well.
bool tabInSymbol(std::string_view text) {
  for (std::size_t c = 0; c < kSymbolWidth && c < text.size(); ++c) {
    if (text[c] == '\t') return true;
  }
  return false;
}

std::string_view fieldText(std::string_view text, const Columns& field) {
  if (field.first - 1 >= text.size()) return {};
  return text.substr(field.first - 1, field.last - field.first + 1);
}

// Whether the numbers sit in their fields, from the scan; `readable[i]` says
// whether field i reads as one number (blanks inside it ignored).
bool inFields(const FieldScan& scan, const std::array<bool, 3>& readable) {
  if (scan.tab) return false;
  const bool everyFieldHolds = scan.runs[0] > 0 && scan.runs[1] > 0 && scan.runs[2] > 0;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // Several pieces in one field are one number with blanks in it only
    // while every field holds its own number; otherwise the numbers have
    // left their fields ("1.0 2.0 3.0" in the first).
    if (scan.runs[i] > 1 && !(everyFieldHolds && readable[i])) return false;
    // A number across the left edge of the field belongs to neither side,
    // unless one side is a number that fills its whole field.
    const bool leftFilled = i == 0 ? scan.filledBefore : scan.lastFilled[i - 1];
    if (leftFilled && scan.firstFilled[i]) {
      const bool leftFull = i > 0 && scan.full[i - 1];
      if (!leftFull && !scan.full[i]) return false;
    }
  }
  if (scan.lastFilled[2] && scan.filledAfter && !scan.full[2]) return false;
  return everyFieldHolds || !scan.textBefore;
}

}  // namespace

bool numbersInFields(std::string_view text) {
  std::array<bool, 3> readable{};
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    float ignored = 0.0f;
    readable[i] = readFixedField(fieldText(text, kFields[i]), kDecimals, ignored);
  }
  return !tabInSymbol(text) && inFields(scanFields(text), readable);
}

AtomLine readAtomLine(std::string_view text) {
  AtomLine atom;
  Vec3& p = atom.position;
  // The fields are read as the scan goes; only a line whose numbers have
  // left their fields is read again, as numbers separated by blanks.
  std::array<bool, 3> readable{true, true, true};
  FieldScan scan;
  if (!scanAndReadQuickly(text, scan, p)) {
    p = Vec3{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
      readable[i] = readFixedField(fieldText(text, kFields[i]), kDecimals, p[i]);
    }
    scan = scanFields(text);
  }
  if (tabInSymbol(text) || !inFields(scan, readable)) {
    const std::string_view numbers =
        text.size() > kSymbolWidth ? text.substr(kSymbolWidth) : std::string_view();
    // More than three numbers between blanks, while each field reads as one
    // number: the blanks are inside the numbers of the fields, and reading
    // them as separate numbers would drop the last.
    const bool fieldsHold = scan.runs[0] > 0 && scan.runs[1] > 0 && scan.runs[2] > 0 && readable[0] &&
                            readable[1] && readable[2] && !scan.tab && !tabInSymbol(text);
    Vec3 spaced{};
    float fourth = 0.0f;
    if (fieldsHold &&
        readFree(numbers, {&spaced[0], &spaced[1], &spaced[2], &fourth}) == FreeOutcome::Complete) {
      return atom;
    }
    if (readFree(numbers, {&spaced[0], &spaced[1], &spaced[2]}) == FreeOutcome::Complete) {
      atom.how = AtomLineRead::Spaced;
      p = spaced;
      return atom;
    }
    atom.how = AtomLineRead::FieldsAfterAll;
  }
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (readable[i]) continue;
    atom.how = AtomLineRead::Unreadable;
    atom.firstColumn = static_cast<int>(kFields[i].first);
    atom.lastColumn = static_cast<int>(kFields[i].last);
    break;
  }
  return atom;
}

}  // namespace quorvel
