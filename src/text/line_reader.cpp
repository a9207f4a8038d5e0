#include "text/line_reader.hpp"

#include <cerrno>
#include <cstring>

namespace quorvel {

namespace {
constexpr std::size_t kChunk = 1 << 20;
}

std::string longLineWarning() {
  return "a line longer than " + std::to_string(kLongestLine) +
         " bytes; only its head is read (said once per file)";
}

LineReader::~LineReader() {
  if (file_ != nullptr) std::fclose(file_);
}

bool LineReader::open(const std::string& path) {
  errno = 0;
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) {
    error_ = errno != 0 ? errno : ENOENT;
    return false;
  }
  // Room for the longest line kept and a chunk behind it: the buffer never grows.
  buffer_.resize(kLongestLine + kChunk);
  return true;
}

std::string LineReader::problem() const {
  if (nulLine_ != 0) return "line " + std::to_string(nulLine_) + " holds a NUL byte, which no text file has";
  return std::strerror(error_ != 0 ? error_ : EIO);
}

// Moves the unread rest to the front and reads more behind it. False when
// nothing more could be read.
bool LineReader::refill() {
  if (atEnd_ || file_ == nullptr) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  errno = 0;
  std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
  end_ += got;
  if (got == 0) {
    atEnd_ = true;
    if (std::ferror(file_) != 0) error_ = errno != 0 ? errno : EIO;
  }
  return got > 0;
}

// Drops the rest of a cut line up to its line feed; false when the file
// ends first, fails, or holds a NUL byte there.
bool LineReader::skipRestOfLine() {
  skipping_ = false;
  for (;;) {
    const char* from = buffer_.data() + begin_;
    const void* feed = std::memchr(from, '\n', end_ - begin_);
    const std::size_t length =
        feed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(feed) - from) : end_ - begin_;
    if (std::memchr(from, '\0', length) != nullptr) {
      nulLine_ = number_;
      return false;
    }
    if (feed != nullptr) {
      begin_ += length + 1;
      return true;
    }
    begin_ = end_;
    if (!refill()) return false;
  }
}

bool LineReader::next(std::string_view& line) {
  cut_ = false;
  if (failed() || (skipping_ && !skipRestOfLine())) return false;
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
    if (end_ - begin_ > kLongestLine) {
      // Too long: its head is the line, the rest is skipped on the next call.
      length = end_ - begin_;
      consumed = kLongestLine;
      skipping_ = true;
      break;
    }
    std::size_t scanned = end_ - begin_;
    if (!refill()) {
      if (error_ != 0 || begin_ == end_) return false;
      // The last line of a file that does not end in a line feed.
      length = end_ - begin_;
      consumed = length;
      break;
    }
    searched = begin_ + scanned;
  }
  ++number_;
  const char* text = buffer_.data() + begin_;
  if (std::memchr(text, '\0', length) != nullptr) {
    nulLine_ = number_;
    return false;
  }
  cut_ = length > kLongestLine;
  if (cut_) length = kLongestLine;
  line = std::string_view(text, length);
  begin_ += consumed;
  return true;
}

}  // namespace quorvel
