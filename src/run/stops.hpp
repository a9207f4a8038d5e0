#pragma once
// The ways a run ends early. Phases throw these; only the driver catches them,
// so a whole run stays one function call that tests and fuzzers can make.
#include <string>

namespace quorvel {

// A planned fatal stop (exit status 0). Its console message has already been
// printed; a non-empty stop text goes to standard error as "STOP <text>".
struct FatalStop {
  std::string stoptext;
};

// The structure file ended where that is the normal end of the run: the driver
// goes to the end-of-run step.
struct StructureEnd {};

// A file that cannot be opened or written, or a number that cannot be read
// where no branch handles it: exit status 2 with `message` on standard error.
struct RunFailure {
  std::string message;
};

}  // namespace quorvel
