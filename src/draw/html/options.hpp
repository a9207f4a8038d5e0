#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "formats/length_unit.hpp"
#include "html/scene_files.hpp"

namespace quorvel::html {

struct Options {
  drawing::Request request = drawing::Request::kRun;
  std::string scene = "l0.bs";
  std::string movie;  // empty: none named
  std::string output = "l0.html";
  std::string title;               // --title; before the page is written, the title chosen by pageTitle()
  std::optional<LengthUnit> unit;  // the scene file's length unit; empty: not known
  std::optional<View> view;        // --view; empty: the scene's default view
  int width = 800;                 // the saved picture, CSS pixels
  int height = 600;
};

// The page's name of a unit of lengths, as --unit takes it: "bohr",
// "angstrom" or "pm".
const char* unitName(LengthUnit unit);

// Reads the command line (without the program name). On a mistake, returns
// false with a one-line description in `problem`.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& problem);

// The usage text of --help; quorvel-html.1 says the same at more length.
const char* htmlHelpText();

// The page's title: --title, else the structure's own name where the scene
// carries one (`structureName`), else the scene file's name as given.
std::string pageTitle(const Options& options, std::string_view structureName);

}  // namespace quorvel::html
