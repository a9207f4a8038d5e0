#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "formats/record_lines.hpp"
#include "text/diagnostics.hpp"
#include "text/line_source.hpp"

namespace quorvel {

// Reads a movie one frame at a time, so memory stays proportional to the
// atoms whatever the number of frames. A frame is a line beginning "frame"
// and the numbers on the lines after it: consecutive x, y, z triples are the
// new positions of the scene's atoms in scene order. An atom whose triple
// holds an unreadable field, or that the numbers do not reach, keeps its
// scene position.
class MovieReader {
 public:
  MovieReader(std::string path, Diagnostics& diagnostics)
      : path_(std::move(path)), diagnostics_(diagnostics) {}

  // False (after an error message) when the file cannot be opened.
  bool open();
  // Reads the next frame over `positions`, which hold the scene positions
  // (three per atom) on entry. False at the end of the movie and on a read
  // error; failed() tells them apart.
  bool nextFrame(std::vector<float>& positions);
  // Skips the next frame without reading its numbers.
  bool skipFrame();
  // The header line of the frame last read or skipped.
  const std::string& header() const { return header_; }
  // True (after an error message) when reading stopped on a read error.
  bool failed() const { return failed_; }

 private:
  bool findHeader();
  bool readFrameLines(std::vector<float>* positions);
  bool nextLine(std::string_view& line);
  void readNumbers(std::string_view line, std::vector<float>& positions);

  std::string path_;
  Diagnostics& diagnostics_;
  LineSource reader_{kRecordLines};
  std::vector<std::string_view> fields_;
  std::string header_;
  std::string pendingHeader_;
  bool headerPending_ = false;
  bool failed_ = false;
  bool warnedLeading_ = false;
  bool warnedSurplus_ = false;
  bool warnedCut_ = false;
  // The triple being collected: its values, how many are in, and whether all were readable.
  float triple_[3] = {0.0f, 0.0f, 0.0f};
  int filled_ = 0;
  bool tripleReadable_ = true;
  std::size_t atom_ = 0;
};

}  // namespace quorvel
