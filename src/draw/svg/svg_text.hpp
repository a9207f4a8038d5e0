#pragma once
#include <string_view>

#include "formats/scene_model.hpp"
#include "text/sink.hpp"

namespace quorvel::svg {

// Writes "#rrggbb" for a colour with channels from 0 to 1 into `code`.
void hexColour(const Colour& colour, char (&code)[7]);

// The numbers of the picture as text, written to its sink in one streaming
// pass; the sink buffers them and keeps a failed write for the end.
class SvgText {
 public:
  explicit SvgText(Sink& sink) : sink_(sink) {}

  SvgText& text(std::string_view text) {
    sink_.text(text);
    return *this;
  }
  // A coordinate or length in pixels, two decimals.
  SvgText& pixels(float value);
  // The shortest text that reads back as `value` (times, fractions).
  SvgText& exact(float value);
  SvgText& integer(long value);
  // "#rrggbb".
  SvgText& colour(const Colour& colour);

 private:
  Sink& sink_;
};

}  // namespace quorvel::svg
