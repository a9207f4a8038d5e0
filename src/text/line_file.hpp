#pragma once
// A text file read one line at a time into the 121-column line buffer:
// shorter lines are padded with blanks, longer ones cut, one carriage return
// before the line feed is dropped (files written on Windows read the same).
// The file is streamed through a fixed buffer, never held whole. A large file
// is read ahead by a second thread, which splits it into padded lines while
// the caller works on the lines before; a small file, or any file when the
// run may use one processor only, is read in the caller's thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {

inline constexpr int kLineWidth = 121;

enum class LineOutcome { Read, End, Failed };

// How a LineFile reads. The default chooses by file size and processors;
// tests choose the reading thread and small sizes to cross every boundary.
struct ReadAhead {
  enum class Thread { Chosen, Caller, Second };
  Thread thread = Thread::Chosen;
  std::size_t blockBytes = std::size_t{1} << 16;  // bytes asked of the file at once
  std::size_t batchLines = 2048;                  // lines handed over at once by the second thread
};

class LineFile {
 public:
  LineFile();
  explicit LineFile(const ReadAhead& readAhead);
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Opens `path` for reading; throws RunFailure naming the file and the reason
  // when it cannot be opened or is not a regular file (a directory, a FIFO or
  // a device).
  void open(const std::string& path);
  bool isOpen() const { return fd_ >= 0; }

  // Reads the next line into `linebuf` (exactly kLineWidth characters).
  // At the end of the file `linebuf` keeps its previous content.
  LineOutcome readLine(std::string& linebuf);
  void rewind();

  const std::string& name() const { return name_; }
  // True when `path` names the file that is open here (same device and
  // inode), so that an output file never replaces the input still being read.
  bool isSameFileAs(const std::string& path) const;
  // Number of the line last read (1 for the first line of the file).
  std::int64_t lineNumber() const { return lineNumber_; }

 private:
  class Splitter;    // finds the lines in the bytes of the file
  class Prefetcher;  // the second thread and the lines it hands over

  void stopReadingAhead();

  ReadAhead readAhead_;
  int fd_ = -1;
  std::string name_;
  std::int64_t lineNumber_ = 0;
  bool background_ = false;  // the second thread reads this file
  std::unique_ptr<Splitter> splitter_;
  std::unique_ptr<Prefetcher> prefetcher_;
};

}  // namespace quorvel
