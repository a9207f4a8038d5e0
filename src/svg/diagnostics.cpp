/*
 * Writes diagnostic lines, each with the program prefix, to the error stream. Warnings about
 * single items are capped at kShownWarnings, and finish reports how many were held back.
 */
#include "svg/diagnostics.hpp"

namespace quorvel::svg {

namespace {
constexpr long kShownWarnings = 30;
}

void Diagnostics::put(std::string_view text) {
  std::string line = prefix_;
  line.append(text);
  line.push_back('\n');
  // A single write per message keeps the prefix, the text and the newline together.
  std::fwrite(line.data(), 1, line.size(), err_);
}

void Diagnostics::warn(std::string_view text) { put(text); }

void Diagnostics::warnAboutOne(std::string_view text) {
  // The counter also grows for warnings that are not shown. Example: 45 of them show 30, and
  // finish prints "15 more warnings not shown".
  if (++manyWarnings_ <= kShownWarnings) put(text);
}

void Diagnostics::warnAt(std::string_view file, long line, std::string_view text) {
  warnAboutOne(std::string(file) + ", line " + std::to_string(line) + ": " + std::string(text));
}

void Diagnostics::error(std::string_view text) { put(text); }

void Diagnostics::finish() {
  if (manyWarnings_ > kShownWarnings) {
    put(std::to_string(manyWarnings_ - kShownWarnings) + " more warnings not shown");
  }
  // Reset, so a later batch is counted from zero again.
  manyWarnings_ = 0;
}

std::string quoteName(std::string_view name) {
  std::string text = "'";
  // Bytes below a blank and DEL become '?'; all other bytes, those above 127 included, are kept as
  // they are.
  for (char c : name) text.push_back(static_cast<unsigned char>(c) < ' ' || c == 127 ? '?' : c);
  text.push_back('\'');
  return text;
}

}  // namespace quorvel::svg
