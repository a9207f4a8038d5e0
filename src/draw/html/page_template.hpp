#pragma once
#include <string_view>

// The fixed parts of the page, made at build time from src/draw/html/page/ and the
// bundled WebGL library: the page is kBeforeTitle, the title (as HTML text),
// kBeforeData, the data (JSON), kAfterData.
namespace quorvel::html::page {

extern const std::string_view kBeforeTitle;
extern const std::string_view kBeforeData;
extern const std::string_view kAfterData;

}  // namespace quorvel::html::page
