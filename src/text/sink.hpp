#pragma once
// A buffered text destination (console or output file) whose write failures
// end the run instead of being lost: a full disk must never look like success.
#include <cstdio>
#include <string>
#include <string_view>

namespace quorvel {

class Sink {
 public:
  Sink() = default;
  // Takes ownership of `file` when `owned` is true; `name` appears in diagnostics.
  Sink(std::FILE* file, std::string name, bool owned);
  ~Sink();
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

  // Creates or truncates `path` for writing; throws RunFailure when it cannot.
  void create(const std::string& path);
  bool isOpen() const { return file_ != nullptr; }

  void put(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kFlushSize) flush();
  }
  void put(char c) {
    buffer_.push_back(c);
    if (buffer_.size() >= kFlushSize) flush();
  }
  // Direct access for formatters that append in place; call maybeFlush() after.
  std::string& buffer() { return buffer_; }
  void maybeFlush() {
    if (buffer_.size() >= kFlushSize) flush();
  }

  void flush();  // throws RunFailure on a failed write
  void close();  // flushes, closes; throws RunFailure on failure
  // Closes without flushing and reports nothing (used before deleting a file).
  void discard();

 private:
  [[noreturn]] void fail() const;
  static constexpr std::size_t kFlushSize = 1 << 16;
  std::FILE* file_ = nullptr;
  std::string name_;
  bool owned_ = false;
  std::string buffer_;
};

}  // namespace quorvel
