/*
 * Runs quorvel-html once. It reads the command line and answers help, version or a mistake there,
 * then reads the scene and an optional movie and builds the page's parts in memory. Only after
 * that does it open the output and write the page. Each failure before the output opens returns
 * kFailure, so no page file is started.
 */
#include "html/program.hpp"

#include <optional>
#include <string_view>

#include "cli/command_line.hpp"
#include "cli/program_output.hpp"
#include "cli/scene_inputs.hpp"
#include "html/options.hpp"
#include "html/page_writer.hpp"
#include "html/scene_files.hpp"

namespace quorvel::html {

namespace {

constexpr const char* kProgram = "quorvel-html";

using drawing::kFailure;

}  // namespace

int runQuorvelHtml(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  Options options;
  std::string problem;
  Diagnostics diagnostics(err, kProgram);
  const bool read = parseOptions(args, options, problem);
  // A status here means the run ends now (help, version or a command-line mistake); nothing means
  // the page is to be drawn.
  if (const std::optional<int> status = drawing::answerCommandLine(read, problem, options.request, kProgram,
                                                                   htmlHelpText(), out, diagnostics)) {
    return *status;
  }
  Scene scene;
  if (!readSceneFile(options.scene, scene, diagnostics)) return kFailure;
  drawing::warnUndrawnSpecies(scene, diagnostics);
  // No value means the movie could not be settled; an empty name means the page has no movie to
  // read.
  const std::optional<std::string> movie =
      drawing::inputMovie(options.movie, options.scene, options.output, "page", diagnostics);
  if (!movie) return kFailure;
  Movie frames;
  if (!movie->empty() && !readMovieFile(*movie, scene, diagnostics, frames)) return kFailure;

  // A scene file holds no name of its structure.
  const PageParts parts = pageParts(options, scene, frames, {});
  // allSticks is already known from pageParts, so this warning comes before any page is written.
  if (!parts.allSticks) {
    diagnostics.warn("the bond rules join too many pairs of atoms; only the first sticks are drawn");
  }
  // The page is written under a temporary name and replaces its name only
  // when it is whole, as a picture does.
  drawing::ProgramOutput page(options.output, out);
  bool written = page.open(diagnostics);
  if (written) {
    writePage(page.sink(), parts);
    written = page.finish(true, diagnostics);
  }
  // Runs whether or not the page was written, and before the exit status is returned.
  diagnostics.finish();
  return written ? 0 : kFailure;
}

}  // namespace quorvel::html
