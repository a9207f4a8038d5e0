/*
 * Opens and closes one output of a drawing program and reports failures through Diagnostics. "-"
 * writes to standard output, Replace::kInPlace opens the named file directly, and otherwise the
 * sink creates the file and installs it only when finish is told the output is complete.
 */
#include "cli/program_output.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace quorvel::drawing {

void ProgramOutput::reportFailure(Diagnostics& diagnostics, const std::string& reason) const {
  diagnostics.error("cannot write " + name_ + ": " + reason);
}

bool ProgramOutput::open(Diagnostics& diagnostics) {
  const bool named = name_ != "-";
  if (!named) {
    sink_.emplace(standardOutput_, name_, false);
  } else if (how_ == Replace::kInPlace) {
    std::FILE* file = std::fopen(name_.c_str(), "wb");
    if (file == nullptr) {
      reportFailure(diagnostics, std::strerror(errno));
      return false;
    }
    sink_.emplace(file, name_, true);
  } else {
    sink_.emplace();
  }
  // Recording starts before create, so a failure to create is reported here too.
  sink_->recordFailures();
  if (named && how_ == Replace::kWhole) sink_->create(name_);
  if (!sink_->failed()) return true;
  reportFailure(diagnostics, sink_->failure().reason);
  return false;
}

bool ProgramOutput::finish(bool complete, Diagnostics& diagnostics) {
  sink_->close();
  if (complete) sink_->install();
  if (!sink_->failed()) return true;
  if (complete) reportFailure(diagnostics, sink_->failure().reason);
  // A cut-off file is no file: one written in place is removed.
  std::error_code error;
  // The error_code keeps is_regular_file from throwing; output to "-" is never removed.
  if (how_ == Replace::kInPlace && name_ != "-" && std::filesystem::is_regular_file(name_, error)) {
    std::remove(name_.c_str());
  }
  return false;
}

}  // namespace quorvel::drawing
