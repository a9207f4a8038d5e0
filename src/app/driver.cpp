#include "app/driver.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <string>

#include "app/phase_table.hpp"
#include "app/usage.hpp"
#include "movie/phases.hpp"
#include "run/run.hpp"
#include "text/stops.hpp"
#include "text/terminal_text.hpp"

namespace quorvel {

namespace {

constexpr std::size_t kNameWidth = 78;

bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool allBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A movie of an earlier run must not sit beside the new scene, whether or not
// this run gets to write one. Only a regular file is removed, never the
// structure file itself.
void removeStaleMovie(const Run& run) {
  struct stat info {};
  if (::lstat("l0.mv", &info) != 0 || !S_ISREG(info.st_mode)) return;
  if (run.structure.isSameFileAs("l0.mv")) return;
  ::unlink("l0.mv");
}

// Start-up: command line, existence check, the structure file and "l0.bs".
void startUp(Run& run, const std::vector<std::string>& args) {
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
  run.structure.open(name);
  if (command.drawmode != ' ') {
    run.out.line("enforce drawing of all ", std::string_view(&command.drawmode, 1));
  }
  if (run.structure.isSameFileAs("l0.bs")) {
    throw RunFailure{"quorvel: cannot create l0.bs: it is the structure file " + name + " being read"};
  }
  run.scene.create("l0.bs");
  removeStaleMovie(run);
  run.elements.setDefaults();
}

// The end of the structure file: report the last line, drop an empty movie,
// print the lattice-change report.
void endOfRun(Run& run) {
  run.out.line("End, last line ", run.linebuf);
  if (run.scene.isOpen()) {
    // The file ended before the scene was finished: keep what was written,
    // but say so rather than let the file pass for complete.
    run.out.line("Warning: the structure file ended early; l0.bs has no species, bond or closing records");
  }
  warnStepsWithoutEnd(run);
  removeEmptyMovie(run);
  if (run.movie.latreport) printLatticeReport(run);
}

// Flushes and closes the output files; a failed write ends with status 2.
void closeOutputs(Run& run) {
  run.scene.close();
  run.movie.file.close();
  run.out.flush();
}

// After a failure: keep whatever can still be written, report nothing more.
void closeOutputsQuietly(Run& run) {
  for (auto close : {+[](Run& r) { r.scene.close(); }, +[](Run& r) { r.movie.file.close(); },
                     +[](Run& r) { r.out.flush(); }}) {
    try {
      close(run);
    } catch (const RunFailure&) {
    }
  }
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
  void line(std::string text) const {
    if (mask_) maskControls(text);
    std::fprintf(err_, "%s\n", text.c_str());
  }

 private:
  std::FILE* err_;
  bool mask_;
};

}  // namespace

int runQuorvel(const std::vector<std::string>& commandLine, std::FILE* out, std::FILE* err) {
  const CommandArguments sorted = sortArguments(commandLine);
  const Diagnostics diagnostics(err);
  if (!sorted.unknownOption.empty()) {
    diagnostics.line(unknownOptionMessage(sorted.unknownOption));
    return 2;
  }
  if (!sorted.information.empty()) {
    printInformation(sorted.information, out);
    return std::fflush(out) == 0 ? 0 : 2;
  }
  const std::vector<std::string>& args = sorted.operands;
  Run run(out);
  bool started = false;  // the structure file and "l0.bs" are open
  const Phase* current = nullptr;
  try {
    try {
      startUp(run, args);
      started = true;
      for (const Phase& phase : phaseTable()) {
        current = &phase;
        if (phase.when(run)) phase.run(run);
      }
      // The movie loop only returns at the end of the structure file.
      throw StructureEnd{};
    } catch (const StructureEnd&) {
      endOfRun(run);
    }
    const bool sceneUnfinished = run.scene.isOpen();
    closeOutputs(run);
    if (!sceneUnfinished) return 0;
    const std::int64_t lines = run.structure.lineNumber();
    const std::string cause =
        lines == 0 ? run.structure.name() + " is empty"
                   : run.structure.name() + " ends after line " + std::to_string(lines) + ", " +
                         (current != nullptr && current->section != nullptr ? current->section : "early");
    diagnostics.line("quorvel: " + cause + "; l0.bs is incomplete");
    return 1;
  } catch (const FatalStop& stop) {
    const std::string outcome = outputState(run, started);
    try {
      closeOutputs(run);
    } catch (const RunFailure& failure) {
      diagnostics.line(failure.message);
      return 2;
    }
    if (!stop.stoptext.empty()) diagnostics.line("STOP " + stop.stoptext);
    diagnostics.line("quorvel: " + stop.cause + "; " + outcome);
    return 1;
  } catch (const RunFailure& failure) {
    closeOutputsQuietly(run);
    diagnostics.line(failure.message);
    return 2;
  } catch (const std::exception& error) {
    closeOutputsQuietly(run);
    diagnostics.line(std::string("quorvel: internal error: ") + error.what());
    return 2;
  }
}

}  // namespace quorvel
