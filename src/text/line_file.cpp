#include "text/line_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/stops.hpp"

namespace quorvel {

namespace {

// Only the first kLineWidth columns of a line matter: a line with no line
// feed in this many bytes keeps its head and streams past the rest.
constexpr std::size_t kLongLine = 4096;

constexpr auto kWidth = static_cast<std::size_t>(kLineWidth);
// A line is copied as kCopy bytes at once, then blanked from its end on by
// kCopy blanks: two copies of a fixed size cost less than one of the line's
// own length and a fill of the rest. So the buffer keeps kCopy bytes beyond
// its data, and a line is first put into a place of twice that size.
constexpr std::size_t kCopy = 128;
constexpr char kBlanks[kCopy + 1] =
    "                                                                "
    "                                                                ";

}  // namespace

LineFile::LineFile(std::size_t blockBytes) : blockBytes_(std::max<std::size_t>(blockBytes, 1)) {}

LineFile::~LineFile() {
  if (fd_ >= 0) ::close(fd_);
}

void LineFile::open(const std::string& path) {
  // Opened without blocking, so that a FIFO without a writer is refused here
  // instead of stalling the run. Only a regular file will do: the structure
  // file is read a second time after a rewind, and a device such as
  // /dev/zero would never end.
  errno = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    throw IoError{IoError::Action::Open, path, std::strerror(errno)};
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const bool directory = S_ISDIR(info.st_mode);
    ::close(fd);
    throw IoError{IoError::Action::Read, path,
                  directory ? std::string(std::strerror(EISDIR)) : std::string("not a regular file")};
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  name_ = path;
  openedSize_ = info.st_size;
  openedSeconds_ = info.st_mtim.tv_sec;
  openedNanoseconds_ = info.st_mtim.tv_nsec;
  buffer_.assign(blockBytes_ + kCopy, '\0');
  begin_ = end_ = 0;
  eof_ = error_ = false;
  lineNumber_ = 0;
}

bool LineFile::fill() {
  if (eof_ || error_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  // The buffer grows only for a line longer than a block; its last kCopy
  // bytes are never filled.
  if (buffer_.size() - kCopy - end_ < blockBytes_ / 2 + 1) buffer_.resize(end_ + blockBytes_ + kCopy);
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - kCopy - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) {
      eof_ = true;
    } else if (errno == EINTR) {
      continue;
    } else {
      error_ = true;
    }
    return false;
  }
}

LineOutcome LineFile::readLine(std::string& linebuf) {
  if (fd_ < 0) return LineOutcome::Failed;
  // Only the first kLineWidth columns of a line matter, so an over-long line
  // keeps its head and streams past the rest instead of growing the buffer.
  bool cut = false;
  char head[kCopy];
  std::size_t searched = 0;  // bytes after begin_ known to hold no line feed
  for (;;) {
    const char* base = buffer_.data() + begin_;
    const void* newline = std::memchr(base + searched, '\n', end_ - begin_ - searched);
    bool lastLine = false;
    if (newline == nullptr) {
      if (!cut && end_ - begin_ > kLongLine) {
        std::memcpy(head, base, kCopy);
        cut = true;
      }
      if (cut) {
        begin_ = end_;  // drop the searched tail of an over-long line
        searched = 0;
      } else {
        searched = end_ - begin_;
      }
      if (fill()) continue;
      if (error_) return LineOutcome::Failed;
      if (!cut && end_ == begin_) {
        requireUnchanged();
        return LineOutcome::End;
      }
      lastLine = true;  // the file ends without a final line feed
      base = buffer_.data() + begin_;
    }
    std::size_t length =
        lastLine ? end_ - begin_ : static_cast<std::size_t>(static_cast<const char*>(newline) - base);
    begin_ = lastLine ? end_ : begin_ + length + 1;
    const char* text = base;
    if (cut) {
      text = head;
      length = kWidth;
    } else {
      if (length > 0 && base[length - 1] == '\r') --length;
      length = std::min(length, kWidth);
    }
    alignas(64) char line[2 * kCopy];
    std::memcpy(line, text, kCopy);
    std::memcpy(line + length, kBlanks, kCopy);
    linebuf.resize(kWidth);
    std::memcpy(linebuf.data(), line, kWidth);
    ++lineNumber_;
    return LineOutcome::Read;
  }
}

bool LineFile::isSameFileAs(const std::string& path) const {
  if (fd_ < 0) return false;
  struct stat open {};
  struct stat named {};
  if (::fstat(fd_, &open) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool LineFile::changed() const {
  if (fd_ < 0) return false;
  struct stat now {};
  return ::fstat(fd_, &now) != 0 || now.st_size != openedSize_ || now.st_mtim.tv_sec != openedSeconds_ ||
         now.st_mtim.tv_nsec != openedNanoseconds_;
}

IoError LineFile::changeError() const { return IoError{IoError::Action::Changed, name_, {}}; }

void LineFile::requireUnchanged() const {
  if (changed()) throw changeError();
}

void LineFile::rewind() {
  if (fd_ < 0) return;
  requireUnchanged();
  ::lseek(fd_, 0, SEEK_SET);
  begin_ = end_ = 0;
  eof_ = error_ = false;
  lineNumber_ = 0;
}

}  // namespace quorvel
