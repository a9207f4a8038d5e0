#pragma once
// The ways a run stops or fails. Phases throw these; only the driver catches
// them, so a whole run stays one function call that tests and fuzzers can
// make. (The end of the structure file is no exception: see run/flow.hpp.)
#include <string>

namespace quorvel {

// A fatal stop (exit status 1). Its console message has already been
// printed; a non-empty stop text goes to standard error as "STOP <text>",
// followed by one diagnostic line built from `cause` (what failed, with the
// file and line where there is one) and what became of the output files.
struct FatalStop {
  std::string stoptext;
  std::string cause;
};

// A file that cannot be opened, read, written or put in place, as the text
// layer finds it. That layer serves every program and names none: the
// program's driver puts its own name before describe() when it prints it.
struct IoError {
  enum class Action { Open, Read, Create, Write, Replace, Changed };
  Action action;
  std::string path;
  // Why: the system's text for an errno, or a reason of the layer's own;
  // empty for Changed.
  std::string reason;

  // "cannot open PATH: REASON", or "PATH changed while it was read".
  std::string describe() const {
    static constexpr const char* kVerbs[] = {"open", "read", "create", "write", "replace"};
    if (action == Action::Changed) return path + " changed while it was read";
    return std::string("cannot ") + kVerbs[static_cast<int>(action)] + " " + path + ": " + reason;
  }
};

// A file that cannot be opened or written, or a number that cannot be read
// where no branch handles it: exit status 2 with `message` on standard error.
struct RunFailure {
  std::string message;
  // The message already says what became of the output files.
  bool toldOutputs = false;
};

}  // namespace quorvel
