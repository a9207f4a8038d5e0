#pragma once
#include <string>

#include "html/options.hpp"
#include "html/scene_files.hpp"

namespace quorvel::html {

struct PageFacts;

// Appends the page's data, a JSON object: the title, the first view (set
// in `options`) and size, the species and bond rules, the atoms' species, kinds and positions,
// the line records, the sticks of the scene and of every frame, and the
// frames' positions and header lines. Arrays of numbers go as base64 of
// 32-bit values. With `facts` (a page the converter writes), the
// converter's facts are added (html/page_facts.hpp). Returns
// false when the bond rules join so many pairs that only the first sticks
// were kept.
bool appendPageData(std::string& out, const Options& options, const Scene& scene, const Movie& movie,
                    const PageFacts* facts = nullptr);

}  // namespace quorvel::html
