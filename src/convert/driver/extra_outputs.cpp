/*
 * Writes the optional l0.xyz and l0.html from what a run holds, puts them in place under their
 * final or partial names, and can take them away again or drop them. The driver calls write once
 * the scene and the movie are closed, then install under the folder lock. If the scene cannot
 * follow, it calls removeInstalled and removedNote, both of which rely on the installedAs name
 * that install records for each output. On any other failure it calls discard instead. Outputs the
 * command line did not ask for are never created, so their sinks never await install and are
 * skipped by every step.
 */
#include "driver/extra_outputs.hpp"

#include <unistd.h>

#include "formats/xyz_file.hpp"

namespace quorvel {

namespace {

// The run as the page takes it: the finished scene and movie, and what the
// run found that they cannot hold.
ConvertedRun convertedRun(const Run& run, const StructureCursor& input) {
  // The scene model is read here, not written, so the page sees the run's final scene.
  const SceneModel& scene = run.scene;
  ConvertedRun converted;
  converted.title = input.name();
  converted.scenePath = run.sceneFile.contentPath();
  // The movie path is set only for a movie still waiting to be installed; a run without a movie
  // leaves moviePath at its default.
  if (run.movie.file.awaitsInstall()) converted.moviePath = run.movie.file.contentPath();
  converted.unit = scene.unit();
  // Only the address of the run's trajectory is stored, so the converted run is valid only while
  // `run` lives, which holds for the page_ call in write.
  converted.trajectory = &run.trajectory;
  converted.surfacePoints = scene.records<SurfacePoint>();
  return converted;
}

}  // namespace

// l0.xyz is written before l0.html, and each is created, written and closed in turn. A failure in
// the first one stops the second from being written.
void ExtraOutputs::write(const Run& run, const StructureCursor& input) {
  if (run.command.xyz) {
    Sink& xyz = outputs_[kXyz].sink;
    xyz.create(outputs_[kXyz].name);
    writeExtendedXyz(run.trajectory, xyz);
    xyz.close();
  }
  if (run.command.html) {
    Sink& html = outputs_[kPage].sink;
    html.create(outputs_[kPage].name);
    // page_ is set here whenever --html was asked for: the driver refuses --html without a page
    // writer before any run starts.
    page_(convertedRun(run, input), html);
    html.close();
  }
}

// The names are checked in a first pass and the files are moved in a second. That way a name equal
// to the structure file refuses the whole install before any file is renamed.
void ExtraOutputs::install(Names names, const StructureCursor& input) {
  const auto nameOf = [names](const Output& output) {
    return names == Names::Partial ? output.partial : output.name;
  };
  for (const Output& output : outputs_) {
    if (output.sink.awaitsInstall() && input.isSameFileAs(nameOf(output))) {
      throw RunFailure{std::string("quorvel: cannot create ") + nameOf(output) +
                       ": it is the structure file " + input.name() + " being read"};
    }
  }
  for (Output& output : outputs_) {
    if (!output.sink.awaitsInstall()) continue;
    // If this throws part way through, the outputs already moved keep their installedAs, so
    // removeInstalled can still take them away.
    output.sink.installAs(nameOf(output));
    output.installedAs = nameOf(output);
  }
}

// Outputs never put in place have a null installedAs and are skipped; whether unlink succeeds is
// not checked.
void ExtraOutputs::removeInstalled() const {
  for (const Output& output : outputs_) {
    if (output.installedAs != nullptr) ::unlink(output.installedAs);
  }
}

void ExtraOutputs::discard() {
  for (Output& output : outputs_) output.sink.discard();
}

// Example: with both files installed the loop gives ", l0.xyz" and then " and l0.html", and the
// ending makes ", l0.xyz and l0.html were removed". With only one it gives ", l0.html was
// removed"; with none the note stays empty.
std::string ExtraOutputs::removedNote() const {
  std::string note;
  int removed = 0;
  for (const Output& output : outputs_) {
    if (output.installedAs == nullptr) continue;
    note += (removed == 0 ? ", " : " and ") + std::string(output.installedAs);
    ++removed;
  }
  if (removed > 0) note += removed == 1 ? " was removed" : " were removed";
  return note;
}

}  // namespace quorvel
