#include "input/atom_line.hpp"

#include <array>
#include <cstddef>

#include "text/layout.hpp"

namespace quorvel {

namespace {

struct Columns {
  std::size_t first;  // 1-based, inclusive
  std::size_t last;
};
constexpr std::array<Columns, 3> kFields = {{{11, 30}, {31, 50}, {51, 70}}};
constexpr Columns kBeforeFields = {3, 10};
constexpr std::size_t kLastReadColumn = 70;
// The column after which the free read of the numbers starts: the symbol's.
constexpr std::size_t kSymbolWidth = 2;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

class Line {
 public:
  explicit Line(std::string_view text) : text_(text) {}
  // Column `c` (1-based); columns past the end are blanks.
  char at(std::size_t c) const { return c - 1 < text_.size() ? text_[c - 1] : ' '; }
  bool filled(std::size_t c) const { return !isBlank(at(c)); }
  bool allFilled(Columns span) const {
    for (std::size_t c = span.first; c <= span.last; ++c) {
      if (!filled(c)) return false;
    }
    return true;
  }
  bool anyFilled(Columns span) const {
    for (std::size_t c = span.first; c <= span.last; ++c) {
      if (filled(c)) return true;
    }
    return false;
  }
  // Runs of non-blank characters inside `span`.
  int runs(Columns span) const {
    int count = 0;
    for (std::size_t c = span.first; c <= span.last; ++c) {
      if (filled(c) && (c == span.first || !filled(c - 1))) ++count;
    }
    return count;
  }

 private:
  std::string_view text_;
};

}  // namespace

bool numbersInFields(std::string_view text) {
  const Line line(text);
  for (std::size_t c = 1; c <= kLastReadColumn; ++c) {
    if (line.at(c) == '\t') return false;
  }
  bool everyFieldHolds = true;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const Columns field = kFields[i];
    if (line.runs(field) > 1) return false;
    everyFieldHolds = everyFieldHolds && line.anyFilled(field);
    // A number across the left edge of the field belongs to neither side,
    // unless one side is a number that fills its whole field.
    const std::size_t edge = field.first - 1;
    if (line.filled(edge) && line.filled(edge + 1)) {
      const bool leftFull = i > 0 && line.allFilled(kFields[i - 1]);
      if (!leftFull && !line.allFilled(field)) return false;
    }
  }
  const Columns last = kFields.back();
  if (line.filled(last.last) && line.filled(last.last + 1) && !line.allFilled(last)) return false;
  return everyFieldHolds || !line.anyFilled(kBeforeFields);
}

AtomLine readAtomLine(std::string_view text) {
  static constexpr Layout kFieldLayout("(10x,3f20.14)");
  AtomLine atom;
  Vec3& p = atom.position;
  if (!numbersInFields(text)) {
    const std::string_view numbers =
        text.size() > kSymbolWidth ? text.substr(kSymbolWidth) : std::string_view();
    if (readFree(numbers, {&p[0], &p[1], &p[2]}) == FreeOutcome::Complete) {
      atom.how = AtomLineRead::Spaced;
      return atom;
    }
    atom.how = AtomLineRead::FieldsAfterAll;
    p = Vec3{};
  }
  const LayoutReadResult result = kFieldLayout.read(text, {&p[0], &p[1], &p[2]});
  if (!result.ok) {
    atom.how = AtomLineRead::Unreadable;
    atom.firstColumn = result.firstColumn;
    atom.lastColumn = result.lastColumn;
  }
  return atom;
}

}  // namespace quorvel
