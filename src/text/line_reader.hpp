#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Lines longer than this keep their head; the rest is skipped, so memory
// stays bounded whatever the file holds. No record of a scene or a movie
// comes near it.
inline constexpr std::size_t kLongestLine = std::size_t{1} << 20;

// The warning, given once per file, about a line longer than kLongestLine.
std::string longLineWarning();

// Reads a text file line by line in large chunks, so a scene of a few
// hundred thousand records is read at disk speed. A file that holds a NUL
// byte is no text file (an editor's UTF-16, a device such as /dev/zero, a
// file that was overwritten while it grew): reading stops there.
class LineReader {
 public:
  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  // False when the file cannot be opened; problem() then says why.
  bool open(const std::string& path);
  // The next line without its line feed (valid until the next call); false
  // at the end of the file and when reading failed (see failed()).
  bool next(std::string_view& line);
  // Number of the line last returned, counted from 1.
  long lineNumber() const { return number_; }
  // True when the line last returned was longer than kLongestLine and is
  // only its head.
  bool lineCut() const { return cut_; }
  // True when opening or reading failed or the file holds a NUL byte.
  bool failed() const { return error_ != 0 || nulLine_ != 0; }
  // Why opening or reading failed, for "cannot read FILE: ...".
  std::string problem() const;

 private:
  bool refill();
  bool skipRestOfLine();

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  bool cut_ = false;
  bool skipping_ = false;  // the rest of a cut line is still to be skipped
  long number_ = 0;
  long nulLine_ = 0;  // the line that holds a NUL byte, 0 when none did
  int error_ = 0;
};

}  // namespace quorvel
