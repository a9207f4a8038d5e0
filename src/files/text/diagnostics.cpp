/*
 * Each message becomes one prefixed line, masked on a terminal, written to err_ or kept in held_
 * while holding; warnAboutOne counts every call but shows only the first kShownWarnings.
 */
#include "text/diagnostics.hpp"

#include "text/terminal_text.hpp"

namespace quorvel {

namespace {
constexpr long kShownWarnings = 30;
}  // namespace

Diagnostics::Diagnostics(std::FILE* err, std::string_view program)
    : err_(err), mask_(isTerminal(err)), prefix_(std::string(program) + ": ") {}

void Diagnostics::put(std::string_view text) {
  std::string line = prefix_;
  line.append(text);
  line.push_back('\n');
  if (mask_) maskControls(line);
  if (holding_) {
    held_.append(line);
    return;
  }
  if (err_ != nullptr) std::fwrite(line.data(), 1, line.size(), err_);
}

void Diagnostics::release() {
  holding_ = false;
  if (err_ != nullptr) std::fwrite(held_.data(), 1, held_.size(), err_);
  held_.clear();
}

void Diagnostics::drop() {
  holding_ = false;
  held_.clear();
  // Restores the count from hold(), so dropped warnings use up none of the shown ones.
  manyWarnings_ = heldFrom_;
}

void Diagnostics::warn(std::string_view text) { put(text); }

void Diagnostics::warnAboutOne(std::string_view text) {
  // The count grows even for hidden warnings: 35 calls show 30, and finish reports 5 more.
  if (++manyWarnings_ <= kShownWarnings) put(text);
}

void Diagnostics::warnAt(std::string_view file, long line, std::string_view text) {
  warnAboutOne(std::string(file) + ", line " + std::to_string(line) + ": " + std::string(text));
}

bool Diagnostics::onlyCounting() const { return manyWarnings_ >= kShownWarnings; }

void Diagnostics::error(std::string_view text) {
  lastError_ = text;
  release();
  put(text);
}

void Diagnostics::finish() {
  if (manyWarnings_ > kShownWarnings) {
    put(std::to_string(manyWarnings_ - kShownWarnings) + " more warnings not shown");
  }
  // Reset, so a later run of warnings starts counting from zero.
  manyWarnings_ = 0;
}

}  // namespace quorvel
