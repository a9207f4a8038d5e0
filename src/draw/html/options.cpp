/*
 * Holds the command-line table of quorvel-html and the functions built on it. Each row of kOptions
 * gives an option's short and long name, whether it takes a value, a lambda that stores the value
 * in Options or returns false with `problem` set, a flag that is true only for --help and
 * --version, and the option's help lines. parseOptions passes the arguments and this table to
 * drawing::readArguments, then, for an ordinary run, takes the scene and movie from the remaining
 * file names. htmlHelpText joins the head, the option lines and the tail.
 */
#include "html/options.hpp"

#include <string>
#include <string_view>

#include "cli/command_line.hpp"

namespace quorvel::html {

namespace {

// The help text around the options; the option lines come from kOptions.
// Keep every line within 79 columns so it reads well in any terminal.
constexpr const char* kHelpHead = R"(usage: quorvel-html [options] [SCENE [MOVIE]]
       quorvel-html -h | --help | --version

Writes a ball-and-stick scene file (default l0.bs) and its movie as one
web page that any current browser opens from disk, with no network and no
server: the picture fills the window and turns, zooms and pans under the
mouse, a click on a ball shows its species, number and coordinates, two,
three and four clicks a distance, an angle and a dihedral, and the movie's
frames play on a slider. The movie is MOVIE, or the scene's name with .bs
replaced by .mv when that file exists.

Options:
)";

constexpr const char* kHelpTail = R"(
Records are read as quorvel-svg reads them (see quorvel-svg --help); bonds
are found by the same rules.

Exit status:
  0  the page was written (warnings may have been given)
  2  a mistake on the command line, or a file that cannot be read or
     written; a one-line diagnostic goes to standard error
)";

// Beyond this browsers refuse the canvas.
constexpr long kLargestSize = 8192;

// A refused value in a message, between single quotes as it was given.
std::string quoted(std::string_view value) { return "'" + std::string(value) + "'"; }

using OptionRow = drawing::OptionRow<Options>;

constexpr OptionRow kOptions[] = {
    {"-o", "--output", true,
     [](Options& options, const std::string& name, const std::string& value, std::string& problem) {
       return drawing::readOutputName(name, value, options.output, problem);
     },
     false,
     "  -o FILE, --output FILE  write the page to FILE (default l0.html);\n"
     "                          \"-\" writes to standard output\n"},
    {nullptr, "--title", true,
     [](Options& options, const std::string&, const std::string& value, std::string&) {
       // Any text is taken, even empty; an empty title leaves pageTitle to choose the structure's
       // name or the scene's.
       options.title = value;
       return true;
     },
     false,
     "  --title TEXT    the page's title, which also names its PNG pictures\n"
     "                  (default: the scene's file name)\n"},
    {nullptr, "--view", true,
     [](Options& options, const std::string&, const std::string& value, std::string& problem) {
       return drawing::readViewOption(value, options.view, quoted, problem);
     },
     false,
     "  --view V        the side the scene is first seen from: x, y, z, -x, -y,\n"
     "                  -z or three numbers such as 1,1,1; up is the z axis, or\n"
     "                  the y axis when the view lies closest to the z axis\n"
     "                  (default: the widest side, as quorvel-svg chooses it)\n"},
    {nullptr, "--unit", true,
     [](Options& options, const std::string&, const std::string& value, std::string& problem) {
       // Reset first, so a bad --unit given after a good one is refused instead of keeping the
       // earlier unit.
       options.unit.reset();
       // Compares with unitName, so the accepted spellings are exactly the names the page shows:
       // bohr, angstrom and pm.
       for (const LengthUnit unit : {LengthUnit::Bohr, LengthUnit::Angstrom, LengthUnit::Picometre}) {
         if (value == unitName(unit)) options.unit = unit;
       }
       // With no match the unit stays empty, and the message lists the three choices after the
       // quoted value.
       return drawing::readable(options.unit.has_value(), "--unit takes bohr, angstrom or pm", value, quoted,
                                problem);
     },
     false,
     "  --unit U        the scene file's length unit, bohr, angstrom or pm, for\n"
     "                  the measured values (default: not known; values are\n"
     "                  given in the file's length unit)\n"},
    {nullptr, "--size", true,
     [](Options& options, const std::string&, const std::string& value, std::string& problem) {
       // The limit is kLargestSize: "1024x768" is taken, while "8193x600" is refused with this
       // message.
       return drawing::readable(drawing::readSize(value, kLargestSize, options.width, options.height),
                                "--size takes WIDTHxHEIGHT in pixels, each from 16 to 8192", value, quoted,
                                problem);
     },
     false,
     "  --size WxH      size of the saved pictures in pixels (default 800x600);\n"
     "                  the picture on the page fills the window\n"},
    {"-h", "--help", false,
     [](Options& options, const std::string&, const std::string&, std::string&) {
       // Only the request is recorded; parseOptions then skips the file names, so help is given
       // whatever files follow.
       options.request = drawing::Request::kHelp;
       return true;
     },
     true, "  -h, --help      print this text\n"},
    {nullptr, "--version", false,
     [](Options& options, const std::string&, const std::string&, std::string&) {
       options.request = drawing::Request::kVersion;
       return true;
     },
     true, "  --version       print the version\n"},
};

}  // namespace

// Bohr falls through to the return after the switch, so every path returns a name.
const char* unitName(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Angstrom:
      return "angstrom";
    case LengthUnit::Picometre:
      return "pm";
    case LengthUnit::Bohr:
      break;
  }
  return "bohr";
}

const char* htmlHelpText() {
  // Built on the first call and kept in a function-local static, so the returned pointer stays
  // valid for the rest of the program.
  static const std::string text = drawing::helpText(kHelpHead, kOptions, kHelpTail);
  return text.c_str();
}

std::string pageTitle(const Options& options, std::string_view structureName) {
  if (!options.title.empty()) return options.title;
  if (!structureName.empty()) return std::string(structureName);
  // With no --title and no structure name, the scene "run/l0.bs" gives the title "run/l0.bs", path
  // included.
  return options.scene;
}

bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& problem) {
  // The arguments that are not options; the usage allows a scene and then a movie.
  std::vector<std::string> files;
  if (!drawing::readArguments(args, kOptions, options, files, problem)) return false;
  if (options.request != drawing::Request::kRun) return true;
  return drawing::takeSceneAndMovie(files, options.scene, options.movie, problem);
}

}  // namespace quorvel::html
