#pragma once
// Temporary output files and the signals that end a program early (SIGINT,
// SIGTERM, SIGHUP). Until an output of the program has taken its place, an
// ending by one of them removes the temporary files of unfinished outputs,
// then the program ends by that signal as it would have, and its outputs'
// names stay as they were. Once an output stands in place, a signal no longer
// ends the program: what it did is done, and it ends by itself, with the
// exit status that says what it left.
#include <csignal>
#include <string>

namespace quorvel {

// Installs the handlers. A signal ignored when the program started (SIGINT
// of a background job, SIGHUP under nohup) stays ignored.
void removeTemporariesOnTermination();

// Keeps `path` in the list the handlers remove; returns its place in the
// list, or -1 when the list is full or the path too long (the file is then
// only removed by the program itself).
int rememberTemporary(const std::string& path);
void forgetTemporary(int place);

// Said when an output has taken the place of its name (inside a hold, so
// that no signal falls between the two): from here on an ending signal only
// interrupts a write that waits (a full pipe on standard error), and the
// program ends with its own status.
void outputInPlace();

// Holds the ending signals back while a file is created, renamed or
// removed, so that no ending falls between a step and its bookkeeping; a
// signal that arrives meanwhile acts when the outermost hold ends. A hold
// inside a hold costs nothing, so that renames made under one hold follow
// each other with no other call between them.
class TerminationHold {
 public:
  TerminationHold();
  ~TerminationHold();
  TerminationHold(const TerminationHold&) = delete;
  TerminationHold& operator=(const TerminationHold&) = delete;

 private:
  sigset_t previous_;
};

// Keeps the ending signals away from the calling thread, for helper threads:
// they arrive at the main thread, which alone changes the list.
void keepTerminationFromThisThread();

}  // namespace quorvel
