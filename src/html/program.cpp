/*
 * Runs the page writer from arguments to exit status. Options are parsed and help or version is
 * printed; otherwise the scene is read, undrawn species are warned about, the movie is found and
 * read, and the page is written as fixed template pieces around the title and the scene data, to a
 * file or to standard output. Every failure gives exit status 2 after a diagnostic, while warnings
 * alone still give 0. The overwrite test comes before the movie is read and before any output is
 * opened.
 */
#include "html/program.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "html/options.hpp"
#include "html/page_data.hpp"
#include "html/page_template.hpp"
#include "html/page_text.hpp"
#include "html/scene_files.hpp"

namespace quorvel::html {

namespace {

constexpr int kFailure = 2;
constexpr const char* kProgram = "quorvel-html";

// True when `output` names an existing file that is `input` too.
bool sameFile(const std::string& output, const std::string& input) {
  std::error_code error;
  // equivalent with an error code gives false when a path does not exist, so a new output file
  // never matches; an empty input, meaning no movie, never matches either.
  return !input.empty() && std::filesystem::equivalent(output, input, error);
}

// The movie named on the command line, else the scene's name with ".bs"
// replaced by ".mv" where that file exists; empty when there is none.
std::string moviePath(const Options& options) {
  if (!options.movie.empty()) return options.movie;
  const std::string& scene = options.scene;
  // For "run.bs" the movie would be "run.mv"; a scene named any other way implies no movie.
  if (!scene.ends_with(".bs")) return {};
  std::string movie = scene.substr(0, scene.size() - 3) + ".mv";
  std::error_code error;
  return std::filesystem::exists(movie, error) ? movie : std::string();
}

void warnUndrawnSpecies(const Scene& scene, Diagnostics& diagnostics) {
  std::vector<std::size_t> atoms(scene.species.size(), 0);
  // atomSpecies holds one species index per atom, and these counts pick the wording of the
  // warning, such as "its 1 atom is" or "its 3 atoms are".
  for (std::uint32_t s : scene.atomSpecies) ++atoms[s];
  for (std::size_t s = 0; s < scene.species.size(); ++s) {
    if (atoms[s] > 0 && !scene.species[s].described) {
      diagnostics.warnAboutOne("species " + quoteName(scene.species[s].name) + " has no spec record; its " +
                               std::to_string(atoms[s]) + (atoms[s] == 1 ? " atom is" : " atoms are") +
                               " not drawn");
    }
  }
}

// Writes the page, given in pieces, to `output` ("-": `out`); false after an error message.
bool writePage(std::initializer_list<std::string_view> page, const std::string& output, std::FILE* out,
               Diagnostics& diagnostics) {
  const bool toStandardOutput = output == "-";
  std::FILE* file = toStandardOutput ? out : std::fopen(output.c_str(), "wb");
  if (file == nullptr) {
    diagnostics.error("cannot write " + output + ": " + std::strerror(errno));
    return false;
  }
  // Cleared so that an error set by fwrite or fflush cannot be confused with an older one.
  errno = 0;
  bool written = true;
  for (std::string_view piece : page) {
    // After the first short write, the remaining pieces are skipped.
    written = written && std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
  }
  written = written && std::fflush(file) == 0;
  // Saved before fclose can change errno; fclose's own error is used only when no earlier one was
  // recorded.
  int writeError = errno;
  if (!toStandardOutput && std::fclose(file) != 0) {
    written = false;
    if (writeError == 0) writeError = errno;
  }
  if (written) return true;
  diagnostics.error("cannot write " + output + ": " + std::strerror(writeError != 0 ? writeError : EIO));
  // A cut-off page is no page: leave none behind (but never remove a device).
  std::error_code error;
  // Standard output is neither closed nor removed, and only a regular file is deleted.
  if (!toStandardOutput && std::filesystem::is_regular_file(output, error)) std::remove(output.c_str());
  return false;
}

}  // namespace

int runQuorvelHtml(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  Options options;
  std::string problem;
  Diagnostics diagnostics(err, kProgram);
  if (!parseOptions(args, options, problem)) {
    diagnostics.error(problem + " (see quorvel-html --help)");
    return kFailure;
  }
  if (options.request == Options::Request::kHelp) {
    std::fputs(htmlHelpText(), out);
    return 0;
  }
  if (options.request == Options::Request::kVersion) {
    std::fputs("quorvel-html " QUORVEL_VERSION "\n", out);
    return 0;
  }
  Scene scene;
  if (!readSceneFile(options.scene, scene, diagnostics)) return kFailure;
  warnUndrawnSpecies(scene, diagnostics);
  const std::string movie = moviePath(options);
  // With "-" the page goes to standard output, which cannot be an input file.
  if (options.output != "-" && (sameFile(options.output, options.scene) || sameFile(options.output, movie))) {
    diagnostics.error("the page " + options.output + " would overwrite an input file");
    return kFailure;
  }
  Movie frames;
  // An empty movie path leaves frames empty, so the page gets no movie.
  if (!movie.empty() && !readMovieFile(movie, scene, diagnostics, frames)) return kFailure;

  std::string title;
  appendHtmlText(title, options.title.empty() ? options.scene : options.title);
  std::string data;
  // A false return only warns; the page is still written.
  if (!appendPageData(data, options, scene, frames)) {
    diagnostics.warn("the bond rules join too many pairs of atoms; only the first sticks are drawn");
  }
  const bool written = writePage({page::kBeforeTitle, title, page::kBeforeData, data, page::kAfterData},
                                 options.output, out, diagnostics);
  // Called whether or not the write succeeded.
  diagnostics.finish();
  return written ? 0 : kFailure;
}

}  // namespace quorvel::html
