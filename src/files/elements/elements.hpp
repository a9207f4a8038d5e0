#pragma once
// Element numbers 1..108 (103 chemical elements, then the markers Qa, Qb, Qc,
// Qd and Q), their two-character symbols and per-element radius and colour.
#include <array>
#include <cstddef>
#include <string_view>

#include "elements/colour.hpp"
#include "text/sink.hpp"

namespace quorvel {

inline constexpr int kElementCount = 108;
inline constexpr int kLastChemicalElement = 103;

// A two-character element symbol; one-letter symbols carry a trailing blank.
using Symbol = std::array<char, 2>;
inline std::string_view view(const Symbol& s) { return std::string_view(s.data(), 2); }
// The symbol in the first two characters of `text`; a tab there is a blank.
inline Symbol makeSymbol(std::string_view text) {
  auto at = [&text](std::size_t i) { return i < text.size() && text[i] != '\t' ? text[i] : ' '; };
  return Symbol{at(0), at(1)};
}

// nuc: the symbol of element z (1..108).
Symbol nuc(int z);

// The symbol of element z, or two blanks when z is not 1..108.
inline Symbol symbolOrBlanks(int z) { return z >= 1 && z <= kElementCount ? nuc(z) : Symbol{' ', ' '}; }

// nugrep: number from -108 to -1 sets `symbol` to the symbol of -number;
// number 0 or more looks `symbol` up after normalising its case in place
// and sets number to 1..108 or -1; number below -108 prints a warning on
// `console` and then looks the symbol up.
void nugrep(Symbol& symbol, int& number, Sink& console);

struct ElementEntry {
  float radius = 0.0f;  // bohr; 0 = not set yet
  Colour colour{0.0f, 0.0f, 1.0f};
  bool reported = false;
};

class ElementTable {
 public:
  ElementTable() { setDefaults(); }
  // Radius 0, the default colours, nothing reported.
  void setDefaults();
  // z must be 1..108.
  ElementEntry& operator[](int z) { return entries_[static_cast<std::size_t>(z)]; }
  const ElementEntry& operator[](int z) const { return entries_[static_cast<std::size_t>(z)]; }
  static bool valid(int z) { return z >= 1 && z <= kElementCount; }

 private:
  std::array<ElementEntry, kElementCount + 1> entries_{};
};

// The element-use step for one atom of element z (1..108): marker radii,
// the default radius rule, and the first-use line on `console`.
void useElement(ElementTable& table, int z, const Symbol& symbol, Sink& console);

}  // namespace quorvel
