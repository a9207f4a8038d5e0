/*
 * Reads a movie file one frame at a time through a LineReader, writing each frame's coordinates
 * over the scene positions passed in. A frame ends only when the next "frame" line is read, so
 * nextFrame and skipFrame keep that line in pendingHeader_, and the next findHeader takes it from
 * there without reading. Numbers fill triples across line breaks, and nextFrame resets that count
 * before each frame. Read errors set failed_ and give an error message.
 */
#include "svg/movie_reader.hpp"

#include <cstring>

#include "svg/fields.hpp"

namespace quorvel::svg {

namespace {

// Width of a movie number field: a run of asterisks stands for one
// unreadable number per this many characters.
constexpr std::size_t kFieldWidth = 8;

// Any leading bytes up to and including the blank are skipped, tabs among them, so "  frame 7"
// counts as a header.
bool isHeader(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && static_cast<unsigned char>(line[first]) <= ' ') ++first;
  return line.substr(first).starts_with("frame");
}

}  // namespace

bool MovieReader::open() {
  if (reader_.open(path_)) return true;
  diagnostics_.error("cannot read " + path_ + ": " + std::strerror(reader_.error()));
  return false;
}

// Advances past the next frame header; false at the end of the file.
bool MovieReader::findHeader() {
  // A header met at the end of the previous frame is taken by swapping, so no line is read here.
  if (headerPending_) {
    headerPending_ = false;
    header_.swap(pendingHeader_);
    return true;
  }
  std::string_view line;
  while (reader_.next(line)) {
    if (isHeader(line)) {
      header_.assign(line);
      return true;
    }
    splitFields(line, fields_);
    if (!fields_.empty() && !warnedLeading_) {
      warnedLeading_ = true;
      diagnostics_.warnAt(path_, reader_.lineNumber(), "lines before the first frame line are ignored");
    }
  }
  if (reader_.error() != 0) {
    failed_ = true;
    diagnostics_.error("cannot read " + path_ + ": " + std::strerror(reader_.error()));
  }
  return false;
}

// True when a frame was passed, even one cut off by the end of the file; false when no header is
// left or a read failed.
bool MovieReader::skipFrame() {
  if (!findHeader()) return false;
  std::string_view line;
  while (reader_.next(line)) {
    if (isHeader(line)) {
      headerPending_ = true;
      pendingHeader_.assign(line);
      return true;
    }
  }
  if (reader_.error() != 0) {
    failed_ = true;
    diagnostics_.error("cannot read " + path_ + ": " + std::strerror(reader_.error()));
    return false;
  }
  return true;
}

bool MovieReader::nextFrame(std::vector<float>& positions) {
  if (!findHeader()) return false;
  filled_ = 0;
  tripleReadable_ = true;
  atom_ = 0;
  std::string_view line;
  while (reader_.next(line)) {
    if (isHeader(line)) {
      headerPending_ = true;
      pendingHeader_.assign(line);
      return true;
    }
    readNumbers(line, positions);
  }
  if (reader_.error() != 0) {
    failed_ = true;
    diagnostics_.error("cannot read " + path_ + ": " + std::strerror(reader_.error()));
    return false;
  }
  return true;
}

// A triple reaches positions only when all three of its numbers read, so an atom with any
// unreadable coordinate keeps its scene position; triples past the atom count warn once per
// reader.
void MovieReader::readNumbers(std::string_view line, std::vector<float>& positions) {
  splitFields(line, fields_);
  const std::size_t atoms = positions.size() / 3;
  bool lineReadable = true;
  for (std::string_view field : fields_) {
    float value = 0.0f;
    std::size_t slots = 1;
    bool readable = readNumber(field, value);
    // A run of asterisks fills one slot per kFieldWidth characters, rounded up: 20 asterisks give
    // (20 + 7) / 8 = 3 slots; any other unreadable field fills one slot.
    if (!readable && field[0] == '*') slots = (field.size() + kFieldWidth - 1) / kFieldWidth;
    for (std::size_t s = 0; s < slots; ++s) {
      lineReadable = lineReadable && readable;
      tripleReadable_ = tripleReadable_ && readable;
      triple_[filled_++] = value;
      if (filled_ < 3) continue;
      if (atom_ < atoms && tripleReadable_) {
        std::memcpy(&positions[3 * atom_], triple_, sizeof triple_);
      } else if (atom_ >= atoms && !warnedSurplus_) {
        warnedSurplus_ = true;
        diagnostics_.warnAt(path_, reader_.lineNumber(),
                            "a frame holds more positions than the scene has atoms; the rest are ignored");
      }
      ++atom_;
      filled_ = 0;
      tripleReadable_ = true;
    }
  }
  if (!lineReadable) {
    diagnostics_.warnAt(path_, reader_.lineNumber(),
                        "unreadable number; the atoms it belongs to keep their scene positions");
  }
}

}  // namespace quorvel::svg
