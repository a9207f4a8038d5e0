#pragma once
// The one buffered text destination of every program (console or output
// file), whose write failures are never lost: a full disk must never look
// like success. The first failure throws IoError and ends the run, or, once
// recordFailures() is asked, is kept for the program to report when its work
// is done (a drawing program finishes its picture and says once what failed).
// An output file changes only as a whole: it is written under a temporary
// name and put in place by install() once the run knows it is wanted.
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/layout.hpp"
#include "text/replacement_file.hpp"
#include "text/stops.hpp"

namespace quorvel {

class Sink {
 public:
  Sink() = default;
  // Takes ownership of `file` when `owned` is true; `name` appears in diagnostics.
  Sink(std::FILE* file, std::string name, bool owned);
  ~Sink();
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

  // With `on`, each control character of the text written (other than tab
  // and the line ends) is shown as "?": for a console that is a terminal.
  // Off, the text goes out byte for byte.
  void maskControlCharacters(bool on) { maskControls_ = on; }

  // From here on the first failure to create, write, close or put in place
  // is kept (see failure()) instead of thrown; after it nothing more is
  // written, as after a throw.
  void recordFailures() { recording_ = true; }
  // For a report read through a pipe: when its reader leaves (EPIPE), the
  // rest is dropped without a failure, so that the run still finishes.
  void dropWhenReaderLeaves() { dropOnClosedPipe_ = true; }
  bool readerLeft() const { return readerLeft_; }
  bool failed() const { return failure_.has_value(); }
  // The failure kept; only when failed().
  const IoError& failure() const { return *failure_; }

  // Opens a temporary file that will replace `path`; throws IoError when
  // it cannot.
  void create(const std::string& path);
  bool isOpen() const { return file_ != nullptr || output_.isOpen(); }

  // Whole lines and records. Each call appends complete lines and writes the
  // buffer out once it has grown past its size.
  void line(std::string_view text) {
    buffer_.append(text);
    endLine();
  }
  void line(std::string_view head, std::string_view tail) {
    buffer_.append(head);
    buffer_.append(tail);
    endLine();
  }
  // The lines `layout` makes of the values.
  void write(const Layout& layout, std::span<const Value> values) {
    layout.write(buffer_, values);
    flushIfFull();
  }
  void write(const Layout& layout, std::initializer_list<Value> values) {
    write(layout, std::span<const Value>(values.begin(), values.size()));
  }
  // One free-format line.
  void writeFree(std::initializer_list<Value> values) {
    quorvel::writeFree(buffer_, std::span<const Value>(values.begin(), values.size()));
    flushIfFull();
  }
  // Text that need not end a line, for formatters that write a record in
  // pieces (without masked control characters: those are masked a line at a
  // time).
  void text(std::string_view text) {
    if (text.size() < kFlushSize || maskControls_) {
      buffer_.append(text);
      flushIfFull();
      return;
    }
    flush();  // a long piece goes out as it is, without a copy
    if (!writeOut(text.data(), text.size())) fail(IoError::Action::Write);
  }
  // A record of whole lines that `append(std::string&)` adds to the buffer,
  // for formatters that build their text in place.
  template <class Append>
  void record(Append&& append) {
    append(buffer_);
    flushIfFull();
  }

  // What is written but not yet flushed (a sink without a file keeps it all).
  const std::string& pending() const { return buffer_; }

  void flush();  // throws IoError on a failed write (unless recording)
  void close();  // flushes, closes; throws IoError on failure (unless recording)
  // A closed output file takes the place of its name; throws IoError when
  // it cannot (unless recording).
  void install();
  // The same, under the name `path` (in the same folder) instead of the
  // name it was created for.
  void installAs(const std::string& path) {
    name_ = path;
    output_.retarget(path);
    install();
  }
  // An output file created and neither installed nor discarded.
  bool awaitsInstall() const { return output_.pending(); }
  // Where a closed output file that awaits its place can be read back.
  const std::string& contentPath() const { return output_.contentPath(); }
  // Drops what is pending; an output file is closed and removed, leaving its
  // name as it was.
  void discard();

 private:
  void endLine() {
    buffer_.push_back('\n');
    flushIfFull();
  }
  void flushIfFull() {
    if (buffer_.size() >= kFlushSize) flush();
  }
  // Writes out `size` bytes and flushes a stream; false (errno set) when
  // that fails. Nothing is written after a failure kept.
  bool writeOut(const char* data, std::size_t size);
  // Throws, or keeps, the failure `action` on the sink's file met, with
  // errno's reason (or `reason` where given).
  void fail(IoError::Action action, std::string reason = {});
  static constexpr std::size_t kFlushSize = 1 << 16;
  std::FILE* file_ = nullptr;
  ReplacementFile output_;
  std::string name_;
  bool owned_ = false;
  bool maskControls_ = false;
  bool recording_ = false;
  bool dropOnClosedPipe_ = false;
  bool readerLeft_ = false;
  std::optional<IoError> failure_;
  std::string buffer_;
};

}  // namespace quorvel
