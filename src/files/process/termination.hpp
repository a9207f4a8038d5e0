#pragma once
// Temporary output files and the signals that end a program early (SIGINT,
// SIGTERM, SIGHUP): an ending by one of them removes the temporary files of
// unfinished outputs, then the program ends by that signal as it would have.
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

// Holds the ending signals back while a file is created, renamed or
// removed, so that no ending falls between a step and its bookkeeping; a
// signal that arrives meanwhile acts when the hold ends.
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
