/*
 * Streams a file's lines through one bounded buffer. open() checks the file, records its size and
 * modification time, and allocates the buffer. nextInBuffer() takes whole lines straight from the
 * buffer; nextAcrossCases() handles the rest: a line split across a refill, an over-long line, the
 * end or a failure. fill() moves the unread rest to the front and reads behind it. flowing_ gates
 * the fast path, and the change test compares the file's current state with what open() recorded.
 */
#include "text/line_source.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorvel {

LineSource::LineSource(const LineRules& rules)
    : rules_(rules), capacity_(std::max(rules.bufferBytes, rules.longest + 1)) {}

LineSource::~LineSource() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineSource::open(const std::string& path) {
  flowing_ = false;
  name_ = path;
  error_ = 0;
  nulLine_ = 0;
  refusal_.clear();
  errno = 0;
  // O_NONBLOCK lets a FIFO without a writer fail to block the open; it is cleared at once when the
  // file proves regular.
  const int flags = O_RDONLY | O_CLOEXEC | (rules_.regularFileOnly ? O_NONBLOCK : 0);
  const int fd = ::open(path.c_str(), flags);
  openFailed_ = fd < 0;
  if (fd < 0) {
    error_ = errno != 0 ? errno : ENOENT;
    return false;
  }
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  if (rules_.regularFileOnly) {
    if (!known || !S_ISREG(info.st_mode)) {
      // When fstat failed, `info` stays zeroed, so this reads "not a regular file".
      refusal_ = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file";
      ::close(fd);
      return false;
    }
    const int blocking = ::fcntl(fd, F_GETFL);
    if (blocking >= 0) ::fcntl(fd, F_SETFL, blocking & ~O_NONBLOCK);
  }
  // The previous descriptor is closed only once the new file is accepted.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  openedSize_ = info.st_size;
  openedSeconds_ = info.st_mtim.tv_sec;
  openedNanoseconds_ = info.st_mtim.tv_nsec;
  // The kReadable zero bytes after `capacity_` let kReadable bytes be read from any line start,
  // since a line starts below `capacity_`.
  buffer_.assign(capacity_ + kReadable, '\0');
  begin_ = end_ = 0;
  endOfFile_ = skipping_ = false;
  cutLine_ = -1;
  flowing_ = true;
  lineNumber_ = 0;
  return true;
}

std::string LineSource::problem() const {
  if (nulLine_ != 0) return "line " + std::to_string(nulLine_) + " holds a NUL byte, which no text file has";
  if (!refusal_.empty()) return refusal_;
  return std::strerror(error_ != 0 ? error_ : EIO);
}

IoError LineSource::failure() const {
  return IoError{openFailed_ ? IoError::Action::Open : IoError::Action::Read, name_, problem()};
}

// Moves the unread rest to the front and reads behind it until the buffer
// is full or the file ends. False when nothing more could be read. A read
// that fails after some bytes came in is left for the next fill to meet.
bool LineSource::fill() {
  if (endOfFile_ || error_ != 0) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  const std::size_t before = end_;
  while (end_ < capacity_) {
    const ssize_t got = ::read(fd_, buffer_.data() + end_, capacity_ - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
    } else if (got == 0) {
      endOfFile_ = true;
      break;
    } else if (errno != EINTR) {
      // An error is kept only when nothing came in; otherwise the bytes are returned and the next
      // fill meets the error again.
      if (end_ == before) error_ = errno != 0 ? errno : EIO;
      break;
    }
  }
  return end_ > before;
}

LineOutcome LineSource::atEnd() const {
  if (rules_.detectChanges) requireUnchanged();
  return LineOutcome::End;
}

// Drops the rest of a cut line up to its line feed.
LineOutcome LineSource::skipRestOfLine() {
  skipping_ = false;
  for (;;) {
    const char* from = buffer_.data() + begin_;
    const void* feed = std::memchr(from, '\n', end_ - begin_);
    const std::size_t length =
        feed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(feed) - from) : end_ - begin_;
    if (rules_.refuseNul && std::memchr(from, '\0', length) != nullptr) {
      nulLine_ = lineNumber_;
      return LineOutcome::Failed;
    }
    if (feed != nullptr) {
      begin_ += length + 1;
      return LineOutcome::Read;
    }
    begin_ = end_;
    if (!fill()) return error_ != 0 ? LineOutcome::Failed : atEnd();
  }
}

LineOutcome LineSource::nextAcrossCases(std::string_view& line) {
  flowing_ = false;
  // A failure sticks: every later call returns Failed until open() or rewind().
  if (fd_ < 0 || failed()) return LineOutcome::Failed;
  if (skipping_) {
    const LineOutcome skipped = skipRestOfLine();
    if (skipped != LineOutcome::Read) return skipped;
  }
  // `searched` resumes the feed search after bytes already scanned; fill() moves them to the
  // front, hence begin_ + scanned below.
  std::size_t searched = begin_;
  std::size_t length = 0;
  std::size_t consumed = 0;  // the line and its line feed
  for (;;) {
    const void* feed = std::memchr(buffer_.data() + searched, '\n', end_ - searched);
    if (feed != nullptr) {
      length = static_cast<std::size_t>(static_cast<const char*>(feed) - buffer_.data()) - begin_;
      consumed = length + 1;
      break;
    }
    // With longest 122, 123 bytes with no feed yield a 122-byte head, cut at the length check
    // below. The 123rd byte onward stays for skipRestOfLine().
    if (end_ - begin_ > rules_.longest) {
      // Too long: its head is the line, the rest is skipped on the next call.
      length = end_ - begin_;
      consumed = rules_.longest;
      skipping_ = true;
      break;
    }
    const std::size_t scanned = end_ - begin_;
    if (!fill()) {
      if (error_ != 0) return LineOutcome::Failed;
      if (begin_ == end_) return atEnd();
      // The last line of a file that does not end in a line feed.
      length = consumed = end_ - begin_;
      break;
    }
    searched = begin_ + scanned;
  }
  ++lineNumber_;
  const char* text = buffer_.data() + begin_;
  if (rules_.refuseNul && std::memchr(text, '\0', length) != nullptr) {
    nulLine_ = lineNumber_;
    return LineOutcome::Failed;
  }
  if (length > rules_.longest) {
    cutLine_ = lineNumber_;
    length = rules_.longest;
  }
  line = std::string_view(text, length);
  begin_ += consumed;
  // While the rest of a cut line remains, the fast path must not hand that rest out as a line.
  flowing_ = !skipping_;
  return LineOutcome::Read;
}

bool LineSource::isSameFileAs(const std::string& path) const {
  if (fd_ < 0) return false;
  struct stat open {};
  struct stat named {};
  if (::fstat(fd_, &open) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool LineSource::changed() const {
  if (fd_ < 0) return false;
  struct stat now {};
  // A failing fstat counts as a change.
  return ::fstat(fd_, &now) != 0 || now.st_size != openedSize_ || now.st_mtim.tv_sec != openedSeconds_ ||
         now.st_mtim.tv_nsec != openedNanoseconds_;
}

IoError LineSource::changeError() const { return IoError{IoError::Action::Changed, name_, {}}; }

void LineSource::requireUnchanged() const {
  if (changed()) throw changeError();
}

void LineSource::rewind() {
  if (fd_ < 0) return;
  if (rules_.detectChanges) requireUnchanged();
  ::lseek(fd_, 0, SEEK_SET);
  begin_ = end_ = 0;
  endOfFile_ = skipping_ = false;
  cutLine_ = -1;
  flowing_ = true;
  // The read error and NUL line are cleared for the new pass; refusal_ from open() is not.
  error_ = 0;
  nulLine_ = 0;
  lineNumber_ = 0;
}

}  // namespace quorvel
