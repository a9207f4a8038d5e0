#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace quorvel::svg {

// Warnings and errors on standard error, each one line beginning with the
// program's name ("quorvel-svg: "). Warnings about single lines or species stop after a few
// dozen, so a broken file of a million lines does not flood the terminal;
// finish() then says how many were left out.
class Diagnostics {
 public:
  explicit Diagnostics(std::FILE* err, std::string_view program = "quorvel-svg")
      : err_(err), prefix_(std::string(program) + ": ") {}

  // A warning about the whole run; always shown.
  void warn(std::string_view text);
  // A warning about one of many things, shown while few have been.
  void warnAboutOne(std::string_view text);
  // A warning about one line of a file: "FILE, line N: TEXT".
  void warnAt(std::string_view file, long line, std::string_view text);
  void error(std::string_view text);
  void finish();

 private:
  void put(std::string_view text);

  std::FILE* err_;
  std::string prefix_;
  long manyWarnings_ = 0;
};

// "NAME" in quotes, with control characters shown as '?', for messages.
std::string quoteName(std::string_view name);

}  // namespace quorvel::svg
