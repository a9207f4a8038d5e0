#pragma once
// The one reader of text files, line by line, for every program. The file is
// streamed through a buffer of bounded size, never held whole; what a user
// needs beyond that (a line longer than it keeps, a file that must be a
// regular one, that must not change while it is read, or that must hold no
// NUL byte) it asks for with its LineRules.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "text/stops.hpp"

namespace quorvel {

struct LineRules {
  // A longer line keeps its head of this many bytes; the rest, up to its
  // line feed, is skipped, so memory stays bounded whatever the file holds.
  std::size_t longest;
  // How much the buffer holds (at least `longest` and one byte more): each
  // read asks for all the room that the unread rest leaves. Tests make it
  // small so that lines are split at every place.
  std::size_t bufferBytes;
  // open() refuses a directory, a FIFO or a device, and opens without
  // blocking so that a FIFO without a writer is refused instead of stalling
  // the run: a file read twice must be one that ends and stays.
  bool regularFileOnly = false;
  // At the end of the file and at a rewind, the file must still have the
  // size and modification time it had when it was opened: a file rewritten,
  // cut or grown while it was read throws IoError ("NAME changed while it
  // was read"), since its two readings would no longer agree.
  bool detectChanges = false;
  // A line that holds a NUL byte ends the reading as a failure: no text file
  // has one (an editor's UTF-16, a device such as /dev/zero, a file that was
  // overwritten while it grew).
  bool refuseNul = false;
};

enum class LineOutcome { Read, End, Failed };

class LineSource {
 public:
  // Bytes that may be read from the start of any line returned, whatever
  // its length: a user may copy a fixed size at once and blank the rest.
  static constexpr std::size_t kReadable = 128;

  explicit LineSource(const LineRules& rules);
  ~LineSource();
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;

  // False when `path` cannot be opened or is refused; failure() and
  // problem() then say why.
  bool open(const std::string& path);
  bool isOpen() const { return fd_ >= 0; }

  // The next line without its line feed, valid until the next call. At the
  // end of the file, End (after the change test of detectChanges); when
  // reading fails or a NUL byte is met, Failed, and so at every later call.
  LineOutcome next(std::string_view& line) {
    line = nextInBuffer();
    return line.data() != nullptr ? LineOutcome::Read : nextAcrossCases(line);
  }
  // The usual case of next() alone, for a hot loop: the next line when the
  // buffer holds it whole and it is neither cut nor refused; else a view
  // without data, and next() takes the line (across a refill, cut), the end
  // or the failure.
  std::string_view nextInBuffer() {
    if (!flowing_) return {};
    const char* from = buffer_.data() + begin_;
    const void* feed = std::memchr(from, '\n', end_ - begin_);
    if (feed == nullptr) return {};
    const auto length = static_cast<std::size_t>(static_cast<const char*>(feed) - from);
    if (length > rules_.longest || (rules_.refuseNul && std::memchr(from, '\0', length) != nullptr))
      return {};
    ++lineNumber_;
    begin_ += length + 1;
    return {from, length};
  }
  // Starts again from the first line (after the change test).
  void rewind();

  const std::string& name() const { return name_; }
  // Number of the line last returned, counted from 1 (the line that holds a
  // NUL byte after one was met).
  std::int64_t lineNumber() const { return lineNumber_; }
  // True when the line last returned was longer than `longest` and is only
  // its head.
  bool lineCut() const { return cutLine_ == lineNumber_; }
  // True when opening or reading failed or a NUL byte was met.
  bool failed() const { return error_ != 0 || nulLine_ != 0 || !refusal_.empty(); }
  // Why opening or reading failed: the system's text, "not a regular file",
  // or "line N holds a NUL byte, which no text file has".
  std::string problem() const;
  // The failure as an IoError: "cannot open NAME: ..." when the file could
  // not be opened, else "cannot read NAME: ...".
  IoError failure() const;

  // True when the open file no longer has the size or modification time it
  // had when it was opened.
  bool changed() const;
  // The failure that a change is: "NAME changed while it was read".
  IoError changeError() const;
  // True when `path` names the file that is open here (same device and
  // inode), so that an output file never replaces the input still being read.
  bool isSameFileAs(const std::string& path) const;

 private:
  LineOutcome nextAcrossCases(std::string_view& line);
  bool fill();
  LineOutcome skipRestOfLine();
  LineOutcome atEnd() const;
  void requireUnchanged() const;

  LineRules rules_;
  std::size_t capacity_;  // bytes the file may fill; kReadable more follow
  int fd_ = -1;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool endOfFile_ = false;
  std::int64_t cutLine_ = -1;  // the number of the line last cut
  bool skipping_ = false;      // the rest of a cut line is still to be skipped
  // Open, not failed and not skipping: the next line may be taken straight
  // from the buffer.
  bool flowing_ = false;
  std::int64_t lineNumber_ = 0;
  // Why the file failed: errno of opening or reading, the line that holds a
  // NUL byte, or why open() refused what it opened.
  int error_ = 0;
  std::int64_t nulLine_ = 0;
  std::string refusal_;
  bool openFailed_ = false;
  // The file as it was opened.
  std::int64_t openedSize_ = 0;
  std::int64_t openedSeconds_ = 0;
  std::int64_t openedNanoseconds_ = 0;
};

}  // namespace quorvel
