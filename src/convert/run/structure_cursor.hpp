#pragma once
// The reading position in the structure file: the file, the line just read
// in its 121-column buffer, the line's number, the reads of fixed columns
// with their diagnostics, and the rewind the movie needs. Phases that read
// the structure file are handed the cursor; the run record holds only what
// the phases found.
#include <cstdint>
#include <string>
#include <string_view>

#include "lattice/lattice.hpp"
#include "text/line_file.hpp"
#include "text/sink.hpp"
#include "text/stops.hpp"

namespace quorvel {

class StructureCursor {
 public:
  // `console` receives the "Error" line of a read that cannot go on.
  explicit StructureCursor(Sink& console) : console_(console) {}

  // Opens the structure file; throws IoError when it cannot.
  void open(const std::string& path) { file_.open(path); }
  const std::string& name() const { return file_.name(); }
  // Number of the line last read (0 before the first and after a rewind).
  std::int64_t lineNumber() const { return file_.lineNumber(); }
  // The line last read: exactly kLineWidth characters. It starts blank and
  // keeps its text at the end of a file.
  const std::string& line() const { return line_; }

  // Reads the next line; false at the end of the file. A failed read is the
  // "Error" fatal stop.
  [[nodiscard]] bool next();
  // Reads the next line and says how the read went, for readers whose
  // stops name the table they are in.
  LineOutcome read() { return file_.readLine(line_); }
  // Reads a line of another file ("ATOMR") into the same buffer: the report
  // of the run's last line shows the last line read from either file.
  LineOutcome readFrom(LineFile& other) { return other.readLine(line_); }
  // Back to the start of the file, for the movie's second reading.
  void rewind() { file_.rewind(); }

  // Whether `path` names the structure file itself.
  bool isSameFileAs(const std::string& path) const { return file_.isSameFileAs(path); }
  // Whether the file changed since it was opened, and the failure that is.
  bool changed() const { return file_.changed(); }
  IoError changeError() const { return file_.changeError(); }

  // "Error" and the line on the console, then a fatal stop without stop
  // text; `cause` says what could not be read, for the diagnostic line.
  [[noreturn]] void readErrorStop(const std::string& cause);
  // "INCOOR, line 7": the structure file and the line just read, and
  // "INCOOR, after line 7" for what should have followed it.
  std::string atLine() const;
  std::string afterLine() const;
  // "INCOOR, line 7, columns 11-30: cannot read a number from "..."".
  std::string unreadableField(int firstColumn, int lastColumn) const;
  // A number that cannot be read where no branch handles it: exit status 2
  // with a diagnostic naming the file, the line, the columns and the text.
  [[noreturn]] void unreadableNumber(int firstColumn, int lastColumn) const;
  // Reads the three cell-vector lines that follow into `cell`, each with the
  // x, y, z of a vector in the columns of an atom line. The file may not end
  // inside them: that is the "Error" stop, its diagnostic naming `block`. A
  // number that cannot be read ends the run with exit status 2.
  void readCellVectors(Cell& cell, std::string_view block);
  // After recip on the three cell-vector lines just read: a cell without a
  // usable volume (coplanar vectors, or products out of float range) would
  // fold every atom into meaningless points, so it ends the run with exit
  // status 2 and a diagnostic naming the lines.
  void requireUsableCell(const Lattice& lattice, float volume) const;

 private:
  Sink& console_;
  LineFile file_;
  std::string line_ = std::string(kLineWidth, ' ');
};

}  // namespace quorvel
