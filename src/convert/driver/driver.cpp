#include "driver/driver.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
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

// Said of "l0.bs" and "l0.mv" by every run that ends with exit status 2.
constexpr const char* kUntouched = "l0.bs and l0.mv were not touched";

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
  if (command.drawmode != ' ') {
    run.out.line("enforce drawing of all ", std::string_view(&command.drawmode, 1));
  }
  if (input.isSameFileAs("l0.bs")) {
    throw RunFailure{"quorvel: cannot create l0.bs: it is the structure file " + name + " being read"};
  }
  run.scene.create("l0.bs");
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
  if (run.scene.isOpen()) {
    // The file ended before the scene was finished: keep what was written,
    // but say so rather than let the file pass for complete.
    run.out.line("Warning: the structure file ended early; l0.bs has no species, bond or closing records");
  }
  warnStepsWithoutEnd(run);
  removeEmptyMovie(run);
  if (run.movie.latreport) printLatticeReport(run);
}

// Flushes and closes the output files and the report; a failed write ends
// with status 2.
void closeOutputs(Run& run) {
  run.scene.close();
  run.movie.file.close();
  run.out.flush();
}

// Puts the finished files of the run in place, under a lock on the folder so
// that the files on disk always come from one run: first the files asked for
// besides the scene (l0.xyz, l0.html), then the movie, or instead the removal
// of an old one, then the scene. A file that cannot replace its name takes
// the new files before it away with it.
void installOutputs(Run& run, const StructureCursor& input, ExtraOutputs& extras) {
  if (!run.scene.awaitsInstall()) return;
  const FolderLock lock(".");
  try {
    extras.install();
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
    run.scene.install();
  } catch (const IoError& error) {
    ::unlink("l0.mv");
    extras.removeInstalled();
    throw RunFailure{
        failureOf(error).message + "; l0.bs was not touched, l0.mv was removed" + extras.removedNote(), true};
  }
}

// After a failure: nothing is put in place, and the report keeps what can
// still be written.
void discardOutputs(Run& run, ExtraOutputs& extras) {
  run.scene.discard();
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

// What a fatal stop leaves behind, for its diagnostic line.
std::string outputState(const Run& run, bool started) {
  if (!started) return "l0.bs and l0.mv were not touched";
  if (run.scene.isOpen()) return "l0.bs is incomplete";
  if (!run.movie.created) return "l0.bs is complete, no movie was written";
  return "l0.bs is complete, l0.mv is incomplete";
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
  Run run(out);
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
    const bool sceneUnfinished = run.scene.isOpen();
    closeOutputs(run);
    if (run.scene.awaitsInstall()) extras.write(run, input);
    installOutputs(run, input, extras);
    if (!sceneUnfinished) return 0;
    const std::int64_t lines = input.lineNumber();
    const std::string cause =
        lines == 0 ? input.name() + " is empty"
                   : input.name() + " ends after line " + std::to_string(lines) + ", " +
                         (current != nullptr && current->section != nullptr ? current->section : "early");
    diagnostics.line("quorvel: " + cause + "; l0.bs is incomplete");
    return 1;
  } catch (const FatalStop& stop) {
    // A structure file that changed while it was read explains a line that
    // cannot be read better than the line does, and leaves nothing.
    if (input.changed()) {
      discardOutputs(run, extras);
      diagnostics.line(untouched(failureOf(input.changeError())));
      return 2;
    }
    // What the stop leaves (an unfinished scene, a scene and an unfinished
    // movie) is put in place, so that it can still be looked at.
    const std::string outcome = outputState(run, started);
    try {
      closeOutputs(run);
      if (run.scene.awaitsInstall()) extras.write(run, input);
      installOutputs(run, input, extras);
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
    return 1;
  } catch (const RunFailure& failure) {
    discardOutputs(run, extras);
    diagnostics.line(untouched(input.changed() ? failureOf(input.changeError()) : failure));
    return 2;
  } catch (const IoError& error) {
    discardOutputs(run, extras);
    diagnostics.line(untouched(failureOf(input.changed() ? input.changeError() : error)));
    return 2;
  } catch (const std::exception& error) {
    discardOutputs(run, extras);
    diagnostics.line(untouched(RunFailure{std::string("quorvel: internal error: ") + error.what()}));
    return 2;
  }
}

}  // namespace quorvel
