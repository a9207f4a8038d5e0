/*
 * Buffers text for a stdio stream or for a ReplacementFile opened by create(), and sends every
 * failure through fail(), which throws IoError or, when recording, keeps the first. flush() hands
 * buffer_ to writeOut(), which prefers the replacement file when it is open; close() and then
 * install() put that file in place.
 */
#include "text/sink.hpp"

#include <cerrno>
#include <cstring>

#include "text/stops.hpp"
#include "text/terminal_text.hpp"

namespace quorvel {

Sink::Sink(std::FILE* file, std::string name, bool owned)
    : file_(file), name_(std::move(name)), owned_(owned) {}

Sink::~Sink() {
  if (owned_ && file_ != nullptr) std::fclose(file_);
}

void Sink::create(const std::string& path) {
  discard();
  name_ = path;
  const std::string problem = output_.open(path);
  if (!problem.empty()) fail(IoError::Action::Create, problem);
}

void Sink::flush() {
  // The buffer always ends at a line end, so no character is split here.
  if (maskControls_ && file_ != nullptr) maskControls(buffer_);
  const bool written = writeOut(buffer_.data(), buffer_.size());
  // Cleared before fail() is called, so after a throw or a kept failure no text is left to be
  // written again.
  buffer_.clear();
  if (!written) fail(IoError::Action::Write);
}

bool Sink::writeOut(const char* data, std::size_t size) {
  // Reporting success here keeps flush() from calling fail() a second time, so the first failure
  // stays the one kept.
  if (failed() || readerLeft_) return true;
  errno = 0;
  if (output_.isOpen()) return output_.write(data, size);
  if (file_ == nullptr) return true;
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) return false;
  errno = 0;
  return std::fflush(file_) == 0;
}

void Sink::fail(IoError::Action action, std::string reason) {
  // Only a write failure with no reason given and errno EPIPE is dropped; readerLeft_ then makes
  // writeOut() skip everything after it.
  if (dropOnClosedPipe_ && action == IoError::Action::Write && reason.empty() && errno == EPIPE) {
    readerLeft_ = true;
    return;
  }
  if (reason.empty()) reason = std::strerror(errno != 0 ? errno : EIO);
  if (!recording_) throw IoError{action, name_, std::move(reason)};
  if (!failure_) failure_ = IoError{action, name_, std::move(reason)};
}

void Sink::close() {
  if (output_.isOpen()) {
    flush();
    errno = 0;
    if (!output_.close()) fail(IoError::Action::Write);
    return;
  }
  if (file_ == nullptr) return;
  flush();
  std::FILE* file = file_;
  // Detached before fclose, so the destructor never closes the stream again, even when fail()
  // throws.
  file_ = nullptr;
  errno = 0;
  if (owned_ && std::fclose(file) != 0) fail(IoError::Action::Write);
}

void Sink::install() {
  if (failed()) return;  // a file cut short never takes the place of its name
  const std::string problem = output_.install();
  if (!problem.empty()) fail(IoError::Action::Replace, problem);
}

void Sink::discard() {
  buffer_.clear();
  output_.discard();
  if (file_ != nullptr && owned_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace quorvel
