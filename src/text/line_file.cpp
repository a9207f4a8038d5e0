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
// Read size; the buffer grows only for a line longer than this.
constexpr std::size_t kChunk = 1 << 16;
constexpr std::size_t kLongLine = 4096;
}

LineFile::~LineFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void LineFile::open(const std::string& path) {
  // Opened without blocking, so that a FIFO without a writer is refused here
  // instead of stalling the run. Only a regular file will do: the structure
  // file is read a second time after a rewind, and a device such as
  // /dev/zero would never end.
  errno = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    throw RunFailure{"quorvel: cannot open " + path + ": " + std::strerror(errno)};
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const bool directory = S_ISDIR(info.st_mode);
    ::close(fd);
    throw RunFailure{"quorvel: cannot read " + path + ": " +
                     (directory ? std::string(std::strerror(EISDIR)) : std::string("not a regular file"))};
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) {
    const int err = errno;
    ::close(fd);
    throw RunFailure{"quorvel: cannot open " + path + ": " + std::strerror(err)};
  }
  if (file_ != nullptr) std::fclose(file_);
  file_ = file;
  name_ = path;
  buffer_.resize(kChunk);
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
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
  end_ += got;
  if (got == 0) {
    if (std::ferror(file_) != 0) {
      error_ = true;
    } else {
      eof_ = true;
    }
    return false;
  }
  return true;
}

LineOutcome LineFile::readLine(std::string& linebuf) {
  if (file_ == nullptr) return LineOutcome::Failed;
  // Only the first kLineWidth columns of a line matter, so an over-long line
  // keeps its head and streams past the rest instead of growing the buffer.
  bool cut = false;
  std::size_t keep = 0;
  char head[kLineWidth];
  std::size_t searched = 0;  // bytes after begin_ known to hold no line feed
  for (;;) {
    const char* base = buffer_.data() + begin_;
    const void* newline = std::memchr(base + searched, '\n', end_ - begin_ - searched);
    bool lastLine = false;
    if (newline == nullptr) {
      if (!cut && end_ - begin_ > kLongLine) {
        keep = kLineWidth;
        std::memcpy(head, base, keep);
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
      if (!cut && end_ == begin_) return LineOutcome::End;
      lastLine = true;  // the file ends without a final line feed
      base = buffer_.data() + begin_;
    }
    std::size_t length = lastLine ? end_ - begin_
                                  : static_cast<std::size_t>(static_cast<const char*>(newline) - base);
    if (cut) {
      linebuf.assign(head, keep);
    } else {
      if (length > 0 && base[length - 1] == '\r') --length;
      linebuf.assign(base, std::min<std::size_t>(length, kLineWidth));
    }
    linebuf.resize(kLineWidth, ' ');
    begin_ = lastLine ? end_ : begin_ + static_cast<std::size_t>(static_cast<const char*>(newline) - base) + 1;
    ++lineNumber_;
    return LineOutcome::Read;
  }
}

bool LineFile::isSameFileAs(const std::string& path) const {
  if (file_ == nullptr) return false;
  struct stat open {};
  struct stat named {};
  if (::fstat(fileno(file_), &open) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void LineFile::rewind() {
  if (file_ == nullptr) return;
  std::rewind(file_);
  begin_ = end_ = 0;
  eof_ = error_ = false;
  lineNumber_ = 0;
}

}  // namespace quorvel
