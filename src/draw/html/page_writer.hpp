#pragma once
// The page itself: its fixed parts around the title and the data, from the
// files quorvel-html is given or from a run of the converter.
#include <string_view>

#include "formats/converted_run.hpp"
#include "text/sink.hpp"

namespace quorvel::html {

// The page around `title` (HTML text) and `data` (the page data, JSON).
void writePage(Sink& out, std::string_view title, std::string_view data);

// The page of a run of the converter, from its finished scene and movie and
// the facts it knows: quorvel --html. Throws IoError when the finished files
// cannot be read back.
void writeConverterPage(const ConvertedRun& run, Sink& out);

}  // namespace quorvel::html
