#include "html/page_writer.hpp"

#include <optional>
#include <string>

#include "html/options.hpp"
#include "html/page_data.hpp"
#include "html/page_facts.hpp"
#include "html/page_template.hpp"
#include "html/page_text.hpp"
#include "html/scene_files.hpp"
#include "text/stops.hpp"

namespace quorvel::html {

namespace {

// Why the file at `path` could not be read back, as its reader's last error
// "cannot read PATH: REASON" gives it; nothing when that error was another.
std::optional<std::string> unreadReason(const std::string& path, const Diagnostics& quiet) {
  const std::string head = "cannot read " + path + ": ";
  if (!quiet.lastError().starts_with(head)) return std::nullopt;
  return quiet.lastError().substr(head.size());
}

}  // namespace

PageParts pageParts(Options& options, const Scene& scene, const Movie& movie, std::string_view structureName,
                    const PageFacts* facts) {
  if (!options.view) options.view = defaultSceneView(scene);
  options.title = pageTitle(options, structureName);
  PageParts parts;
  appendHtmlText(parts.title, options.title);
  parts.allSticks = appendPageData(parts.data, options, scene, movie, facts);
  return parts;
}

void writePage(Sink& out, const PageParts& parts) {
  for (const std::string_view piece : {page::kBeforeTitle, std::string_view(parts.title), page::kBeforeData,
                                       std::string_view(parts.data), page::kAfterData}) {
    out.text(piece);
  }
}

void writeConverterPage(const ConvertedRun& run, Sink& out) {
  // The converter's own files, read back as quorvel-html reads any: what they
  // would warn about is no news to the converter, which wrote them.
  Diagnostics quiet(nullptr, "quorvel");
  Scene scene;
  // A scene without atom records (an empty coordinate section) still makes
  // a page; a file that cannot be read makes none.
  if (!readSceneFile(run.scenePath, scene, quiet)) {
    if (const std::optional<std::string> reason = unreadReason(run.scenePath, quiet)) {
      throw IoError{IoError::Action::Read, "l0.bs", *reason};
    }
  }
  Movie frames;
  if (!run.moviePath.empty() && !readMovieFile(run.moviePath, scene, quiet, frames)) {
    throw IoError{IoError::Action::Read, "l0.mv",
                  unreadReason(run.moviePath, quiet).value_or(quiet.lastError())};
  }
  // Seen first from the same side, and titled after the structure file, as
  // quorvel-html would show these files.
  Options options;
  options.unit = run.unit;
  const PageFacts facts = factsOf(run, frames);
  writePage(out, pageParts(options, scene, frames, run.title, &facts));
}

}  // namespace quorvel::html
