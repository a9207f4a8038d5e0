#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.hpp"
#include "geometry/view.hpp"

namespace quorvel::svg {

struct Options {
  drawing::Request request = drawing::Request::kRun;
  std::string scene = "l0.bs";
  std::string movie;  // empty: none named
  std::string output = "l0.svg";
  long frame = 0;  // 0: the scene as written
  bool animate = false;
  float fps = 10.0f;
  std::optional<View> view;  // --view; empty: the scene's default view
  int width = 800;
  int height = 600;
};

// Reads the command line (without the program name). On a mistake, returns
// false with a one-line description in `problem`.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& problem);

// The usage text of --help; quorvel-svg.1 says the same at more length.
const char* svgHelpText();

}  // namespace quorvel::svg
