/*
 * Holds the help text and turns the command line into options and operands, with the messages that
 * refuse an unknown option or surplus operands. The driver calls sortArguments first. It then
 * refuses an unknown option, refuses --html without a page writer, answers an information request,
 * and only then checks the operands with surplusOperandsMessage.
 */
#include "driver/usage.hpp"

namespace quorvel {

namespace {

// The one copy of the usage text; quorvel.1 says the same at more length.
// Keep every line within 79 columns so it reads well in any terminal.
constexpr const char* kHelp = R"(usage: quorvel [--xyz] [--html] [--] [structure-file [f|b]]
       quorvel -h | --help | --version

Turns the text output of an atomistic electronic-structure calculation into
input for a ball-and-stick molecular viewer. Reads the structure file and, if
present, ATOMR from the current directory; writes the scene file l0.bs, the
movie file l0.mv when the structure file holds optimisation steps or
vibration modes, and a running report on standard output.

Options:
  --xyz           also write l0.xyz: the structure's own atoms in extended
                  XYZ (angstrom), the structure as read, then every
                  optimisation step with its energy and cell, and with
                  vibration modes one frame with a vector column per mode;
                  ASE, OVITO and VESTA read it
  --html          also write l0.html: the page quorvel-html writes, with the
                  unit, the cell, the energies and the frequencies as
                  numbers; open it in any browser

Arguments:
  structure-file  the file to convert (default INCOOR); a path is allowed
  f | b           drawing mode, only its first character counts; with a cell,
                  "f" turns a requested $allbonds into $allface and "b" turns
                  a requested $allface into $allbonds
  --              ends the options, for a structure file whose name begins
                  with "-" (quorvel -- -x); any other argument beginning
                  with "-" that is not an option is refused (exit status 2)
One structure file per run: more than two arguments, or a second one that
names a file rather than a drawing mode, are refused (exit status 2); the
README's "Batch conversion" converts many.

Structure file: a header with keyword lines, then "$coordinates" and one
atom per line: element symbol in columns 1-2, x, y, z in bohr in columns
11-30, 31-50, 51-70 (blanks inside a field are ignored). The next line
beginning with "$" (e.g. "$end") ends the atoms. Solvation-surface data,
optimisation steps and vibration modes later in the file are found on their
own.

Keywords (header lines before "$coordinates", matched from column 1,
letter case counting; later lines override earlier ones; an unknown "$"
word, an indented keyword and one after the atoms are ignored with a
warning, the calculation's own $title and $end lines without one):
  $cell vector    the next three lines hold the cell vectors in bohr, in the
                  columns of an atom line; the structure is then periodic;
                  atoms written as read get the box, along each cell vector,
                  from -0.5 to 0.5 or from 0 to 1, whichever holds more
  $allbonds       add image atoms for bonds that cross a cell face
  $allface        repeat atoms on a face, edge or corner of the cell (within
                  0.01 of it in fractional coordinates, upper or lower) on
                  the opposite faces, edges and corners
  $onlycell       cancel an earlier $allbonds
  $slab           treat the structure as a slab: cut the cell box to the atom
                  layer (a vacuum gap of 15 bohr or more along z, anywhere
                  along the third cell vector, is found without it; a layer
                  cut by the cell boundary is written whole above the gap);
                  only blanks may follow the keyword; a slab is completed as
                  with $allbonds (unless $allface is given)
  $allstrain      let every new cell in the file start a lattice step
  $allsteps       write a movie frame for every optimisation step
  $dolines        draw the cell box as lines instead of corner balls and sticks
  $doangs         write every length in angstrom: atoms, images, cell box,
                  surface, radii and bonds of l0.bs, and the l0.mv frames
  $dopm           the same in picometre (wins over $doangs)
  $unwrap         fold every atom into the cell, but its third fractional
                  coordinate into -0.01 to 0.99 instead of -0.5 to 0.5; meant
                  for layers (in a bulk cell atoms then lie outside the box
                  centred on the origin)
  $vibampli A N   vibration amplitude factor A (default 1.0) and N movie
                  frames per mode, one sine period (default 3, at most 50)
  $cosmox V       show only solvation-surface points with x > V bohr
  $cosmoX V       ... with x < V; $cosmoy, $cosmoY, $cosmoz and $cosmoZ do
                  the same for y and z
  lat_opt         (also " lat_opt") handle lattice-optimisation steps and
                  report the change of the cell parameters at the end

ATOMR (optional): one element per line, symbol in columns 1-2, then the
radius in bohr and optionally the colour as red, green, blue from 0 to 1,
e.g. "Fe 2.2 0.64 0.60 0.92". Two atoms are bonded up to the sum of their
radii. The element lines in the report have this format.

Outputs are written under temporary names and renamed into place when the
run ends, so each is whole and all come from one run; a link at l0.bs,
l0.mv, l0.xyz or l0.html is replaced, never followed. A report reader that
leaves early (quorvel | head -1) costs the report only. Exit status (l0.bs,
and l0.mv when written, are replaced, complete, exactly when it is 0):
  0  the conversion is complete, warnings in the report included; an old
     l0.mv is removed when the run wrote none, and l0.partial.* of an
     earlier failed run are removed
  1  the run stopped: a missing structure file, an "Error" stop or a
     "STOP ..." line, or a structure file that ends before any atom;
     l0.bs and l0.mv are not touched, what was read is written as
     l0.partial.bs (and l0.partial.mv, l0.partial.xyz, l0.partial.html),
     and one line on standard error says why and what was written
  2  a file cannot be opened, read or written, a number cannot be read
     where the file must hold one, or the input is refused or changed
     while read; a diagnostic goes to standard error, and l0.bs and l0.mv
     are not touched (nor by SIGINT, SIGTERM or SIGHUP), except that a
     report that cannot be written still lets the finished pair in place

More in the manual page (man quorvel): limits, examples, reporting problems.
)";

}  // namespace

// The match is exact, so "-help" or "--Help" count as unknown options.
bool isInformationRequest(std::string_view arg) {
  return arg == "-h" || arg == "--help" || arg == "--version";
}

// The arguments are walked once, in order. Operands keep their order, and only the first
// information request and the first unknown option are kept. Example: "--xyz -q -h in.out" gives
// xyz true, unknownOption "-q", information "-h" and the operand "in.out"; the driver then refuses
// "-q" with status 2 before looking at "-h".
CommandArguments sortArguments(const std::vector<std::string>& args) {
  CommandArguments sorted;
  // Once set, this stays set for the rest of the arguments.
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    // An empty argument counts as an operand. After "--" every argument is one, so "quorvel -- -x"
    // names the file "-x", and even "--xyz" or a second "--" become operands. A lone "-" is not an
    // operand: it falls through to the unknown-option branch.
    if (optionsEnded || arg.empty() || arg[0] != '-') {
      sorted.operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--xyz") {
      // Repeating --xyz or --html has no further effect.
      sorted.xyz = true;
    } else if (arg == "--html") {
      sorted.html = true;
    } else if (isInformationRequest(arg)) {
      // With "--version -h" the version is printed, since the later request is ignored.
      if (sorted.information.empty()) sorted.information = arg;
    } else if (sorted.unknownOption.empty()) {
      // Later unknown options are dropped, so the message names only the first one.
      sorted.unknownOption = arg;
    }
  }
  return sorted;
}

// The usage line is fixed text, and kUntouched is appended because nothing has been opened at this
// point.
std::string unknownOptionMessage(std::string_view option) {
  return "quorvel: unknown option \"" + std::string(option) +
         "\"; usage: quorvel [--] [structure-file [f|b]] (quorvel --help tells more); " + kUntouched;
}

// The caller supplies the existence test; the driver passes its own stat-based fileExists.
std::string surplusOperandsMessage(const std::vector<std::string>& operands,
                                   bool (*fileExists)(const std::string&)) {
  static constexpr const char* kOnePerRun =
      "quorvel converts one structure file per run (the README's \"Batch conversion\" converts many)";
  std::string refused;
  // The count is checked first, so three or more operands are refused whatever they are. Example:
  // "a b c" gives "quorvel: 3 arguments given, at most 2: " followed by the one-per-run sentence.
  if (operands.size() > 2) {
    refused = "quorvel: " + std::to_string(operands.size()) + " arguments given, at most 2: ";
  } else if (operands.size() == 2 && operands[1] != "f" && operands[1] != "b" && !operands[1].empty() &&
             fileExists(operands[1])) {
    // The documented drawing modes stay modes even where a file has that name.
    refused = "quorvel: the second argument \"" + operands[1] + "\" is a file, not a drawing mode: ";
  } else {
    // An empty result means the operands are accepted. This includes a second operand that is
    // empty, "f", "b", or any other text that names no existing file, such as "fb", whose first
    // character the driver then takes as the drawing mode.
    return {};
  }
  // Both refusals end with the same sentence and with kUntouched.
  return refused + kOnePerRun + "; " + kUntouched;
}

// Anything other than --version, that is "-h" or "--help", prints the help text. The fputs results
// are not checked here; the driver flushes `out` afterwards and returns 2 if the flush fails.
void printInformation(std::string_view arg, std::FILE* out) {
  if (arg == "--version") {
    // QUORVEL_VERSION must expand to a string literal, because it is joined to the text around it
    // at compile time.
    std::fputs("quorvel " QUORVEL_VERSION "\n", out);
    return;
  }
  std::fputs(kHelp, out);
}

}  // namespace quorvel
