#pragma once
// The page itself: its fixed parts around the title and the data, from the
// files quorvel-html is given or from a run of the converter.
#include <string>
#include <string_view>

#include "formats/converted_run.hpp"
#include "html/options.hpp"
#include "html/scene_files.hpp"
#include "text/sink.hpp"

namespace quorvel::html {

struct PageFacts;

// What the page says of its scene and movie, between its fixed parts.
struct PageParts {
  std::string title;  // HTML text
  std::string data;   // the page data, JSON
  // False when the bond rules join so many pairs that only the first sticks
  // are drawn.
  bool allSticks = true;
};

// The parts of the page of `scene` and `movie`. Sets in `options` the
// scene's default view where none is given and the title pageTitle()
// chooses; with `facts`, the converter's facts go into the data.
PageParts pageParts(Options& options, const Scene& scene, const Movie& movie, std::string_view structureName,
                    const PageFacts* facts = nullptr);

// The page: its fixed parts around `parts`.
void writePage(Sink& out, const PageParts& parts);

// The page of a run of the converter, from its finished scene and movie and
// the facts it knows: quorvel --html. Throws IoError when the finished files
// cannot be read back.
void writeConverterPage(const ConvertedRun& run, Sink& out);

}  // namespace quorvel::html
