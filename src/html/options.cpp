/*
 * Turns the page writer's command line into Options. parseOptions walks the arguments in order:
 * words not starting with a dash go to a list of at most two files (scene, then movie), help and
 * version end the parse at once, and each other option, with its value, goes to takeValue, which
 * checks and stores it. Sizes and views are checked here, so a bad value stops the run with a
 * one-line problem before any file is read. The help text is handed out through htmlHelpText.
 */
#include "html/options.hpp"

#include <charconv>
#include <string_view>

namespace quorvel::html {

namespace {

// Keep every line within 79 columns so it reads well in any terminal.
constexpr const char* kHelp = R"(usage: quorvel-html [options] [SCENE [MOVIE]]
       quorvel-html -h | --help | --version

Writes a ball-and-stick scene file (default l0.bs) and its movie as one
web page that any current browser opens from disk, with no network and no
server: the scene turns, zooms and pans under the mouse, a click on a ball
shows its species, number and coordinates, two and three clicks a distance
and an angle, and the movie's frames play on a slider. The movie is MOVIE,
or the scene's name with .bs replaced by .mv when that file exists.

Options:
  -o FILE, --output FILE  write the page to FILE (default l0.html);
                          "-" writes to standard output
  --title TEXT    the page's title (default: the scene's file name)
  --view V        the side the scene is first seen from: x, y, z, -x, -y,
                  -z or three numbers such as 1,1,1 (default z: x to the
                  right, y up); up is the z axis, or the y axis when the
                  view lies closest to the z axis
  --size WxH      first size of the picture in pixels (default 800x600)
  -h, --help      print this text
  --version       print the version

Records are read as quorvel-svg reads them (see quorvel-svg --help); bonds
are found by the same rules.

Exit status:
  0  the page was written (warnings may have been given)
  2  a mistake on the command line, or a file that cannot be read or
     written; a one-line diagnostic goes to standard error
)";

// True only when the whole of `text` is a decimal number that fits a long: "", "12a" and "+12" all
// fail.
bool readWhole(std::string_view text, long& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// no whole number; on failure width and height keep their old values.
bool readSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find('x');
  long w = 0;
  long h = 0;
  if (x == std::string_view::npos || !readWhole(text.substr(0, x), w) || !readWhole(text.substr(x + 1), h)) {
    return false;
  }
  constexpr long kSmallest = 16;
  constexpr long kLargest = 8192;  // beyond this browsers refuse the canvas
  if (w < kSmallest || w > kLargest || h < kSmallest || h > kLargest) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Stores one option's value; false with `problem` set when it is unusable.
bool takeValue(const std::string& name, const std::string& value, Options& options, std::string& problem) {
  if (name == "-o" || name == "--output") {
    // "-" passes here; the caller later reads it as standard output.
    if (value.empty()) {
      problem = "option " + name + " needs a file name";
      return false;
    }
    options.output = value;
  } else if (name == "--title") {
    // An empty title is kept, and the program then titles the page with the scene's path.
    options.title = value;
  } else if (name == "--view") {
    if (!parseViewText(value, options.view)) {
      problem = "--view takes x, y, z, -x, -y, -z or three numbers such as 1,1,1, not '" + value + "'";
      return false;
    }
  } else if (!readSize(value, options.width, options.height)) {
    problem = "--size takes WIDTHxHEIGHT in pixels, each from 16 to 8192, not '" + value + "'";
    return false;
  }
  return true;
}

}  // namespace

const char* htmlHelpText() { return kHelp; }

bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& problem) {
  std::vector<std::string> files;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "-", an empty argument and everything after "--" are file names, so a scene named "-x" can
    // be given as "-- -x".
    if (optionsEnd || arg == "-" || arg.empty() || arg[0] != '-') {
      files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    // Returning at once leaves any later arguments, even bad ones, unchecked.
    if (arg == "-h" || arg == "--help") {
      options.request = Options::Request::kHelp;
      return true;
    }
    if (arg == "--version") {
      options.request = Options::Request::kVersion;
      return true;
    }
    // The rest take a value: "--name value", "--name=value" or "-oFILE".
    std::string name = arg;
    std::string value;
    bool hasValue = false;
    // The split is at the first '=', so "--title=a=b" gives the title "a=b"; only -o may be joined
    // to its value without one ("-oout.html").
    if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
      hasValue = true;
    } else if (arg.starts_with("-o") && arg.size() > 2) {
      name = "-o";
      value = arg.substr(2);
      hasValue = true;
    }
    // The name is checked after the split, so "--bogus=1" is reported with the whole argument.
    if (name != "-o" && name != "--output" && name != "--title" && name != "--view" && name != "--size") {
      problem = "unknown option " + arg;
      return false;
    }
    if (!hasValue) {
      if (i + 1 == args.size()) {
        problem = "option " + name + " needs a value";
        return false;
      }
      // The next argument is taken as it stands, even when it starts with '-': "--title -x" titles
      // the page "-x".
      value = args[++i];
    }
    if (!takeValue(name, value, options, problem)) return false;
  }
  if (files.size() > 2) {
    problem = "too many files: " + files[2] + " (at most a scene and a movie)";
    return false;
  }
  // With no file named, options.scene keeps its default.
  if (!files.empty()) options.scene = files[0];
  if (files.size() == 2) options.movie = files[1];
  return true;
}

}  // namespace quorvel::html
