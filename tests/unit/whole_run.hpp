#pragma once
// One whole run through the driver, in the current directory (which a
// TempRun has made a fresh one): its exit status, report and standard error.
#include <cstdio>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "file_text.hpp"

namespace quorvel::testing_support {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

inline Outcome runWhole(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Outcome outcome;
  outcome.status = runQuorvel(args, out, err);
  outcome.out = textFromStart(out);
  outcome.err = textFromStart(err);
  std::fclose(out);
  std::fclose(err);
  return outcome;
}

}  // namespace quorvel::testing_support
