#pragma once
// The structure file (and "ATOMR") read one line at a time into the
// 121-column line buffer: shorter lines are padded with blanks, longer ones
// cut, one carriage return before the line feed is dropped (files written on
// Windows read the same). The reading itself is LineSource's; only a regular
// file is read, and one that changes while it is read is refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "text/line_source.hpp"
#include "text/stops.hpp"

namespace quorvel {

inline constexpr int kLineWidth = 121;

class LineFile {
 public:
  // `blockBytes` is how much is read at once (the buffer's size); tests
  // make it small so that lines are split at every place.
  explicit LineFile(std::size_t blockBytes = std::size_t{1} << 16);

  // Opens `path` for reading; throws IoError naming the file and the reason
  // when it cannot be opened or is not a regular file (a directory, a FIFO or
  // a device).
  void open(const std::string& path) {
    if (!lines_.open(path)) throw lines_.failure();
  }
  bool isOpen() const { return lines_.isOpen(); }

  // Reads the next line into `linebuf` (exactly kLineWidth characters).
  // At the end of the file `linebuf` keeps its previous content.
  // At the end, and at a rewind, the file must still have the size and
  // modification time it had when it was opened: a file rewritten, cut or
  // grown while it was read throws IoError ("NAME changed while it was
  // read"), since its two readings would no longer agree.
  LineOutcome readLine(std::string& linebuf);
  void rewind() { lines_.rewind(); }

  const std::string& name() const { return lines_.name(); }
  // True when the open file no longer has the size or modification time it
  // had when it was opened.
  bool changed() const { return lines_.changed(); }
  // The failure that a change is: "NAME changed while it was read".
  IoError changeError() const { return lines_.changeError(); }
  // True when `path` names the file that is open here (same device and
  // inode), so that an output file never replaces the input still being read.
  bool isSameFileAs(const std::string& path) const { return lines_.isSameFileAs(path); }
  // Number of the line last read (1 for the first line of the file).
  std::int64_t lineNumber() const { return lines_.lineNumber(); }

 private:
  LineSource lines_;
};

}  // namespace quorvel
