#include "run/driver.hpp"

#include <sys/stat.h>

#include <exception>
#include <string>

#include "run/layout.hpp"
#include "run/phases.hpp"
#include "run/run.hpp"
#include "run/stops.hpp"
#include "run/usage.hpp"

namespace quorvel {

namespace {

constexpr std::size_t kNameWidth = 78;

bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool allBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

void println(Sink& sink, std::string_view text) {
  sink.put(text);
  sink.put('\n');
}

// The phases after start-up, in run order, each with the condition under
// which it runs. A phase that meets the end of the structure file throws
// StructureEnd, which leads to the end-of-run step.
struct Phase {
  void (*run)(Run&);
  bool (*when)(const Run&);
};

bool always(const Run&) { return true; }
bool atomrExists(const Run&) { return fileExists("ATOMR"); }
bool withAllbonds(const Run& run) { return run.opt.allbonds; }
bool withAllface(const Run& run) { return run.opt.allface; }
bool withCell(const Run& run) { return run.xtal.ndim == 3; }

constexpr Phase kPhases[] = {
    {readRadiusOverrides, atomrExists},  {readKeywordHeader, always},   {readCoordinates, always},
    {writeBondImages, withAllbonds},     {writeFaceAtoms, withAllface}, {writeCellOutline, withCell},
    {readSolvationSurface, always},      {writeSpeciesAndBonds, always}, {setUpMovie, always},
    {runMovieLoop, always},
};

// Start-up: command line, existence check, the structure file and "l0.bs".
void startUp(Run& run, const std::vector<std::string>& args) {
  std::string arg1 = args.size() > 0 ? args[0] : std::string();
  run.opt.strucname = arg1.substr(0, kNameWidth);
  run.opt.strucname.resize(kNameWidth, ' ');
  run.opt.drawmode = args.size() > 1 && !args[1].empty() ? args[1][0] : ' ';

  std::string name;
  if (allBlank(run.opt.strucname)) {
    println(run.out, "no arg1 given -> analyzing INCOOR file");
    name = "INCOOR";
  } else {
    name = run.opt.strucname.substr(0, run.opt.strucname.find_last_not_of(' ') + 1);
  }
  if (!fileExists(name)) {
    println(run.out, "Error: file " + name + " does not exist");
    throw FatalStop{"error"};
  }
  if (!allBlank(run.opt.strucname)) {
    println(run.out, "analyzing file: " + run.opt.strucname);
  }
  run.structure.open(name);
  if (run.opt.drawmode != ' ') {
    run.out.put("enforce drawing of all ");
    run.out.put(run.opt.drawmode);
    run.out.put('\n');
  }
  if (run.structure.isSameFileAs("l0.bs")) {
    throw RunFailure{"quorvel: cannot create l0.bs: it is the structure file " + name + " being read"};
  }
  run.scene.create("l0.bs");
  run.xtal.ndim = 0;
  run.elements.setDefaults();
}

// The end of the structure file: report the last line, drop an empty movie,
// print the lattice-change report.
void endOfRun(Run& run) {
  run.out.put("End, last line ");
  run.out.put(run.linebuf);
  run.out.put('\n');
  if (run.scene.isOpen()) {
    // The file ended before the scene was finished: keep what was written,
    // but say so rather than let the file pass for complete.
    println(run.out, "Warning: the structure file ended early; l0.bs has no species, bond or closing records");
  }
  removeEmptyMovie(run);
  if (run.latreport) printLatticeReport(run);
}

// Flushes and closes the output files; a failed write ends with status 2.
void closeOutputs(Run& run) {
  run.scene.close();
  run.movie.close();
  run.out.flush();
}

// After a failure: keep whatever can still be written, report nothing more.
void closeOutputsQuietly(Run& run) {
  for (auto close : {+[](Run& r) { r.scene.close(); }, +[](Run& r) { r.movie.close(); },
                     +[](Run& r) { r.out.flush(); }}) {
    try {
      close(run);
    } catch (const RunFailure&) {
    }
  }
}

}  // namespace

int runQuorvel(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  if (!args.empty() && isInformationRequest(args[0]) && !fileExists(args[0])) {
    printInformation(args[0], out);
    return std::fflush(out) == 0 ? 0 : 2;
  }
  Run run(out);
  try {
    try {
      startUp(run, args);
      for (const Phase& phase : kPhases) {
        if (phase.when(run)) phase.run(run);
      }
      // The movie loop only returns at the end of the structure file.
      throw StructureEnd{};
    } catch (const StructureEnd&) {
      endOfRun(run);
    }
    closeOutputs(run);
    return 0;
  } catch (const FatalStop& stop) {
    try {
      closeOutputs(run);
    } catch (const RunFailure& failure) {
      std::fprintf(err, "%s\n", failure.message.c_str());
      return 2;
    }
    if (!stop.stoptext.empty()) std::fprintf(err, "STOP %s\n", stop.stoptext.c_str());
    return 0;
  } catch (const RunFailure& failure) {
    closeOutputsQuietly(run);
    std::fprintf(err, "%s\n", failure.message.c_str());
    return 2;
  } catch (const std::exception& error) {
    closeOutputsQuietly(run);
    std::fprintf(err, "quorvel: internal error: %s\n", error.what());
    return 2;
  }
}

}  // namespace quorvel
