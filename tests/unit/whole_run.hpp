#pragma once
// One whole run through the driver, in the current directory (which a
// WorkFolder or a TempRun has made a fresh one): its exit status, report and
// standard error.
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "program_run.hpp"

namespace quorvel::testing_support {

using Outcome = ProgramRun;

inline Outcome runWhole(const std::vector<std::string>& args) {
  return runProgram([](const std::vector<std::string>& commandLine, std::FILE* out,
                       std::FILE* err) { return runQuorvel(commandLine, out, err); },
                    args);
}

}  // namespace quorvel::testing_support
