#pragma once
// One atom line of the coordinate section: the element symbol in columns 1-2
// and x, y, z in bohr in the fields of columns 11-30, 31-50 and 51-70. A line
// written by hand or with tabs often does not keep to those fields; it is
// then read as the symbol followed by three numbers separated by blanks.
#include <string_view>

#include "lattice/vec3.hpp"

namespace quorvel {

enum class AtomLineRead {
  InFields,        // the numbers sit in their fields
  Spaced,          // not in the fields: three numbers separated by blanks
  FieldsAfterAll,  // not in the fields, and not three numbers either: read in the fields
  Unreadable,      // a field cannot be read
};

struct AtomLine {
  AtomLineRead how = AtomLineRead::InFields;
  Vec3 position{};
  // The field that cannot be read (1-based columns), for an unreadable line.
  int firstColumn = 0;
  int lastColumn = 0;
};

// Whether the numbers of the atom line `text` sit in their fields: no tab before column 71,
// one number at most in each field, no number running across the edge of a
// field (unless a number fills its field and so touches the next), and no
// text in columns 3-10 unless every field holds a number.
bool numbersInFields(std::string_view text);

// Reads the position from an atom line (the symbol is columns 1-2).
AtomLine readAtomLine(std::string_view text);

}  // namespace quorvel
