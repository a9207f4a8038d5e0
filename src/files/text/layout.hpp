#pragma once
// Record layouts: fixed-column writing and reading driven by a layout string
// such as "(a2,f8.4, 2x,3f7.3,i5)", plus free-format writes and reads.
// A layout string is parsed into a Layout at compile time, so a layout of the
// program that does not parse does not build.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

// One value handed to a layout write or a free write.
struct Value {
  enum class Kind : std::uint8_t { Text, Int, Real };
  Kind kind;
  std::string_view text;
  std::int32_t integer = 0;
  float real = 0.0f;

  Value(std::string_view t) : kind(Kind::Text), text(t) {}
  Value(const char* t) : kind(Kind::Text), text(t) {}
  Value(const std::string& t) : kind(Kind::Text), text(t) {}
  Value(std::int32_t i) : kind(Kind::Int), integer(i) {}
  Value(float r) : kind(Kind::Real), real(r) {}
};

// Where a layout read puts one field. Text targets receive exactly the
// columns of an `aN` item (or the remainder of the text for a bare `a`).
struct ReadTarget {
  enum class Kind : std::uint8_t { Text, Real };
  Kind kind;
  std::string* text = nullptr;
  float* real = nullptr;

  ReadTarget(std::string* t) : kind(Kind::Text), text(t) {}
  ReadTarget(float* r) : kind(Kind::Real), real(r) {}
};

// Outcome of a layout read: on failure, the 1-based columns of the field that
// could not be read (for the diagnostic).
struct LayoutReadResult {
  bool ok = true;
  int firstColumn = 0;
  int lastColumn = 0;
};

// How a number that fills its field, or needs more columns than it has, is
// written. Fixed keeps every field to its width: a full field touches the
// one before it, and a number too wide is asterisks. Separated is for files
// that a viewer reads as numbers between blanks: such a number is written in
// the columns it needs behind one blank, and every other number exactly as
// Fixed writes it.
enum class NumberFields : std::uint8_t { Fixed, Separated };

// Reports an invalid layout string: throws std::logic_error naming it. Called
// by the parser below; when the parse runs at compile time, reaching it stops
// the build at the layout.
[[noreturn]] void invalidLayout(std::string_view spec, const char* why);

class Layout {
 public:
  // At most this many items once repeat counts and groups are unrolled; the
  // program's largest layout has 19.
  static constexpr std::size_t kMaxItems = 32;

  // A layout of the program, parsed at compile time: an invalid string does
  // not build.
  explicit consteval Layout(const char* spec) { parseInto(spec); }
  // A layout parsed at run time (tests of the parser); an invalid string
  // throws std::logic_error.
  static Layout parse(std::string_view spec) {
    Layout layout;
    layout.parseInto(spec);
    return layout;
  }

  // Appends the lines the values make, each ended by '\n'. When the values
  // run out, items that take none ("/" included) are still carried out up to
  // the next item that would take one. A tab back into written text makes
  // the next field overwrite from that column. A value of the wrong kind for
  // its item throws std::logic_error. With Separated numbers, a widened
  // field pushes the rest of its line to the right.
  void write(std::string& out, std::span<const Value> values,
             NumberFields numbers = NumberFields::Fixed) const;
  void write(std::string& out, std::initializer_list<Value> values,
             NumberFields numbers = NumberFields::Fixed) const {
    write(out, std::span<const Value>(values.begin(), values.size()), numbers);
  }

  // Reads fields from `text` into the targets in order; columns past the end of
  // `text` read as blanks. Stops after the last target. A failed field leaves
  // its target and the later ones unchanged. Layouts with "/" or iN items, or
  // with fewer fields than targets, throw std::logic_error.
  LayoutReadResult read(std::string_view text, std::span<const ReadTarget> targets) const;
  LayoutReadResult read(std::string_view text, std::initializer_list<ReadTarget> targets) const {
    return read(text, std::span<const ReadTarget>(targets.begin(), targets.size()));
  }

  // One parsed item.
  struct Item {
    enum class Kind : std::uint8_t {
      Text,   // a: the whole text value
      TextN,  // aN
      Int,    // iN
      Fixed,  // fW.D
      Skip,   // nX
      Tab,    // tC
      Slash,  // /
    };
    Kind kind = Kind::Slash;
    int width = 0;     // N of aN and iN, W of fW.D, n of nX, C of tC
    int decimals = 0;  // D of fW.D
  };

 private:
  constexpr Layout() = default;

  // The parser: items separated by commas (or "/"), repeat counts, groups;
  // blanks anywhere carry no meaning.
  class Parser {
   public:
    constexpr Parser(std::string_view spec, Layout& layout) : spec_(spec), layout_(layout) {}

    constexpr void parse() {
      expect('(');
      parseList(true);
      if (!atEnd()) fail("text after the closing parenthesis");
    }

   private:
    // Far beyond any record of the program; keeps every column count inside int.
    static constexpr int kMaxNumber = 100000;
    static constexpr int kMaxDecimals = 30;

    // Not constexpr: a compile-time parse that gets here does not build.
    [[noreturn]] void fail(const char* why) const { invalidLayout(spec_, why); }
    constexpr void skipBlanks() {
      while (p_ < spec_.size() && spec_[p_] == ' ') ++p_;
    }
    constexpr bool atEnd() {
      skipBlanks();
      return p_ == spec_.size();
    }
    constexpr bool at(char c) {
      skipBlanks();
      return p_ < spec_.size() && spec_[p_] == c;
    }
    constexpr bool atDigit() {
      skipBlanks();
      return p_ < spec_.size() && spec_[p_] >= '0' && spec_[p_] <= '9';
    }
    constexpr void expect(char c) {
      if (!at(c)) fail("unexpected character or end");
      ++p_;
    }
    constexpr int number() {
      if (!atDigit()) fail("number expected");
      int n = 0;
      while (atDigit()) {
        n = n * 10 + (spec_[p_++] - '0');
        if (n > kMaxNumber) fail("number too large");
      }
      return n;
    }
    constexpr void push(int count, Item item) {
      if (layout_.count_ + static_cast<std::size_t>(count) > kMaxItems) fail("too many items");
      for (int k = 0; k < count; ++k) layout_.items_[layout_.count_++] = item;
    }

    // Items up to and including the ')' that closes the current group. The
    // restart point is set at the top level only.
    constexpr void parseList(bool topLevel) {
      if (at(')')) fail("empty group");
      for (;;) {
        if (at('/')) {
          ++p_;
          push(1, Item{Item::Kind::Slash});
          if (at(',')) {
            ++p_;
            if (at(')')) fail("item missing after ','");
          }
        } else {
          parseElement(topLevel);
          if (at(',')) {
            ++p_;
            if (at(')')) fail("item missing after ','");
            continue;
          }
          if (!at('/') && !at(')')) fail("',' or ')' expected");
        }
        if (at(')')) {
          ++p_;
          return;
        }
      }
    }

    constexpr void parseElement(bool topLevel) {
      const bool counted = atDigit();
      const int count = counted ? number() : 1;
      if (count < 1) fail("repeat count below 1");
      if (atEnd()) fail("item expected");
      const char c = spec_[p_++];
      switch (c) {
        case '(': {
          // The group once, then its further repetitions copied behind it.
          const std::size_t first = layout_.count_;
          parseList(false);
          const std::size_t length = layout_.count_ - first;
          if (topLevel) layout_.restart_ = first;
          for (int k = 1; k < count; ++k) {
            if (layout_.count_ + length > kMaxItems) fail("too many items");
            for (std::size_t i = 0; i < length; ++i) {
              layout_.items_[layout_.count_++] = layout_.items_[first + i];
            }
          }
          return;
        }
        case 'x':
        case 'X':
          push(1, Item{Item::Kind::Skip, count});
          return;
        case 't':
        case 'T': {
          if (counted) fail("repeat count before t");
          const int column = number();
          if (column < 1) fail("column below 1");
          push(1, Item{Item::Kind::Tab, column});
          return;
        }
        case 'a':
        case 'A':
          if (atDigit()) {
            const int width = number();
            if (width < 1) fail("width below 1");
            push(count, Item{Item::Kind::TextN, width});
          } else {
            push(count, Item{Item::Kind::Text});
          }
          return;
        case 'i':
        case 'I': {
          const int width = number();
          if (width < 1) fail("width below 1");
          push(count, Item{Item::Kind::Int, width});
          return;
        }
        case 'f':
        case 'F': {
          const int width = number();
          expect('.');
          const int decimals = number();
          if (width < 1) fail("width below 1");
          if (decimals > kMaxDecimals) fail("too many decimals");
          push(count, Item{Item::Kind::Fixed, width, decimals});
          return;
        }
        default:
          fail("unknown item");
      }
    }

    std::string_view spec_;
    Layout& layout_;
    std::size_t p_ = 0;
  };

  constexpr void parseInto(std::string_view spec) { Parser(spec, *this).parse(); }

  // The items with every repeat count and group unrolled, so a write or read
  // is one walk along a flat list.
  std::array<Item, kMaxItems> items_{};
  std::size_t count_ = 0;
  // Index where reversion restarts: the first item of the last top-level
  // group (its repeat count is unrolled behind it), or 0 without such a group.
  std::size_t restart_ = 0;
};

// Appends `value` as the edit fW.D: rounded half away from zero on the exact
// float value, "0" before the point only when it fits, a minus sign kept on
// negative values that round to zero, W asterisks when too wide. A NaN or an
// infinity is written as "NaN", "Inf" or "-Inf" right-aligned (asterisks when
// the field is narrower). Width below 1 or decimals outside 0..30 throw
// std::logic_error. With Separated numbers, a value that leaves no blank in
// its field is written as one blank and the text it needs ("0" before the
// point included).
void appendFixed(std::string& out, float value, int width, int decimals,
                 NumberFields numbers = NumberFields::Fixed);
// The same edit by the general route alone (128-bit arithmetic for every
// finite value): the reference that appendFixed's quick route for common
// values is checked against.
void appendFixedExact(std::string& out, float value, int width, int decimals);
// Appends `value` right-aligned in `width` columns, or `width` asterisks;
// with Separated numbers a value that leaves no blank is one blank and its
// digits.
void appendInteger(std::string& out, std::int64_t value, int width,
                   NumberFields numbers = NumberFields::Fixed);
// Appends the values of `triples` (x, y, z of each point in turn) as fW.D
// fields, `perLine` to a line, each line ended by '\n': the same text as
// Layout("(<perLine>f<width>.<decimals>)").write with the same `numbers`
// (an empty line when there are none), without walking the layout items.
void appendFixedBlock(std::string& out, std::span<const std::array<float, 3>> triples, int perLine, int width,
                      int decimals, NumberFields numbers = NumberFields::Fixed);

// Reads an fW.D field (blanks ignored, implied decimals, exponents with E, D
// or a bare sign), rounded correctly to the nearest float. A blank field is 0.
// Returns false (leaving `value` alone) on any other character, on "NaN" or
// "Inf", on a lone sign or point, and on a value beyond the float range; a
// value too small for a float reads as zero.
bool readFixedField(std::string_view field, int decimals, float& value);

// Free write: a leading blank, each value behind one blank (a text directly
// after a text is joined to it), integers right-aligned in 11 columns.
// Appends one line ended by '\n'.
void writeFree(std::string& out, std::span<const Value> values);
inline void writeFree(std::string& out, std::initializer_list<Value> values) {
  writeFree(out, std::span<const Value>(values.begin(), values.size()));
}

// Targets of a free read.
struct FreeTarget {
  enum class Kind : std::uint8_t { Int, Real };
  Kind kind;
  std::int32_t* integer = nullptr;
  float* real = nullptr;

  FreeTarget(std::int32_t* i) : kind(Kind::Int), integer(i) {}
  FreeTarget(float* r) : kind(Kind::Real), real(r) {}
};

enum class FreeOutcome { Complete, Failed, Ended };

// Supplies further lines when a free read from a file runs past the end of a
// line. Returns false at the end of the file (or on a read failure).
class LineSupplier {
 public:
  virtual ~LineSupplier() = default;
  virtual bool nextLine(std::string_view& line) = 0;
};

// Free read from a text: values separated by blanks (tabs count as blanks)
// or a comma, "/" ends the read, empty values between commas leave their
// target unchanged, r*v repeats ("r*" alone is r empty values). Failed for a
// value of the wrong kind, an integer beyond 32 bits, a real beyond the float
// range, and "NaN" or "Inf" texts; the targets before it keep what was read.
FreeOutcome readFree(std::string_view text, std::span<const FreeTarget> targets);
inline FreeOutcome readFree(std::string_view text, std::initializer_list<FreeTarget> targets) {
  return readFree(text, std::span<const FreeTarget>(targets.begin(), targets.size()));
}
// The same read with every real converted by the exact general route alone:
// the reference that the free read's quick conversion is checked against.
FreeOutcome readFreeExact(std::string_view text, std::span<const FreeTarget> targets);
// Free read that starts on `text` and continues on the lines of `more` when
// the text runs out before every value is found.
FreeOutcome readFree(std::string_view text, LineSupplier& more, std::span<const FreeTarget> targets);
inline FreeOutcome readFree(std::string_view text, LineSupplier& more,
                            std::initializer_list<FreeTarget> targets) {
  return readFree(text, more, std::span<const FreeTarget>(targets.begin(), targets.size()));
}

}  // namespace quorvel
