#pragma once
// A text file read one line at a time into the 121-column line buffer:
// shorter lines are padded with blanks, longer ones cut, one carriage return
// before the line feed is dropped (files written on Windows read the same).
// The file is streamed through a fixed buffer, never held whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/stops.hpp"

namespace quorvel {

inline constexpr int kLineWidth = 121;

enum class LineOutcome { Read, End, Failed };

class LineFile {
 public:
  // `blockBytes` is how much is asked of the file at once; tests make it
  // small so that lines are split at every place.
  explicit LineFile(std::size_t blockBytes = std::size_t{1} << 16);
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Opens `path` for reading; throws IoError naming the file and the reason
  // when it cannot be opened or is not a regular file (a directory, a FIFO or
  // a device).
  void open(const std::string& path);
  bool isOpen() const { return fd_ >= 0; }

  // Reads the next line into `linebuf` (exactly kLineWidth characters).
  // At the end of the file `linebuf` keeps its previous content.
  // At the end, and at a rewind, the file must still have the size and
  // modification time it had when it was opened: a file rewritten, cut or
  // grown while it was read throws IoError ("NAME changed while it was
  // read"), since its two readings would no longer agree.
  LineOutcome readLine(std::string& linebuf);
  void rewind();

  const std::string& name() const { return name_; }
  // True when the open file no longer has the size or modification time it
  // had when it was opened.
  bool changed() const;
  // The failure that a change is: "NAME changed while it was read".
  IoError changeError() const;
  // True when `path` names the file that is open here (same device and
  // inode), so that an output file never replaces the input still being read.
  bool isSameFileAs(const std::string& path) const;
  // Number of the line last read (1 for the first line of the file).
  std::int64_t lineNumber() const { return lineNumber_; }

 private:
  bool fill();
  void requireUnchanged() const;

  std::size_t blockBytes_;
  int fd_ = -1;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  bool error_ = false;
  std::int64_t lineNumber_ = 0;
  // The file as it was opened.
  std::int64_t openedSize_ = 0;
  std::int64_t openedSeconds_ = 0;
  std::int64_t openedNanoseconds_ = 0;
};

}  // namespace quorvel
