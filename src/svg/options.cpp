/*
 * Parses the drawer's command-line arguments into Options and supplies its help text. parseOptions
 * walks the arguments once: a lone "-", an empty argument, anything not starting with '-' and
 * everything after "--" is collected as a file name; help and version return at once; value
 * options accept "--name value", "--name=value" or "-oFILE". Checks that span arguments, such as
 * --frame with --animate and at most two files, run after the walk. The first file becomes the
 * scene, the second the movie. On false, problem holds a one-line message.
 */
#include "svg/options.hpp"

#include <charconv>
#include <string_view>

#include "text/diagnostics.hpp"
#include "formats/record_fields.hpp"

namespace quorvel::svg {

namespace {

// Keep every line within 79 columns so it reads well in any terminal.
constexpr const char* kHelp = R"(usage: quorvel-svg [options] [SCENE [MOVIE]]
       quorvel-svg -h | --help | --version

Draws a ball-and-stick scene file (default l0.bs) as an SVG picture that any
browser shows: every atom a shaded ball of its species' radius and colour,
every bond a stick, line records as thin lines, seen from one side without
perspective, nearer things covering farther ones. With --frame or --animate
the atoms take their positions from the movie file MOVIE (default: the
scene's name with .bs replaced by .mv, when that file exists).

Options:
  -o FILE, --output FILE  write the picture to FILE (default l0.svg);
                          "-" writes to standard output
  --frame N       draw movie frame N (1 is the first; 0, the default, is the
                  scene as written)
  --animate       draw every movie frame, one after the other, as a looping
                  animation
  --fps F         frames per second of the animation, 0.01 to 1000
                  (default 10)
  --view V        the side the scene is seen from: x, y, z, -x, -y, -z or
                  three numbers such as 1,1,1 (default z: x to the right, y
                  up); the picture's up is the z axis, or the y axis when
                  the view lies closest to the z axis
  --size WxH      picture size in pixels (default 800x600)
  -h, --help      print this text
  --version       print the version

Records read (fields separated by blanks):
  atom NAME x y z ...             an atom of species NAME
  spec NAME radius r g b          radius and colour (0 to 1) of a species;
                                  one grey value may stand for r g b
  bonds NAME1 NAME2 min max radius r g b
                                  a stick between atoms of the two species
                                  whose distance lies within [min, max]
  line x1 y1 z1 x2 y2 z2          a thin line
  inc ...                         the closing record; a scene without one
                                  is drawn with a warning (it may be cut
                                  short or still being written)
Empty lines are ignored; other records, records with an unreadable number
and atoms of a species without a spec record are skipped with a warning.
A movie is a series of lines beginning "frame", each followed by x, y, z
of the scene's atoms in scene order. Of a line longer than 1 MiB only the
head is read; a file with a NUL byte is no text file and is refused.

Exit status:
  0  the picture was written (warnings may have been given)
  2  a mistake on the command line, a file that cannot be read or
     written, a scene without atom records (such as a structure file: run
     quorvel on it first), a scene with no atom to draw, or no memory left;
     a one-line diagnostic goes to standard error
)";

// Succeeds only when from_chars consumes the whole text and the value fits a long, so "12x", an
// empty text, a leading blank or a '+' all fail.
bool readWhole(std::string_view text, long& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// not a whole number. Both sides are checked against 16..20000 as long before narrowing to int.
bool readSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find('x');
  long w = 0;
  long h = 0;
  if (x == std::string_view::npos || !readWhole(text.substr(0, x), w) || !readWhole(text.substr(x + 1), h)) {
    return false;
  }
  constexpr long kSmallest = 16;
  constexpr long kLargest = 20000;
  if (w < kSmallest || w > kLargest || h < kSmallest || h > kLargest) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

const char* svgHelpText() { return kHelp; }

bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& problem) {
  std::vector<std::string> files;
  bool frameGiven = false;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    if (optionsEnd || arg == "-" || arg.empty() || arg[0] != '-') {
      files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    // Help and version end parsing at once, so later arguments go unchecked: "-h --bogus" still
    // succeeds.
    if (arg == "-h" || arg == "--help") {
      options.request = Options::Request::kHelp;
      return true;
    }
    if (arg == "--version") {
      options.request = Options::Request::kVersion;
      return true;
    }
    if (arg == "--animate") {
      options.animate = true;
      continue;
    }
    // The rest take a value: "--name value", "--name=value" or "-oFILE".
    std::string name = arg;
    std::string value;
    bool hasValue = false;
    // Only options starting with "--" split at '='; "-o=x" falls to the next branch and names a
    // file "=x".
    if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
      hasValue = true;
    } else if (arg.starts_with("-o") && arg.size() > 2) {
      name = "-o";
      value = arg.substr(2);
      hasValue = true;
    }
    // Tested after splitting, so "--bogus=1" is reported with its whole argument.
    if (name != "-o" && name != "--output" && name != "--frame" && name != "--fps" && name != "--view" &&
        name != "--size") {
      problem = "unknown option " + arg;
      return false;
    }
    // The next argument is taken as the value even when it starts with '-': "-o --frame" writes to
    // a file named "--frame".
    if (!hasValue) {
      if (i + 1 == args.size()) {
        problem = "option " + name + " needs a value";
        return false;
      }
      value = args[++i];
    }
    if (name == "-o" || name == "--output") {
      if (value.empty()) {
        problem = "option " + name + " needs a file name";
        return false;
      }
      options.output = value;
    } else if (name == "--frame") {
      // Frame 0 stands for the scene as written, so only negative numbers are refused.
      if (!readWhole(value, options.frame) || options.frame < 0) {
        problem = "--frame takes a frame number from 0 up, not " + quoteName(value);
        return false;
      }
      frameGiven = true;
    } else if (name == "--fps") {
      // From one frame in 100 s to a thousand a second: beyond, a viewer
      // shows a still picture or nothing sensible.
      if (!readNumber(value, options.fps) || !(options.fps >= 0.01f) || options.fps > 1000.0f) {
        problem = "--fps takes a number from 0.01 to 1000, not " + quoteName(value);
        return false;
      }
    } else if (name == "--view") {
      if (!parseView(value, options.view)) {
        problem = "--view takes x, y, z, -x, -y, -z or three numbers such as 1,1,1, not " + quoteName(value);
        return false;
      }
    } else if (!readSize(value, options.width, options.height)) {
      problem = "--size takes WIDTHxHEIGHT in pixels, each from 16 to 20000, not " + quoteName(value);
      return false;
    }
  }
  // Checked after the walk, so the two options clash in either order.
  if (frameGiven && options.animate) {
    problem = "--frame and --animate cannot be used together";
    return false;
  }
  // With three files the third is named in the message.
  if (files.size() > 2) {
    problem = "too many files: " + files[2] + " (at most a scene and a movie)";
    return false;
  }
  // Without files the scene and movie keep the defaults already in options.
  if (!files.empty()) options.scene = files[0];
  if (files.size() == 2) options.movie = files[1];
  return true;
}

}  // namespace quorvel::svg
