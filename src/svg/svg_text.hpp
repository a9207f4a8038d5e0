#pragma once
#include <cstdio>
#include <string_view>
#include <vector>

#include "formats/scene_model.hpp"

namespace quorvel::svg {

// Writes "#rrggbb" for a colour with channels from 0 to 1 into `code`.
void hexColour(const Colour& colour, char (&code)[7]);

// Buffered text output of the picture, written in one streaming pass.
class SvgText {
 public:
  explicit SvgText(std::FILE* file) : file_(file) { buffer_.reserve(kBufferSize); }
  SvgText(const SvgText&) = delete;
  SvgText& operator=(const SvgText&) = delete;
  SvgText(SvgText&&) = delete;
  SvgText& operator=(SvgText&&) = delete;
  ~SvgText() = default;

  SvgText& text(std::string_view text);
  // A coordinate or length in pixels, two decimals.
  SvgText& pixels(float value);
  // The shortest text that reads back as `value` (times, fractions).
  SvgText& exact(float value);
  SvgText& integer(long value);
  // "#rrggbb".
  SvgText& colour(const Colour& colour);
  // Writes what is buffered; false if any write failed.
  bool finish();

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  void drain();

  std::FILE* file_;
  std::vector<char> buffer_;
  bool failed_ = false;
};

}  // namespace quorvel::svg
