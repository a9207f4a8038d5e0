#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace quorvel {

// Warnings and errors on standard error, each one line beginning with the
// program's name ("quorvel-svg: "). Warnings about single lines or species stop after a few
// dozen, so a broken file of a million lines does not flood the terminal;
// finish() then says how many were left out. On a terminal, the control
// characters of the names and text they quote are masked as in the
// converter's report; into a file or a pipe they go byte for byte.
class Diagnostics {
 public:
  // A null `err` keeps quiet: nothing is written.
  Diagnostics(std::FILE* err, std::string_view program);

  // A warning about the whole run; always shown.
  void warn(std::string_view text);
  // A warning about one of many things, shown while few have been.
  void warnAboutOne(std::string_view text);
  // A warning about one line of a file: "FILE, line N: TEXT".
  void warnAt(std::string_view file, long line, std::string_view text);
  // True once warnAboutOne only counts: what a later warning would need
  // kept (the kinds already named, say) need not be kept any more.
  bool onlyCounting() const;
  // An error, always shown; what is held is shown before it.
  void error(std::string_view text);
  // The text of the last error, without the program's name; empty before
  // the first. A quiet reader of files tells from it why one failed.
  const std::string& lastError() const { return lastError_; }
  void finish();

  // Keeps the warnings from here on back until release() shows them or
  // drop() forgets them, count included: a file that turns out to be of the
  // wrong kind gets one error line, not a warning per line of it.
  void hold() {
    holding_ = true;
    heldFrom_ = manyWarnings_;
  }
  void release();
  void drop();

 private:
  void put(std::string_view text);

  std::FILE* err_;
  bool mask_;
  std::string prefix_;
  long manyWarnings_ = 0;
  bool holding_ = false;
  std::string held_;   // at most the shown warnings, so it stays small
  long heldFrom_ = 0;  // manyWarnings_ when the holding began
  std::string lastError_;
};

}  // namespace quorvel
