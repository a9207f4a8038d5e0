#pragma once
// What a drawing program writes: the file named on its command line, or
// standard output for "-", through one buffered Sink that keeps a failed
// write for the end, so that the program finishes and says once
// "cannot write NAME: REASON".
#include <cstdio>
#include <optional>
#include <string>

#include "text/diagnostics.hpp"
#include "text/sink.hpp"

namespace quorvel::drawing {

class ProgramOutput {
 public:
  // How a named file is written: whole (under a temporary name, put in
  // place once complete, so that a failed run leaves an old file as it
  // was), or in place (opened under its name, and removed again when
  // writing fails, but never a device).
  enum class Replace { kWhole, kInPlace };

  ProgramOutput(std::string name, std::FILE* standardOutput, Replace how)
      : name_(std::move(name)), standardOutput_(standardOutput), how_(how) {}

  // False (after the error message) when the file cannot be opened.
  bool open(Diagnostics& diagnostics);
  // Where the text goes, once open.
  Sink& sink() { return *sink_; }
  // Writes out what is buffered and closes; a `complete` output takes its
  // place. False when writing failed; the error message is given for a
  // complete output only, since the program has said why it is not.
  bool finish(bool complete, Diagnostics& diagnostics);

 private:
  void reportFailure(Diagnostics& diagnostics, const std::string& reason) const;

  std::string name_;
  std::FILE* standardOutput_;
  Replace how_;
  std::optional<Sink> sink_;
};

}  // namespace quorvel::drawing
