#pragma once
// One run of a program's entry point (the converter's, quorvel-svg's or
// quorvel-html's) with its standard output and error kept in temporary
// files: its exit status and both texts.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "file_text.hpp"

namespace quorvel::testing_support {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

using ProgramEntry = int (*)(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

inline ProgramRun runProgram(ProgramEntry program, const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (out == nullptr || err == nullptr) std::abort();
  ProgramRun run;
  run.status = program(args, out, err);
  run.out = readAll(out);
  run.err = readAll(err);
  return run;
}

}  // namespace quorvel::testing_support
