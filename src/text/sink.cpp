/*
 * Text is collected in a string and written out by flush(), through output_ when that is open and
 * otherwise to the FILE*; any short write, failed flush or failed close becomes an IoError naming
 * the sink. create() first drops whatever the sink held, install() passes output_'s result on, and
 * discard() drops everything without a report.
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
  const std::string problem = output_.open(path);
  if (!problem.empty()) throw IoError{IoError::Action::Create, path, problem};
  name_ = path;
}

void Sink::flush() {
  if (output_.isOpen()) {
    // Cleared so that a write failing without setting errno is reported as EIO by fail(), not with
    // a stale code.
    errno = 0;
    const bool written = output_.write(buffer_.data(), buffer_.size());
    buffer_.clear();
    if (!written) fail();
    return;
  }
  if (file_ == nullptr) {
    buffer_.clear();
    return;
  }
  if (!buffer_.empty()) {
    // The buffer always ends at a line end, so no character is split here.
    if (maskControls_) maskControls(buffer_);
    std::size_t size = buffer_.size();
    errno = 0;
    std::size_t written = std::fwrite(buffer_.data(), 1, size, file_);
    // Cleared before fail() can throw, so a later flush never writes the same bytes again.
    buffer_.clear();
    if (written != size) fail();
  }
  errno = 0;
  if (std::fflush(file_) != 0) fail();
}

void Sink::fail() const {
  int err = errno != 0 ? errno : EIO;
  throw IoError{IoError::Action::Write, name_, std::strerror(err)};
}

void Sink::close() {
  if (output_.isOpen()) {
    flush();
    errno = 0;
    if (!output_.close()) fail();
    return;
  }
  if (file_ == nullptr) return;
  flush();
  // file_ is emptied before fclose, so a throw from fail() leaves no handle for the destructor to
  // close a second time.
  std::FILE* file = file_;
  file_ = nullptr;
  errno = 0;
  if (owned_ && std::fclose(file) != 0) fail();
}

void Sink::install() {
  const std::string problem = output_.install();
  if (!problem.empty()) throw IoError{IoError::Action::Replace, name_, problem};
}

void Sink::discard() {
  buffer_.clear();
  output_.discard();
  if (file_ != nullptr && owned_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace quorvel
