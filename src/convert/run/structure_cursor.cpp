/*
 * Reads the structure file line by line into one fixed-width buffer and turns read problems into
 * one of two endings. The "Error" fatal stop echoes the buffer to the console; a RunFailure
 * carries a diagnostic naming the file, the line and the columns. next and readCellVectors end
 * through the stop, while unreadable numbers and an unusable cell end through the failure.
 */
#include "run/structure_cursor.hpp"

#include <cstdio>
#include <string>

#include "text/layout.hpp"

namespace quorvel {

bool StructureCursor::next() {
  switch (read()) {
    case LineOutcome::Read:
      return true;
    case LineOutcome::End:
      return false;
    case LineOutcome::Failed:
      break;
  }
  // A failed read leaves the switch and reaches this stop, which never returns, so nothing follows
  // it.
  readErrorStop(afterLine() + ": cannot read the next line");
}

void StructureCursor::readErrorStop(const std::string& cause) {
  console_.line("Error", line_);
  throw FatalStop{"", cause};
}

std::string StructureCursor::atLine() const { return name() + ", line " + std::to_string(lineNumber()); }

std::string StructureCursor::afterLine() const {
  return name() + ", after line " + std::to_string(lineNumber());
}

std::string StructureCursor::unreadableField(int firstColumn, int lastColumn) const {
  std::string field;
  // A start column outside the buffer quotes an empty field. The end is clamped, so columns
  // 110-130 quote buffer columns 110-121 while the message still says 110-130.
  if (firstColumn >= 1 && firstColumn <= kLineWidth) {
    const int last = lastColumn < kLineWidth ? lastColumn : kLineWidth;
    field = line_.substr(static_cast<std::size_t>(firstColumn - 1),
                         static_cast<std::size_t>(last - firstColumn + 1));
  }
  return atLine() + ", columns " + std::to_string(firstColumn) + "-" + std::to_string(lastColumn) +
         ": cannot read a number from \"" + field + "\"";
}

void StructureCursor::unreadableNumber(int firstColumn, int lastColumn) const {
  throw RunFailure{"quorvel: " + unreadableField(firstColumn, lastColumn)};
}

void StructureCursor::readCellVectors(Cell& cell, std::string_view block) {
  static constexpr Layout kVectorLine("(10x,3f20.14)");
  for (Vec3& vector : cell) {
    // The file ending before any of the three vector lines is the "Error" stop, not a RunFailure.
    if (!next()) {
      readErrorStop(afterLine() + ": the file ends inside the three cell-vector lines of " +
                    std::string(block));
    }
    const LayoutReadResult result = kVectorLine.read(line_, {&vector[0], &vector[1], &vector[2]});
    if (!result.ok) unreadableNumber(result.firstColumn, result.lastColumn);
  }
}

void StructureCursor::requireUsableCell(const Lattice& lattice, float volume) const {
  if (cellIsUsable(lattice, volume)) return;
  char volumeText[32];
  std::snprintf(volumeText, sizeof volumeText, "%g", static_cast<double>(volume));
  const std::int64_t last = lineNumber();
  throw RunFailure{"quorvel: " + name() + ", lines " + std::to_string(last - 2) + "-" + std::to_string(last) +
                   ": the cell vectors span no usable volume (" + volumeText +
                   " bohr^3): they are coplanar or too long; atoms cannot be folded into this cell"};
}

}  // namespace quorvel
