// Free-format records: the one-line free write of console messages and the
// free read of values separated by blanks or commas.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "text/layout.hpp"
#include "text/real_text.hpp"

namespace quorvel {
namespace {

constexpr int kFreeIntegerWidth = 11;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool parseInteger(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return false;
  // Accumulated as a magnitude with a limit, so that overflow is a failed
  // read and never undefined behaviour; -2147483648 is allowed.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!isDigit(text[i])) return false;
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > limit) return false;
  }
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

bool assign(const FreeTarget& target, std::string_view text, bool quickRoute) {
  if (target.kind == FreeTarget::Kind::Int) {
    std::int32_t v = 0;
    if (!parseInteger(text, v)) return false;
    *target.integer = v;
  } else {
    float v = 0.0f;
    if (!(quickRoute ? parseRealText(text, 0, v) : parseRealTextExact(text, 0, v))) return false;
    *target.real = v;
  }
  return true;
}

// The repeat count r of "r*v": unsigned digits, at least 1.
bool parseRepeat(std::string_view text, std::size_t& repeat) {
  if (text.empty()) return false;
  repeat = 0;
  for (const char c : text) {
    if (!isDigit(c)) return false;
    repeat = repeat * 10 + static_cast<std::size_t>(c - '0');
    if (repeat > 1000000000u) return false;
  }
  return repeat >= 1;
}

// Character classes of the free read, looked up once per character.
enum CharClass : unsigned char { kValueChar, kBlankChar, kCommaChar, kSlashChar, kStarChar };
constexpr std::array<unsigned char, 256> kClasses = [] {
  std::array<unsigned char, 256> classes{};
  classes[static_cast<unsigned char>(' ')] = kBlankChar;
  classes[static_cast<unsigned char>('\t')] = kBlankChar;  // hand-edited lines may hold tabs
  classes[static_cast<unsigned char>(',')] = kCommaChar;
  classes[static_cast<unsigned char>('/')] = kSlashChar;
  classes[static_cast<unsigned char>('*')] = kStarChar;
  return classes;
}();
CharClass classOf(char c) { return static_cast<CharClass>(kClasses[static_cast<unsigned char>(c)]); }

FreeOutcome readFreeFrom(std::string_view text, LineSupplier* more, std::span<const FreeTarget> targets,
                         bool quickRoute = true) {
  std::size_t t = 0;  // next target
  std::size_t p = 0;  // position in the text
  // A value was just read and no comma has yet separated it from the next:
  // a comma now is that separator, not an empty value.
  bool afterValue = false;
  while (t < targets.size()) {
    while (p < text.size() && classOf(text[p]) == kBlankChar) ++p;
    if (p == text.size()) {
      // The end of a line separates like a blank.
      if (more == nullptr || !more->nextLine(text)) return FreeOutcome::Ended;
      p = 0;
      continue;
    }
    const CharClass first = classOf(text[p]);
    if (first == kSlashChar) return FreeOutcome::Complete;
    if (first == kCommaChar) {
      ++p;
      if (afterValue) {
        afterValue = false;
      } else {
        ++t;  // empty value: its target keeps what it held
      }
      continue;
    }
    const std::size_t begin = p;
    afterValue = true;
    if (quickRoute && targets[t].kind == FreeTarget::Kind::Real) {
      // Most values are short decimals: converted as they are found when the
      // number ends where the value ends.
      const char* const end = text.data() + text.size();
      float quick = 0.0f;
      const char* stop = parseRealQuickly(text.data() + p, end, 0, quick);
      if (stop != nullptr && (stop == end || classOf(*stop) == kBlankChar || classOf(*stop) == kCommaChar ||
                              classOf(*stop) == kSlashChar)) {
        *targets[t].real = quick;
        ++t;
        p = static_cast<std::size_t>(stop - text.data());
        continue;
      }
    }
    // A value runs up to the next blank, comma or slash; a star inside it
    // makes it a repeat "r*v".
    std::size_t star = std::string_view::npos;
    for (; p < text.size(); ++p) {
      const CharClass c = classOf(text[p]);
      if (c == kStarChar) {
        if (star == std::string_view::npos) star = p - begin;
      } else if (c != kValueChar) {
        break;
      }
    }
    const std::string_view token = text.substr(begin, p - begin);

    if (star == std::string_view::npos) {
      if (!assign(targets[t], token, quickRoute)) return FreeOutcome::Failed;
      ++t;
      continue;
    }
    std::size_t repeat = 0;
    if (!parseRepeat(token.substr(0, star), repeat)) return FreeOutcome::Failed;
    const std::string_view repeated = token.substr(star + 1);
    for (std::size_t k = 0; k < repeat && t < targets.size(); ++k, ++t) {
      // "r*" alone is r empty values.
      if (!repeated.empty() && !assign(targets[t], repeated, quickRoute)) return FreeOutcome::Failed;
    }
  }
  return FreeOutcome::Complete;
}

}  // namespace

void writeFree(std::string& out, std::span<const Value> values) {
  out.push_back(' ');
  bool previousText = false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Value& v = values[i];
    const bool text = v.kind == Value::Kind::Text;
    if (i > 0 && !(text && previousText)) out.push_back(' ');
    switch (v.kind) {
      case Value::Kind::Text:
        out.append(v.text);
        break;
      case Value::Kind::Int:
        appendInteger(out, v.integer, kFreeIntegerWidth);  // 11 columns hold every int32
        break;
      case Value::Kind::Real:
        // No record of the program writes a real this way.
        throw std::logic_error("free write of a real");
    }
    previousText = text;
  }
  out.push_back('\n');
}

FreeOutcome readFree(std::string_view text, std::span<const FreeTarget> targets) {
  return readFreeFrom(text, nullptr, targets);
}

FreeOutcome readFreeExact(std::string_view text, std::span<const FreeTarget> targets) {
  return readFreeFrom(text, nullptr, targets, false);
}

FreeOutcome readFree(std::string_view text, LineSupplier& more, std::span<const FreeTarget> targets) {
  return readFreeFrom(text, &more, targets);
}

}  // namespace quorvel
