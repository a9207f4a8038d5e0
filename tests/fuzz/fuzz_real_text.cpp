// Differential fuzz target: the quick routes of reading real numbers (a
// whole text, a fixed-column field, a free read) against the exact general
// route, on any text. The first byte of an input picks the
// implied decimals (0 to 30) and the kinds of the free read's targets; the
// rest is the text. Any difference aborts.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/layout.hpp"
#include "text/real_text.hpp"

namespace {

constexpr float kUntouched = -1234.5f;

bool sameFloat(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int impliedDecimals = data[0] % 31;
  const unsigned kinds = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  // The whole text as one number.
  float exact = kUntouched;
  const bool exactOk = quorvel::parseRealTextExact(text, impliedDecimals, exact);
  float combined = kUntouched;
  check(quorvel::parseRealText(text, impliedDecimals, combined) == exactOk);
  check(sameFloat(combined, exact));

  // The quick route alone: wherever it stops, the characters it read are a
  // number whose exact value it gave.
  float quick = kUntouched;
  const char* const end = text.data() + text.size();
  const char* stop = quorvel::parseRealQuickly(text.data(), end, impliedDecimals, quick);
  if (stop != nullptr) {
    check(stop > text.data() && stop <= end);
    float reference = kUntouched;
    check(quorvel::parseRealTextExact(
        std::string_view(text.data(), static_cast<std::size_t>(stop - text.data())), impliedDecimals,
        reference));
    check(sameFloat(quick, reference));
  }

  // The text as a fixed-column field: blanks and tabs anywhere carry no
  // meaning, a blank field is 0.
  std::string packed;
  for (const char c : text) {
    if (c != ' ' && c != '\t') packed.push_back(c);
  }
  float field = kUntouched;
  float fieldReference = packed.empty() ? 0.0f : kUntouched;
  const bool fieldOk = packed.empty() || quorvel::parseRealTextExact(packed, impliedDecimals, fieldReference);
  check(quorvel::readFixedField(text, impliedDecimals, field) == fieldOk);
  check(sameFloat(field, fieldReference));

  // A free read of four values: reals, with an integer where a bit of the
  // first byte says so.
  float reals[2][4];
  std::int32_t integers[2][4];
  quorvel::FreeOutcome outcomes[2];
  for (int route = 0; route < 2; ++route) {
    quorvel::FreeTarget targets[4] = {&reals[route][0], &reals[route][1], &reals[route][2], &reals[route][3]};
    for (int k = 0; k < 4; ++k) {
      reals[route][k] = kUntouched;
      integers[route][k] = -77;
      if ((kinds >> (k + 4)) & 1u) targets[k] = quorvel::FreeTarget(&integers[route][k]);
    }
    outcomes[route] = route == 0 ? quorvel::readFree(text, targets) : quorvel::readFreeExact(text, targets);
  }
  check(outcomes[0] == outcomes[1]);
  for (int k = 0; k < 4; ++k) {
    check(sameFloat(reals[0][k], reals[1][k]));
    check(integers[0][k] == integers[1][k]);
  }
  return 0;
}
