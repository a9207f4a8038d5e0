/*
 * Reads a movie one frame at a time, writing each frame's numbers over the caller's position
 * array. findHeader gets a frame's header in one of two ways: it reuses the header that
 * readFrameLines set aside when it ran into the next frame, or it scans forward for one.
 * readFrameLines then reads up to the following header and passes each line to readNumbers, unless
 * the frame is being skipped. readNumbers groups fields into x, y, z triples. Its partial triple
 * and atom count live in members, so a triple may span lines, and nextFrame resets them. The
 * warnings for cut lines, lines before the first frame and surplus positions are each given at
 * most once per reader.
 */
#include "formats/movie_reader.hpp"

#include <cstring>

#include "formats/movie_records.hpp"
#include "formats/record_fields.hpp"

namespace quorvel {

bool MovieReader::open() {
  // On failure the error message carries the line source's own reason.
  if (reader_.open(path_)) return true;
  diagnostics_.error("cannot read " + path_ + ": " + reader_.problem());
  return false;
}

bool MovieReader::nextLine(std::string_view& line) {
  if (reader_.next(line) != LineOutcome::Read) return false;
  // A cut line is still returned with its head, and warnedCut_ keeps the long-line warning to the
  // first such line of the file.
  if (reader_.lineCut() && !warnedCut_) {
    warnedCut_ = true;
    diagnostics_.warnAt(path_, reader_.lineNumber(), longLineWarning());
  }
  return true;
}

// Advances past the next frame header; false at the end of the file.
bool MovieReader::findHeader() {
  // readFrameLines already took this header from the source when it ended the previous frame, so
  // it must be used here or its frame would be lost. The swap leaves the old header in
  // pendingHeader_, and the next assign replaces it.
  if (headerPending_) {
    headerPending_ = false;
    header_.swap(pendingHeader_);
    return true;
  }
  std::string_view line;
  while (nextLine(line)) {
    if (isFrameHeader(line)) {
      header_.assign(line);
      return true;
    }
    splitFields(line, fields_);
    // Only lines with at least one field draw the warning, so blank lines before the first frame
    // pass silently.
    if (!fields_.empty() && !warnedLeading_) {
      warnedLeading_ = true;
      diagnostics_.warnAt(path_, reader_.lineNumber(), "lines before the first frame line are ignored");
    }
  }
  // The loop ends at the end of the file or on a read error; only the second sets failed_, which
  // is how callers tell them apart.
  if (reader_.failed()) {
    failed_ = true;
    diagnostics_.error("cannot read " + path_ + ": " + reader_.problem());
  }
  return false;
}

// A null array reads the frame's lines without parsing them and leaves the triple state untouched.
bool MovieReader::skipFrame() { return findHeader() && readFrameLines(nullptr); }

bool MovieReader::nextFrame(std::vector<float>& positions) {
  if (!findHeader()) return false;
  // A triple left incomplete at the end of the previous frame is dropped, and numbering starts
  // again at the first atom.
  filled_ = 0;
  tripleReadable_ = true;
  atom_ = 0;
  return readFrameLines(&positions);
}

// The lines of the frame whose header was just read, up to the next header
// (kept for the next frame) or the end of the file; their numbers go over
// `positions` unless the frame is skipped (null). False on a read error.
bool MovieReader::readFrameLines(std::vector<float>* positions) {
  std::string_view line;
  while (nextLine(line)) {
    if (isFrameHeader(line)) {
      headerPending_ = true;
      pendingHeader_.assign(line);
      return true;
    }
    if (positions != nullptr) readNumbers(line, *positions);
  }
  if (reader_.failed()) {
    failed_ = true;
    diagnostics_.error("cannot read " + path_ + ": " + reader_.problem());
    return false;
  }
  return true;
}

void MovieReader::readNumbers(std::string_view line, std::vector<float>& positions) {
  splitFields(line, fields_);
  // Only whole triples count as atoms, so a trailing partial triple in `positions` is never
  // written. For example, 7 floats make 2 atoms.
  const std::size_t atoms = positions.size() / 3;
  bool lineReadable = true;
  for (std::string_view field : fields_) {
    float value = 0.0f;
    const bool readable = readNumber(field, value);
    lineReadable = lineReadable && readable;
    tripleReadable_ = tripleReadable_ && readable;
    // An unreadable field still fills its slot, so the following triples keep their alignment.
    // Triples may span lines: "1 2" then "3 4 5 6" gives atom 0 (1,2,3) and atom 1 (4,5,6).
    triple_[filled_++] = value;
    if (filled_ < 3) continue;
    // A triple with an unreadable field is not copied, so that atom keeps its scene position.
    if (atom_ < atoms && tripleReadable_) {
      std::memcpy(&positions[3 * atom_], triple_, sizeof triple_);
    } else if (atom_ >= atoms && !warnedSurplus_) {
      warnedSurplus_ = true;
      diagnostics_.warnAt(path_, reader_.lineNumber(),
                          "a frame holds more positions than the scene has atoms; the rest are ignored");
    }
    // atom_ advances even for an uncopied or surplus triple.
    ++atom_;
    filled_ = 0;
    tripleReadable_ = true;
  }
  // This warning is given for every line with an unreadable field, not once per file.
  if (!lineReadable) {
    diagnostics_.warnAt(path_, reader_.lineNumber(),
                        "unreadable number; the atoms it belongs to keep their scene positions");
  }
}

}  // namespace quorvel
