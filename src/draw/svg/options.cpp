/*
 * Defines quorvel-svg's command line. One table of rows pairs each option with the lambda that
 * reads it into Options and with its help line, so parsing and --help come from the same rows.
 * parseOptions gives the table to drawing::readArguments, which fills a Reading and collects the
 * remaining file names. A help or version request ends the checks there. Otherwise --frame with
 * --animate is refused, and the leftover names become the scene and movie.
 */
#include "svg/options.hpp"

#include <string>

#include "cli/command_line.hpp"
#include "formats/record_fields.hpp"
#include "text/terminal_text.hpp"
#include "text/whole_number.hpp"

namespace quorvel::svg {

namespace {

// The help text around the options; the option lines come from kOptions.
// Keep every line within 79 columns so it reads well in any terminal.
constexpr const char* kHelpHead = R"(usage: quorvel-svg [options] [SCENE [MOVIE]]
       quorvel-svg -h | --help | --version

Draws a ball-and-stick scene file (default l0.bs) as an SVG picture that any
browser shows: every atom a shaded ball of its species' radius and colour,
every bond a stick, line records as thin lines, seen from one side without
perspective, nearer things covering farther ones. With --frame or --animate
the atoms take their positions from the movie file MOVIE (default: the
scene's name with .bs replaced by .mv, when that file exists).

Options:
)";

// helpText puts this after the option lines that come from kOptions.
constexpr const char* kHelpTail = R"(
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

// Pictures up to this many pixels wide and high.
constexpr long kLargestSize = 20000;

// What the options read so far hold.
struct Reading {
  // A reference, so each option's lambda writes straight into the caller's Options.
  Options& options;
  // Needed because 0 is both the default frame and a valid value: the frame number alone cannot
  // tell "--frame 0" from no --frame.
  bool frameGiven = false;
};

using OptionRow = drawing::OptionRow<Reading>;

// Each row gives the short name (nullptr when there is none), the long name, whether a value
// follows, the reader and the help line; the fifth field is true only for --help and --version.
constexpr OptionRow kOptions[] = {
    {"-o", "--output", true,
     [](Reading& reading, const std::string& name, const std::string& value, std::string& problem) {
       // Per the help line, "-" stands for standard output rather than a file name.
       return drawing::readOutputName(name, value, reading.options.output, problem);
     },
     false,
     "  -o FILE, --output FILE  write the picture to FILE (default l0.svg);\n"
     "                          \"-\" writes to standard output\n"},
    {nullptr, "--frame", true,
     [](Reading& reading, const std::string&, const std::string& value, std::string& problem) {
       long& frame = reading.options.frame;
       // Set before the value is checked, but a bad value fails the whole parse anyway.
       reading.frameGiven = true;
       // Negative numbers and values readInteger cannot read both get this one message.
       return drawing::readable(readInteger(value, frame) && frame >= 0,
                                "--frame takes a frame number from 0 up", value, quoteName, problem);
     },
     false,
     "  --frame N       draw movie frame N (1 is the first; 0, the default, is the\n"
     "                  scene as written)\n"},
    {nullptr, "--animate", false,
     [](Reading& reading, const std::string&, const std::string&, std::string&) {
       // Takes no value; giving it twice sets the same flag.
       reading.options.animate = true;
       return true;
     },
     false,
     "  --animate       draw every movie frame, one after the other, as a looping\n"
     "                  animation\n"},
    {nullptr, "--fps", true,
     [](Reading& reading, const std::string&, const std::string& value, std::string& problem) {
       // From one frame in 100 s to a thousand a second: beyond, a viewer
       // shows a still picture or nothing sensible.
       float& fps = reading.options.fps;
       // Both bounds are inclusive: "0.01" and "1000" pass, "0.005" and "1001" do not.
       return drawing::readable(readNumber(value, fps) && fps >= 0.01f && fps <= 1000.0f,
                                "--fps takes a number from 0.01 to 1000", value, quoteName, problem);
     },
     false,
     "  --fps F         frames per second of the animation, 0.01 to 1000\n"
     "                  (default 10)\n"},
    {nullptr, "--view", true,
     [](Reading& reading, const std::string&, const std::string& value, std::string& problem) {
       // When --view is never given, `view` stays empty and the scene's default view is used.
       return drawing::readViewOption(value, reading.options.view, quoteName, problem);
     },
     false,
     "  --view V        the side the scene is seen from: x, y, z, -x, -y, -z or\n"
     "                  three numbers such as 1,1,1; the picture's up is the z\n"
     "                  axis, or the y axis when the view lies closest to the z\n"
     "                  axis (default: the widest side, the largest spread of\n"
     "                  the atoms, or of a cell box, across the picture)\n"},
    {nullptr, "--size", true,
     [](Reading& reading, const std::string&, const std::string& value, std::string& problem) {
       // readSize writes both width and height; kLargestSize is the upper bound the message's
       // 20000 states.
       return drawing::readable(
           drawing::readSize(value, kLargestSize, reading.options.width, reading.options.height),
           "--size takes WIDTHxHEIGHT in pixels, each from 16 to 20000", value, quoteName, problem);
     },
     false, "  --size WxH      picture size in pixels (default 800x600)\n"},
    {"-h", "--help", false,
     [](Reading& reading, const std::string&, const std::string&, std::string&) {
       // A request stops parseOptions right after the arguments are read, so files and the
       // frame/animate clash are not checked.
       reading.options.request = drawing::Request::kHelp;
       return true;
     },
     true, "  -h, --help      print this text\n"},
    {nullptr, "--version", false,
     [](Reading& reading, const std::string&, const std::string&, std::string&) {
       reading.options.request = drawing::Request::kVersion;
       return true;
     },
     true, "  --version       print the version\n"},
};

}  // namespace

// Built once, on the first call; the returned pointer stays valid for the rest of the program.
const char* svgHelpText() {
  static const std::string text = drawing::helpText(kHelpHead, kOptions, kHelpTail);
  return text.c_str();
}

bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& problem) {
  std::vector<std::string> files;
  Reading reading{options};
  if (!drawing::readArguments(args, kOptions, reading, files, problem)) return false;
  // Help and version skip the checks below, so "--help --frame 1 --animate" still prints help.
  if (options.request != drawing::Request::kRun) return true;
  // Checked after every argument is read, so the order of the two options makes no difference.
  if (reading.frameGiven && options.animate) {
    problem = "--frame and --animate cannot be used together";
    return false;
  }
  // The names left over after the options become the scene and the optional movie.
  return drawing::takeSceneAndMovie(files, options.scene, options.movie, problem);
}

}  // namespace quorvel::svg
