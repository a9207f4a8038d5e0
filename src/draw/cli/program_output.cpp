#include "cli/program_output.hpp"

#include "process/folder_lock.hpp"

namespace quorvel::drawing {

void ProgramOutput::reportFailure(Diagnostics& diagnostics, const std::string& reason) const {
  diagnostics.error("cannot write " + (toStandardOutput() ? std::string("standard output") : name_) + ": " +
                    reason);
}

bool ProgramOutput::open(Diagnostics& diagnostics) {
  if (toStandardOutput()) {
    sink_.emplace(standardOutput_, name_, false);
  } else {
    sink_.emplace();
  }
  sink_->recordFailures();
  if (!toStandardOutput()) sink_->create(name_);
  if (!sink_->failed()) return true;
  reportFailure(diagnostics, sink_->failure().reason);
  return false;
}

bool ProgramOutput::finish(bool complete, Diagnostics& diagnostics) {
  sink_->close();
  if (complete && !toStandardOutput()) {
    // Under the lock, as the converter puts its pair in place: a run of any
    // of the programs that writes into the same folder takes its turn.
    const FolderLock lock(folderOf(name_));
    sink_->install();
  }
  if (sink_->failed()) {
    if (complete) reportFailure(diagnostics, sink_->failure().reason);
    return false;
  }
  return true;
}

}  // namespace quorvel::drawing
