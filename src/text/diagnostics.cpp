/*
 * Writes one-line messages, each starting with prefix_, to err_; while holding_ is set they
 * collect in held_ until release writes them or drop discards them. warnAboutOne counts its
 * warnings and shows only the first 30; finish reports the rest as a count, for example 45
 * warnings give "15 more warnings not shown", and resets it.
 */
#include "text/diagnostics.hpp"

namespace quorvel {

namespace {
constexpr long kShownWarnings = 30;
// Bytes of a name quoted in a message; a longer one is cut.
constexpr std::size_t kQuotedBytes = 40;
}  // namespace

void Diagnostics::put(std::string_view text) {
  std::string line = prefix_;
  line.append(text);
  line.push_back('\n');
  if (holding_) {
    held_.append(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), err_);
}

void Diagnostics::release() {
  holding_ = false;
  std::fwrite(held_.data(), 1, held_.size(), err_);
  held_.clear();
}

void Diagnostics::drop() {
  holding_ = false;
  held_.clear();
  // Restoring the count to heldFrom_ keeps discarded warnings from using up the shown quota.
  manyWarnings_ = heldFrom_;
}

void Diagnostics::warn(std::string_view text) { put(text); }

void Diagnostics::warnAboutOne(std::string_view text) {
  if (++manyWarnings_ <= kShownWarnings) put(text);
}

void Diagnostics::warnAt(std::string_view file, long line, std::string_view text) {
  warnAboutOne(std::string(file) + ", line " + std::to_string(line) + ": " + std::string(text));
}

bool Diagnostics::onlyCounting() const { return manyWarnings_ >= kShownWarnings; }

void Diagnostics::error(std::string_view text) {
  // Held messages are written first, so they appear before the error.
  release();
  put(text);
}

void Diagnostics::finish() {
  if (manyWarnings_ > kShownWarnings) {
    put(std::to_string(manyWarnings_ - kShownWarnings) + " more warnings not shown");
  }
  manyWarnings_ = 0;
}

std::string quoteName(std::string_view name) {
  std::string_view shown = name;
  if (shown.size() > kQuotedBytes) {
    // Cut before a UTF-8 continuation byte would split a character.
    std::size_t cut = kQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    shown = name.substr(0, cut);
  }
  std::string text = "'";
  for (char c : shown) text.push_back(static_cast<unsigned char>(c) < ' ' || c == 127 ? '?' : c);
  if (shown.size() < name.size()) text += "...";
  text.push_back('\'');
  return text;
}

}  // namespace quorvel
