#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::svg {

// Reads a text file line by line in large chunks, so a scene of a few
// hundred thousand records is read at disk speed. A line may be of any length.
class LineReader {
 public:
  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  // False when the file cannot be opened; error() then holds errno.
  bool open(const std::string& path);
  // The next line without its line feed (valid until the next call); false
  // at the end of the file and after a read error (see error()).
  bool next(std::string_view& line);
  // Number of the line last returned, counted from 1.
  long lineNumber() const { return number_; }
  // errno of a failed open or read, 0 when none failed.
  int error() const { return error_; }

 private:
  bool refill();

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  long number_ = 0;
  int error_ = 0;
};

}  // namespace quorvel::svg
