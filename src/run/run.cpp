/*
 * Holds the running state of a conversion: the console sink, the options, which are settled once,
 * and the line-by-line reading of the structure file. Read failures are turned into stops. A
 * FatalStop carries a read problem; a RunFailure carries a message that names the file, line and
 * columns of an unreadable number or an unusable cell. readCellVectors reads the three vector
 * lines, and requireUsableCell is meant to follow it, because its message counts back from the
 * current line.
 */
#include "run/run.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "text/layout.hpp"
#include "text/stops.hpp"
#include "text/terminal_text.hpp"

namespace quorvel {

// The sink is named "standard output" for its messages.
Run::Run(std::FILE* consoleFile) : out(consoleFile, "standard output", false) {
  // Lines echoed from the input must not drive the user's terminal; a report
  // going to a file or a pipe stays byte for byte.
  out.maskControlCharacters(isTerminal(consoleFile));
}

void Run::settle(const RunOptions& options) {
  // A second call is a programming error, not an input error, so it throws logic_error and not one
  // of the run's stops.
  if (settled_) throw std::logic_error("the options are settled once");
  opt_ = options;
  settled_ = true;
}

bool Run::nextStructureLine() {
  switch (structure.readLine(linebuf)) {
    case LineOutcome::Read:
      return true;
    case LineOutcome::End:
      return false;
    // A failed read does not return false: readErrorStop always throws, so callers only ever see
    // true (a line was read) or false (end of file).
    case LineOutcome::Failed:
      break;
  }
  readErrorStop(afterLine() + ": cannot read the next line");
}

void Run::readErrorStop(const std::string& cause) {
  out.line("Error", linebuf);
  // The offending line is echoed first; the stop itself carries no stop text, only the cause.
  throw FatalStop{"", cause};
}

std::string Run::atLine() const {
  return structure.name() + ", line " + std::to_string(structure.lineNumber());
}

std::string Run::afterLine() const {
  return structure.name() + ", after line " + std::to_string(structure.lineNumber());
}

std::string Run::unreadableField(int firstColumn, int lastColumn) const {
  std::string field;
  if (firstColumn >= 1 && firstColumn <= kLineWidth) {
    // Columns are 1-based and inclusive, and the last column is clamped to the line width. For
    // columns 11-30 the field is substr(10, 20). A first column outside the line leaves the field
    // empty, but the message still names the requested columns.
    int last = lastColumn < kLineWidth ? lastColumn : kLineWidth;
    field = linebuf.substr(static_cast<std::size_t>(firstColumn - 1),
                           static_cast<std::size_t>(last - firstColumn + 1));
  }
  return atLine() + ", columns " + std::to_string(firstColumn) + "-" + std::to_string(lastColumn) +
         ": cannot read a number from \"" + field + "\"";
}

void Run::unreadableNumber(int firstColumn, int lastColumn) const {
  throw RunFailure{"quorvel: " + unreadableField(firstColumn, lastColumn)};
}

void Run::readCellVectors(Cell& cell, std::string_view block) {
  // Each vector line skips 10 columns, then reads three 20-column fields, in columns 11-30, 31-50
  // and 51-70.
  static constexpr Layout kVectorLine("(10x,3f20.14)");
  for (Vec3& vector : cell) {
    if (!nextStructureLine()) {
      readErrorStop(afterLine() + ": the file ends inside the three cell-vector lines of " +
                    std::string(block));
    }
    // On failure, result gives the columns of the field that could not be read, and these go into
    // the RunFailure message.
    const LayoutReadResult result = kVectorLine.read(linebuf, {&vector[0], &vector[1], &vector[2]});
    if (!result.ok) unreadableNumber(result.firstColumn, result.lastColumn);
  }
}

void Run::requireUsableCell(const Lattice& lattice, float volume) const {
  if (cellIsUsable(lattice, volume)) return;
  char volumeText[32];
  std::snprintf(volumeText, sizeof volumeText, "%g", static_cast<double>(volume));
  // The message names the three lines that end at the current one. These are the vector lines only
  // when this is called right after readCellVectors.
  const std::int64_t last = structure.lineNumber();
  throw RunFailure{"quorvel: " + structure.name() + ", lines " + std::to_string(last - 2) + "-" +
                   std::to_string(last) + ": the cell vectors span no usable volume (" + volumeText +
                   " bohr^3): they are coplanar or too long; atoms cannot be folded into this cell"};
}

}  // namespace quorvel
