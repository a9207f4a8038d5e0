/*
 * Holds the element symbols and default colours, and the rules that complete an element's radius.
 * nuc reads symbols from a packed two-character table, and nugrep maps between symbol and number
 * through nuc. setDefaults lays down colours from ranges and a shaded row. useElement completes an
 * entry's radius when it is used and logs the entry once.
 */
#include "elements/elements.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "text/layout.hpp"

namespace quorvel {

namespace {

// Element numbers 1..108 in order; one-letter symbols carry a trailing blank.
constexpr char kSymbols[] =
    "H HeLiBeB C N O F NeNaMgAlSiP S ClArK CaScTiV CrMnFeCoNiCuZnGaGeAsSeBrKr"
    "RbSrY ZrNbMoTcRuRhPdAgCdInSnSbTeI XeCsBaLaCePrNdPmSmEuGdTbDyHoErTmYbLu"
    "HfTaW ReOsIrPtAuHgTlPbBiPoAtRnFrRaAcThPaU NpPuAmCmBkCfEsFmMdNoLrQaQbQc"
    "QdQ ";
// Two characters per element plus the string's terminator; a missing or extra symbol fails to
// compile.
static_assert(sizeof(kSymbols) == 2 * kElementCount + 1);

// Only the 26 ASCII letters change case; every other byte stays as it is.
char upperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char lowerLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

struct ColourRange {
  int first;
  int last;
  std::array<float, 3> colour;
};

// Elements not listed keep blue.
constexpr ColourRange kDefaultColours[] = {
    {1, 1, {0.97f, 0.97f, 0.97f}}, {4, 4, {0.0f, 0.8f, 0.8f}},     {5, 5, {0.7f, 0.0f, 1.0f}},
    {6, 6, {0.3f, 0.3f, 0.3f}},    {7, 7, {0.1f, 0.1f, 1.0f}},     {8, 8, {0.9f, 0.0f, 0.0f}},
    {9, 9, {0.3f, 0.9f, 0.0f}},    {11, 12, {1.0f, 0.15f, 0.0f}},  {13, 14, {0.5f, 0.5f, 0.5f}},
    {15, 15, {0.9f, 0.6f, 0.0f}},  {16, 16, {1.0f, 1.0f, 0.0f}},   {17, 17, {0.0f, 0.8f, 0.0f}},
    {19, 20, {1.0f, 0.1f, 0.0f}},  {35, 35, {0.8f, 0.0f, 0.0f}},   {37, 38, {0.95f, 0.1f, 0.0f}},
    {39, 51, {0.8f, 0.5f, 0.9f}},  {55, 56, {0.9f, 0.1f, 0.0f}},   {57, 71, {0.8f, 0.2f, 0.8f}},
    {72, 83, {0.5f, 0.5f, 0.5f}},  {104, 108, {0.0f, 1.0f, 0.0f}},
};

// The first transition row, Sc (21) to As (33), shades from lilac-blue to
// pink-grey with the element number.
constexpr int kShadedFirst = 21;
constexpr int kShadedLast = 33;

}  // namespace

Symbol nuc(int z) {
  // Element z starts at offset 2(z−1); there is no range check here.
  const char* s = kSymbols + 2 * static_cast<std::ptrdiff_t>(z - 1);
  return Symbol{s[0], s[1]};
}

void nugrep(Symbol& symbol, int& number, Sink& console) {
  // Below −108 the warning is printed and control falls through to the lookup by symbol, which
  // then overwrites number.
  if (number < -kElementCount) {
    static constexpr Layout kWarning("(a,2i9)");
    console.write(kWarning,
                  {"Warning: nugrep nuchar out of range", std::int32_t{number}, std::int32_t{kElementCount}});
  } else if (number < 0) {
    symbol = nuc(-number);
    return;
  }
  // Case is normalised so "cl" and "CL" both match "Cl"; a one-letter symbol keeps its blank.
  symbol[0] = upperLetter(symbol[0]);
  symbol[1] = lowerLetter(symbol[1]);
  for (int z = 1; z <= kElementCount; ++z) {
    if (nuc(z) == symbol) {
      number = z;
      return;
    }
  }
  number = -1;
}

void ElementTable::setDefaults() {
  // Resetting every entry clears radii and reported flags; the loops below only overwrite colours.
  entries_.fill(ElementEntry{});
  for (const ColourRange& range : kDefaultColours) {
    for (int z = range.first; z <= range.last; ++z) (*this)[z].colour = range.colour;
  }
  // These run after the ranges and win over them: step 0 (Sc) gives (0.6, 0.6, 1.0), step 12 (As)
  // gives (0.7, 0.6, 0.8).
  for (int z = kShadedFirst; z <= kShadedLast; ++z) {
    const float step = static_cast<float>(z - kShadedFirst);
    (*this)[z].colour = {step / 120.0f + 0.6f, 0.6f, 1.0f - step / 60.0f};
  }
}

void useElement(ElementTable& table, int z, const Symbol& symbol, Sink& console) {
  ElementEntry& entry = table[z];
  // Markers get the fixed radius even when a radius was set earlier.
  if (z > kLastChemicalElement) {
    // Markers are drawn as small points whatever "ATOMR" said; Q is flagged
    // by a negative radius.
    entry.radius = 0.2f;
    if (z == kElementCount) entry.radius = -0.2f;
  } else if (entry.radius <= 0.0f) {
    const float zr = static_cast<float>(z);
    const float linear = zr * 0.005f + 2.5f;
    const float rooted = std::sqrt(zr + 0.3f) * 0.7f;
    entry.radius = std::min(linear, rooted);
  }
  // The line is written once per element per table, with the radius just decided.
  if (!entry.reported) {
    entry.reported = true;
    static constexpr Layout kFirstUse("(a2,f8.4, 2x,3f7.3,i5)");
    console.write(kFirstUse, {view(symbol), entry.radius, entry.colour[0], entry.colour[1], entry.colour[2],
                              std::int32_t{z}});
  }
}

}  // namespace quorvel
