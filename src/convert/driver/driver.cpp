#include "driver/driver.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "driver/extra_outputs.hpp"
#include "driver/phase_table.hpp"
#include "driver/usage.hpp"
#include "movie/phases.hpp"
#include "process/folder_lock.hpp"
#include "run/run.hpp"
#include "run/structure_cursor.hpp"
#include "text/stops.hpp"
#include "text/terminal_text.hpp"

namespace quorvel {

namespace {

constexpr std::size_t kNameWidth = 78;

bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// A file the text layer cannot handle is a failure of this program's run.
RunFailure failureOf(const IoError& error) { return RunFailure{"quorvel: " + error.describe()}; }

bool allBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A movie of an earlier run must not sit beside the new scene: a run that
// puts no movie in place removes it, unless it is the structure file itself.
// A directory of that name is no movie and stays. A removal that fails ends
// the run before the scene is put in place.
void removeStaleMovie(const StructureCursor& input) {
  struct stat info {};
  if (::lstat("l0.mv", &info) != 0 || S_ISDIR(info.st_mode)) return;
  if (input.isSameFileAs("l0.mv")) return;
  if (::unlink("l0.mv") == 0 || errno == ENOENT) return;
  throw RunFailure{
      std::string("quorvel: cannot remove the old l0.mv: ") + std::strerror(errno) + "; " + kUntouched, true};
}

// "ATOMR" is read from the current folder only: one beside a structure file
// in another folder is said to be left unread, rather than silently.
void warnAtomrBesideStructure(Run& run, const std::string& structure) {
  const std::size_t slash = structure.rfind('/');
  if (slash == std::string::npos || fileExists("ATOMR")) return;
  const std::string beside = structure.substr(0, slash + 1) + "ATOMR";
  if (!fileExists(beside)) return;
  run.out.line("Warning: " + beside + " is not read: ATOMR is read from the current folder only");
}

// Start-up: command line, existence check, the structure file and "l0.bs".
void startUp(Run& run, StructureCursor& input, const std::vector<std::string>& args) {
  CommandLine& command = run.command;
  const std::string arg1 = !args.empty() ? args[0] : std::string();
  // The report shows the name in a field of 78 columns; the file opened is
  // the whole argument, however long its path.
  command.strucname = arg1.substr(0, kNameWidth);
  command.strucname.resize(kNameWidth, ' ');
  command.drawmode = args.size() > 1 && !args[1].empty() ? args[1][0] : ' ';

  const bool named = !allBlank(arg1);
  std::string name;
  if (!named) {
    run.out.line("no arg1 given -> analyzing INCOOR file");
    name = "INCOOR";
  } else {
    name = arg1.substr(0, arg1.find_last_not_of(' ') + 1);
  }
  if (!fileExists(name)) {
    run.out.line("Error: file " + name + " does not exist");
    throw FatalStop{"error", "cannot find the structure file " + name};
  }
  if (named) {
    run.out.line("analyzing file: " + command.strucname);
  }
  input.open(name);
  warnAtomrBesideStructure(run, name);
  if (command.drawmode != ' ') {
    run.out.line("enforce drawing of all ", std::string_view(&command.drawmode, 1));
  }
  if (input.isSameFileAs("l0.bs")) {
    throw RunFailure{"quorvel: cannot create l0.bs: it is the structure file " + name + " being read"};
  }
  run.sceneFile.create("l0.bs");
  run.elements.setDefaults();
}

// The phases of the table in order, each where its condition holds, until
// one meets the end of the structure file. `current` follows the phase that
// runs, for the diagnostic of a file that ends too early.
void readStructure(Run& run, StructureCursor& input, const Phase*& current) {
  for (const Phase& phase : phaseTable()) {
    current = &phase;
    if (phase.when(run) && phase.run(run, input) == Flow::InputEnded) return;
  }
}

// The end of the structure file: report the last line, drop an empty movie,
// print the lattice-change report.
void endOfRun(Run& run, const StructureCursor& input) {
  run.out.line("End, last line ", input.line());
  if (run.sceneFile.isOpen()) {
    // The file ended before its first atom (atoms that run to its end make
    // a scene): there is nothing to convert, and the report says so.
    run.out.line("Warning: the structure file ended before any atom; no scene is written");
  }
  warnStepsWithoutEnd(run);
  removeEmptyMovie(run);
  if (run.movie.latreport) printLatticeReport(run);
}

// Writes a scene the run did not finish as far as it got, flushes and closes
// the output files and the report; a failed write ends with status 2.
void closeOutputs(Run& run) {
  if (run.sceneFile.isOpen()) run.sceneFile.write(run.scene);
  run.sceneFile.close();
  run.movie.file.close();
  run.out.flush();
}

// What a failed run could read is put aside under these names, so that it
// never takes the place of a good conversion.
constexpr const char* kPartialScene = kPartialNames[0];
constexpr const char* kPartialMovie = kPartialNames[1];

// Removes what an earlier failed run put aside, unless it is the structure
// file itself; one that cannot be removed is left (it is only a leftover).
void removeLeftover(const StructureCursor& input, const char* name) {
  struct stat info {};
  if (::lstat(name, &info) != 0 || S_ISDIR(info.st_mode) || input.isSameFileAs(name)) return;
  ::unlink(name);
}

// Puts the finished files of the run in place, under a lock on the folder so
// that the files on disk always come from one run: first the files asked for
// besides the scene (l0.xyz, l0.html), then the movie, or instead the removal
// of an old one, then the scene. A file that cannot replace its name takes
// the new files before it away with it. A complete conversion leaves no
// l0.partial.* of an earlier failed run beside it.
void installOutputs(Run& run, const StructureCursor& input, ExtraOutputs& extras) {
  if (!run.sceneFile.awaitsInstall()) return;
  extras.write(run, input);
  const FolderLock lock(".");
  try {
    extras.install(ExtraOutputs::Names::Final, input);
    if (run.movie.file.awaitsInstall()) {
      run.movie.file.install();
    } else {
      removeStaleMovie(input);
    }
  } catch (...) {
    extras.removeInstalled();
    throw;
  }
  try {
    run.sceneFile.install();
  } catch (const IoError& error) {
    ::unlink("l0.mv");
    extras.removeInstalled();
    throw RunFailure{
        failureOf(error).message + "; l0.bs was not touched, l0.mv was removed" + extras.removedNote(), true};
  }
  for (const char* name : kPartialNames) removeLeftover(input, name);
}

// A run that ends with exit status 1 puts what it wrote aside as
// l0.partial.bs (and l0.partial.mv, or no such movie beside it), leaving
// l0.bs and l0.mv as they were. Returns what it did.
std::string putPartialOutputsAside(Run& run, const StructureCursor& input, ExtraOutputs& extras) {
  const bool sceneFinished = !run.sceneFile.isOpen();
  const bool movieBegun = run.movie.created;
  closeOutputs(run);
  if (!run.sceneFile.awaitsInstall() || (!sceneFinished && run.nat() == 0)) {
    run.sceneFile.discard();
    run.movie.file.discard();
    return "no atom was read";
  }
  if (input.isSameFileAs(kPartialScene) || (movieBegun && input.isSameFileAs(kPartialMovie))) {
    run.sceneFile.discard();
    run.movie.file.discard();
    return "nothing was written: l0.partial.* is the structure file";
  }
  // l0.xyz and l0.html, when asked for, are put aside with them.
  extras.write(run, input);
  const FolderLock lock(".");
  extras.install(ExtraOutputs::Names::Partial, input);
  if (run.movie.file.awaitsInstall()) {
    run.movie.file.installAs(kPartialMovie);
  } else {
    removeLeftover(input, kPartialMovie);
  }
  run.sceneFile.installAs(kPartialScene);
  if (!sceneFinished) return "l0.partial.bs is incomplete";
  if (!movieBegun) return "l0.partial.bs is complete, no movie was written";
  return "l0.partial.bs is complete, l0.partial.mv is incomplete";
}

// The same; returns what it did for the diagnostic, which says as well that
// l0.bs and l0.mv were not touched.
std::string installPartialOutputs(Run& run, const StructureCursor& input, ExtraOutputs& extras) {
  return putPartialOutputsAside(run, input, extras) + "; " + kUntouched;
}

// After a failure: nothing is put in place, and the report keeps what can
// still be written.
void discardOutputs(Run& run, ExtraOutputs& extras) {
  run.sceneFile.discard();
  run.movie.file.discard();
  extras.discard();
  try {
    run.out.flush();
  } catch (const IoError&) {
  }
}

// The diagnostic of a run that ends with status 2: what failed, and that the
// output files were left as they were (unless the message says otherwise).
std::string untouched(const RunFailure& failure) {
  return failure.toldOutputs ? failure.message : failure.message + "; " + kUntouched;
}

// Standard error carries the file name and quoted input text in its
// diagnostics; on a terminal their control characters are masked as in the
// report.
class Diagnostics {
 public:
  explicit Diagnostics(std::FILE* err) : err_(err), mask_(isTerminal(err)) {}
  // The whole text, NUL bytes included: quoted input is never cut short.
  void line(std::string text) const {
    text.push_back('\n');
    if (mask_) maskControls(text);
    std::fwrite(text.data(), 1, text.size(), err_);
  }

 private:
  std::FILE* err_;
  bool mask_;
};

// A report that could not be written (other than to a reader that left)
// fails the run once its files are in place: one line says what failed and
// what was written. Returns whether it failed.
bool reportFailure(const Run& run, const Diagnostics& diagnostics, const std::string& outputs) {
  if (!run.out.failed()) return false;
  diagnostics.line(failureOf(run.out.failure()).message + "; " + outputs);
  return true;
}

}  // namespace

int runQuorvel(const std::vector<std::string>& commandLine, std::FILE* out, std::FILE* err, PageWriter page) {
  const CommandArguments sorted = sortArguments(commandLine);
  const Diagnostics diagnostics(err);
  if (!sorted.unknownOption.empty()) {
    diagnostics.line(unknownOptionMessage(sorted.unknownOption));
    return 2;
  }
  ExtraOutputs extras(page);
  if (sorted.html && !extras.canWritePage() && sorted.information.empty()) {
    diagnostics.line("quorvel: --html cannot be had in this build: it has no page writer");
    return 2;
  }
  if (!sorted.information.empty()) {
    printInformation(sorted.information, out);
    return std::fflush(out) == 0 ? 0 : 2;
  }
  const std::vector<std::string>& args = sorted.operands;
  if (const std::string refused = surplusOperandsMessage(args, fileExists); !refused.empty()) {
    diagnostics.line(refused);
    return 2;
  }
  Run run(out);
  // A reader of the report that leaves early (`quorvel | head`) costs the
  // run its report, not its conversion; any other failure to write the report
  // is said once the files are in place.
  run.out.dropWhenReaderLeaves();
  run.out.recordFailures();
  run.command.xyz = sorted.xyz;
  run.command.html = sorted.html;
  StructureCursor input(run.out);
  bool started = false;  // the structure file and "l0.bs" are open
  const Phase* current = nullptr;
  try {
    startUp(run, input, args);
    started = true;
    readStructure(run, input, current);
    endOfRun(run, input);
    if (!run.sceneFile.isOpen()) {
      closeOutputs(run);
      installOutputs(run, input, extras);
      const char* written = run.movie.created ? "l0.bs and l0.mv were written" : "l0.bs was written";
      return reportFailure(run, diagnostics, written) ? 2 : 0;
    }
    const std::int64_t lines = input.lineNumber();
    const std::string cause =
        lines == 0 ? input.name() + " is empty"
                   : input.name() + " ends after line " + std::to_string(lines) + ", " +
                         (current != nullptr && current->section != nullptr ? current->section : "early");
    const std::string outcome = installPartialOutputs(run, input, extras);
    diagnostics.line("quorvel: " + cause + "; " + outcome);
    return reportFailure(run, diagnostics, outcome) ? 2 : 1;
  } catch (const FatalStop& stop) {
    // A structure file that changed while it was read explains a line that
    // cannot be read better than the line does, and leaves nothing.
    if (input.changed()) {
      discardOutputs(run, extras);
      diagnostics.line(untouched(failureOf(input.changeError())));
      return 2;
    }
    // What the stop leaves (an unfinished scene, a scene and an unfinished
    // movie) is put aside, so that it can still be looked at.
    std::string outcome = kUntouched;
    try {
      if (started) {
        outcome = installPartialOutputs(run, input, extras);
      } else {
        closeOutputs(run);
      }
    } catch (const RunFailure& failure) {
      discardOutputs(run, extras);
      diagnostics.line(untouched(failure));
      return 2;
    } catch (const IoError& error) {
      discardOutputs(run, extras);
      diagnostics.line(untouched(failureOf(error)));
      return 2;
    }
    if (!stop.stoptext.empty()) diagnostics.line("STOP " + stop.stoptext);
    diagnostics.line("quorvel: " + stop.cause + "; " + outcome);
    return reportFailure(run, diagnostics, outcome) ? 2 : 1;
  } catch (const RunFailure& failure) {
    discardOutputs(run, extras);
    diagnostics.line(untouched(input.changed() ? failureOf(input.changeError()) : failure));
    return 2;
  } catch (const IoError& error) {
    discardOutputs(run, extras);
    diagnostics.line(untouched(failureOf(input.changed() ? input.changeError() : error)));
    return 2;
  } catch (const std::bad_alloc&) {
    discardOutputs(run, extras);
    diagnostics.line(untouched(RunFailure{"quorvel: out of memory"}));
    return 2;
  } catch (const std::exception& error) {
    discardOutputs(run, extras);
    diagnostics.line(untouched(RunFailure{std::string("quorvel: internal error: ") + error.what()}));
    return 2;
  }
}

}  // namespace quorvel
