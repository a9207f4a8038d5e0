#include "text/line_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "text/parallel.hpp"
#include "text/stops.hpp"

namespace quorvel {

namespace {

// Only the first kLineWidth columns of a line matter: a line with no line
// feed in this many bytes keeps its head and streams past the rest.
constexpr std::size_t kLongLine = 4096;
// From this size on, with a second processor, a file is read ahead.
constexpr std::int64_t kReadAheadSize = std::int64_t{1} << 20;
// Batches of lines in the hands of the two threads at once.
constexpr std::size_t kBatches = 4;

constexpr auto kWidth = static_cast<std::size_t>(kLineWidth);
// A line is copied as kCopy bytes at once: every text handed to putLine can
// be read that far, and every place it is put can be written twice that far.
// Two copies of a fixed size cost less than one of the line's own length
// and a fill of the rest.
constexpr std::size_t kCopy = 128;
constexpr std::size_t kSlot = 2 * kCopy;
constexpr char kBlanks[kCopy + 1] =
    "                                                                "
    "                                                                ";

// The kWidth columns of a line at `line`: `length` (at most kWidth)
// characters of text, then blanks.
void putLine(char* line, const char* text, std::size_t length) {
  std::memcpy(line, text, kCopy);
  std::memcpy(line + length, kBlanks, kCopy);
}

}  // namespace

// Reads the file in blocks and finds its lines. A line is the bytes before
// its line feed (or the end of the file), less one carriage return at its
// end, cut to kWidth columns.
class LineFile::Splitter {
 public:
  Splitter(int fd, std::size_t blockBytes) : fd_(fd), blockBytes_(std::max<std::size_t>(blockBytes, 1)) {
    buffer_.resize(blockBytes_ + kCopy);
  }

  // The next line's text (at most kWidth characters), valid until the next call.
  LineOutcome next(const char*& text, std::size_t& length) {
    bool cut = false;
    std::size_t searched = 0;  // bytes after begin_ known to hold no line feed
    for (;;) {
      const char* base = buffer_.data() + begin_;
      const void* newline = std::memchr(base + searched, '\n', end_ - begin_ - searched);
      bool lastLine = false;
      if (newline == nullptr) {
        if (!cut && end_ - begin_ > kLongLine) {
          std::memcpy(head_, base, kWidth);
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
      std::size_t size = lastLine ? end_ - begin_ : static_cast<std::size_t>(static_cast<const char*>(newline) - base);
      begin_ = lastLine ? end_ : begin_ + size + 1;
      if (cut) {
        text = head_;
        length = kWidth;
      } else {
        if (size > 0 && base[size - 1] == '\r') --size;
        text = base;
        length = std::min(size, kWidth);
      }
      return LineOutcome::Read;
    }
  }

 private:
  bool fill() {
    if (eof_ || error_) return false;
    if (begin_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
      end_ -= begin_;
      begin_ = 0;
    }
    // The buffer grows only for a line longer than a block. Its last kCopy
    // bytes are never filled, so a line can be copied kCopy bytes at once.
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

  int fd_;
  std::size_t blockBytes_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  bool error_ = false;
  char head_[kCopy] = {};
};

// The second thread: splits the file into padded lines, batch after batch,
// while the caller takes the lines of the batches before. The caller's
// outcomes are those of reading in its own thread: the lines in order, then
// the end or the failure that followed them.
class LineFile::Prefetcher {
 public:
  Prefetcher(Splitter& splitter, const ReadAhead& readAhead)
      : splitter_(splitter), batchLines_(std::max<std::size_t>(readAhead.batchLines, 1)) {
    for (Batch& batch : batches_) {
      batch.lines.resize(batchLines_ * kSlot);
      free_.push_back(&batch);
    }
    thread_ = std::thread([this] { run(); });
  }

  ~Prefetcher() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    freed_.notify_one();
    thread_.join();
  }

  Prefetcher(const Prefetcher&) = delete;
  Prefetcher& operator=(const Prefetcher&) = delete;

  LineOutcome readLine(std::string& linebuf) {
    while (current_ == nullptr || taken_ == current_->count) {
      if (current_ != nullptr && current_->outcome != LineOutcome::Read) return current_->outcome;
      nextBatch();
    }
    linebuf.resize(kWidth);
    std::memcpy(linebuf.data(), current_->lines.data() + taken_ * kSlot, kWidth);
    ++taken_;
    return LineOutcome::Read;
  }

 private:
  struct Batch {
    std::vector<char> lines;  // `count` lines of kWidth columns, kSlot bytes apart
    std::size_t count = 0;
    // Read: more batches follow. End or Failed: what follows the lines.
    LineOutcome outcome = LineOutcome::Read;
  };

  void nextBatch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (current_ != nullptr) {
      free_.push_back(current_);
      freed_.notify_one();
    }
    filled_.wait(lock, [this] { return !full_.empty() || failure_; });
    if (full_.empty()) std::rethrow_exception(failure_);
    current_ = full_.front();
    full_.erase(full_.begin());
    taken_ = 0;
  }

  void run() {
    try {
      for (;;) {
        Batch* batch = nullptr;
        {
          std::unique_lock<std::mutex> lock(mutex_);
          freed_.wait(lock, [this] { return stop_ || !free_.empty(); });
          if (stop_) return;
          batch = free_.back();
          free_.pop_back();
        }
        batch->count = 0;
        batch->outcome = LineOutcome::Read;
        while (batch->count < batchLines_) {
          const char* text = nullptr;
          std::size_t length = 0;
          batch->outcome = splitter_.next(text, length);
          if (batch->outcome != LineOutcome::Read) break;
          putLine(batch->lines.data() + batch->count * kSlot, text, length);
          ++batch->count;
        }
        {
          const std::lock_guard<std::mutex> lock(mutex_);
          full_.push_back(batch);
        }
        filled_.notify_one();
        if (batch->outcome != LineOutcome::Read) return;
      }
    } catch (...) {
      const std::lock_guard<std::mutex> lock(mutex_);
      failure_ = std::current_exception();
      filled_.notify_one();
    }
  }

  Splitter& splitter_;  // used by the second thread alone while it runs
  const std::size_t batchLines_;
  Batch batches_[kBatches];
  Batch* current_ = nullptr;  // the caller's batch
  std::size_t taken_ = 0;     // its lines taken so far

  std::mutex mutex_;
  std::condition_variable filled_;  // a batch for the caller, or a failure
  std::condition_variable freed_;   // a batch for the second thread, or stop
  std::vector<Batch*> full_;        // in file order
  std::vector<Batch*> free_;
  bool stop_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

LineFile::LineFile() = default;

LineFile::LineFile(const ReadAhead& readAhead) : readAhead_(readAhead) {}

LineFile::~LineFile() {
  stopReadingAhead();
  if (fd_ >= 0) ::close(fd_);
}

void LineFile::stopReadingAhead() { prefetcher_.reset(); }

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
  stopReadingAhead();
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  name_ = path;
  lineNumber_ = 0;
  switch (readAhead_.thread) {
    case ReadAhead::Thread::Caller:
      background_ = false;
      break;
    case ReadAhead::Thread::Second:
      background_ = true;
      break;
    case ReadAhead::Thread::Chosen:
      background_ = info.st_size >= kReadAheadSize && hardwareThreads() > 1;
      break;
  }
  splitter_ = std::make_unique<Splitter>(fd_, readAhead_.blockBytes);
}

LineOutcome LineFile::readLine(std::string& linebuf) {
  if (fd_ < 0) return LineOutcome::Failed;
  LineOutcome outcome = LineOutcome::Read;
  if (background_) {
    if (!prefetcher_) prefetcher_ = std::make_unique<Prefetcher>(*splitter_, readAhead_);
    outcome = prefetcher_->readLine(linebuf);
  } else {
    const char* text = nullptr;
    std::size_t length = 0;
    outcome = splitter_->next(text, length);
    if (outcome == LineOutcome::Read) {
      alignas(64) char line[kSlot];
      putLine(line, text, length);
      linebuf.resize(kWidth);
      std::memcpy(linebuf.data(), line, kWidth);
    }
  }
  if (outcome == LineOutcome::Read) ++lineNumber_;
  return outcome;
}

bool LineFile::isSameFileAs(const std::string& path) const {
  if (fd_ < 0) return false;
  struct stat open {};
  struct stat named {};
  if (::fstat(fd_, &open) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void LineFile::rewind() {
  if (fd_ < 0) return;
  stopReadingAhead();
  ::lseek(fd_, 0, SEEK_SET);
  splitter_ = std::make_unique<Splitter>(fd_, readAhead_.blockBytes);
  lineNumber_ = 0;
}

}  // namespace quorvel
