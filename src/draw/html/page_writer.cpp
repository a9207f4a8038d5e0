#include "html/page_writer.hpp"

#include <cerrno>
#include <cstring>
#include <string>

#include "html/options.hpp"
#include "html/page_data.hpp"
#include "html/page_facts.hpp"
#include "html/page_template.hpp"
#include "html/page_text.hpp"
#include "html/scene_files.hpp"
#include "text/stops.hpp"

namespace quorvel::html {

void writePage(Sink& out, std::string_view title, std::string_view data) {
  for (const std::string_view piece :
       {page::kBeforeTitle, title, page::kBeforeData, data, page::kAfterData}) {
    out.text(piece);
  }
}

void writeConverterPage(const ConvertedRun& run, Sink& out) {
  // The converter's own files, read back as quorvel-html reads any: what they
  // would warn about is no news to the converter, which wrote them.
  Diagnostics quiet(nullptr, "quorvel");
  Scene scene;
  // A scene without atoms (an empty coordinate section) still makes a page.
  readSceneFile(run.scenePath, scene, quiet);
  Movie frames;
  if (!run.moviePath.empty() && !readMovieFile(run.moviePath, scene, quiet, frames)) {
    throw IoError{IoError::Action::Read, "l0.mv", std::strerror(errno != 0 ? errno : EIO)};
  }
  Options options;
  options.title = run.title;
  options.unit = unitName(run.unit);
  // The same first side as quorvel-html shows for these files.
  options.view = defaultSceneView(scene);
  const PageFacts facts = factsOf(run, frames);
  std::string title;
  appendHtmlText(title, options.title);
  std::string data;
  appendPageData(data, options, scene, frames, &facts);
  writePage(out, title, data);
}

}  // namespace quorvel::html
