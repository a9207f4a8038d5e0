#include "svg/line_reader.hpp"

#include <cerrno>
#include <cstring>

namespace quorvel::svg {

namespace {
constexpr std::size_t kChunk = 1 << 20;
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
  buffer_.resize(kChunk);
  return true;
}

// Moves the unread rest to the front and reads more behind it; the buffer
// grows when one line fills it. False when nothing more could be read.
bool LineReader::refill() {
  if (atEnd_ || file_ == nullptr) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  errno = 0;
  std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
  end_ += got;
  if (got == 0) {
    atEnd_ = true;
    if (std::ferror(file_) != 0) error_ = errno != 0 ? errno : EIO;
  }
  return got > 0;
}

bool LineReader::next(std::string_view& line) {
  std::size_t searched = begin_;
  for (;;) {
    const void* feed = std::memchr(buffer_.data() + searched, '\n', end_ - searched);
    if (feed != nullptr) {
      std::size_t at = static_cast<std::size_t>(static_cast<const char*>(feed) - buffer_.data());
      line = std::string_view(buffer_.data() + begin_, at - begin_);
      begin_ = at + 1;
      ++number_;
      return true;
    }
    std::size_t scanned = end_ - begin_;
    if (!refill()) break;
    searched = begin_ + scanned;
  }
  if (error_ != 0 || begin_ == end_) return false;
  // The last line of a file that does not end in a line feed.
  line = std::string_view(buffer_.data() + begin_, end_ - begin_);
  begin_ = end_;
  ++number_;
  return true;
}

}  // namespace quorvel::svg
