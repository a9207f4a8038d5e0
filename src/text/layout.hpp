#pragma once
// Record layouts: fixed-column writing and reading driven by a layout string
// such as "(a2,f8.4, 2x,3f7.3,i5)", plus free-format writes and reads.
// A layout string is parsed once into a Layout and reused for every record.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

class Layout {
 public:
  // Parses the layout string; an invalid string is a programming error and
  // throws std::logic_error.
  explicit Layout(std::string_view spec);

  // Appends the lines the values make, each ended by '\n'. When the values
  // run out, items that take none ("/" included) are still carried out up to
  // the next item that would take one. A tab back into written text makes
  // the next field overwrite from that column. A value of the wrong kind for
  // its item throws std::logic_error.
  void write(std::string& out, std::span<const Value> values) const;
  void write(std::string& out, std::initializer_list<Value> values) const {
    write(out, std::span<const Value>(values.begin(), values.size()));
  }

  // Reads fields from `text` into the targets in order; columns past the end of
  // `text` read as blanks. Stops after the last target. A failed field leaves
  // its target and the later ones unchanged. Layouts with "/" or iN items, or
  // with fewer fields than targets, throw std::logic_error.
  LayoutReadResult read(std::string_view text, std::span<const ReadTarget> targets) const;
  LayoutReadResult read(std::string_view text, std::initializer_list<ReadTarget> targets) const {
    return read(text, std::span<const ReadTarget>(targets.begin(), targets.size()));
  }

  // One parsed item. Defined here (not only in layout.cpp) so that code
  // holding a Layout can destroy and copy it.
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
    Kind kind;
    int width = 0;     // N of aN and iN, W of fW.D, n of nX, C of tC
    int decimals = 0;  // D of fW.D
  };

 private:
  // The items with every repeat count and group unrolled, so a write or read
  // is one walk along a flat list.
  std::vector<Item> items_;
  // Index where reversion restarts: the first item of the last top-level
  // group (its repeat count is unrolled behind it), or 0 without such a group.
  std::size_t restart_ = 0;
};

// Appends `value` as the edit fW.D: rounded half away from zero on the exact
// float value, "0" before the point only when it fits, a minus sign kept on
// negative values that round to zero, W asterisks when too wide. A NaN or an
// infinity is written as "NaN", "Inf" or "-Inf" right-aligned (asterisks when
// the field is narrower). Width below 1 or decimals outside 0..30 throw
// std::logic_error.
void appendFixed(std::string& out, float value, int width, int decimals);
// The same edit by the general route alone (128-bit arithmetic for every
// finite value): the reference that appendFixed's quick route for common
// values is checked against.
void appendFixedExact(std::string& out, float value, int width, int decimals);
// Appends `value` right-aligned in `width` columns, or `width` asterisks.
void appendInteger(std::string& out, std::int64_t value, int width);
// Appends `n` values as fW.D fields, `perLine` to a line, each line ended by
// '\n': the same text as Layout("(<perLine>f<width>.<decimals>)").write
// (an empty line when n is 0), without walking the layout items.
void appendFixedBlock(std::string& out, const float* values, std::size_t n, int perLine, int width,
                      int decimals);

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
