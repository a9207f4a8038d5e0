/*
 * Runs quorvel-svg through SvgFolder::run with a small scene, and often a movie, written into a
 * test folder. It then checks the exit status, the exact text on standard output and error, and
 * which picture files exist afterwards. Without file arguments a run reads l0.bs and writes
 * l0.svg, and "-o -" sends the picture to standard output instead. Drawing checks compare exact
 * element text, so each expected coordinate follows from the fitted scale: the 800 by 600 canvas,
 * less a 24-pixel margin on each side, divided by the extent. Refused runs end with status 2 and
 * an error line.
 */
#include "svg/program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "svg/options.hpp"
#include "svg_folder.hpp"

namespace quorvel::svg {
namespace {

using testing::SvgFolder;
using testing::SvgRun;

// Two atoms two units apart along x, a stick between them, and a line.
constexpr const char* kScene =
    " atom      A         -1.000     0.000     1.000\n"
    " atom      B          1.000     0.000     0.000\n"
    "  line     0.0000    0.0000    0.0000    0.0000    0.5000    0.0000\n"
    "\n"
    " spec      A          1.000     1.000     0.000     0.000\n"
    " spec      B          1.000     0.000     0.000     1.000\n"
    "\n"
    " bonds     A     B      0.000     2.500     0.250     1.000\n"
    "inc      1.000\n";

// Collects, in document order, every tag that opens an element called `name`, self-closing ones
// included. The pattern needs a space or ">" right after the name, so asking for "line" skips a
// "<linearGradient" tag and asking for "g" matches no longer name that begins with g.
std::vector<std::string> elements(const std::string& svg, const std::string& name) {
  std::vector<std::string> found;
  // The name goes into the pattern unescaped, so it must be plain letters, as each caller here
  // passes.
  const std::regex element("<" + name + "(?: [^>]*)?>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), element), end; it != end; ++it)
    found.push_back(it->str());
  return found;
}

TEST(Program, OptionMistakesGiveStatusTwoAndOneLine) {
  SvgFolder folder;
  folder.write("l0.bs", kScene);
  const std::vector<std::vector<std::string>> kMistakes = {
      {"--frame"},         {"--frame", "x"},
      {"--frame", "-1"},   {"--frame=1.5"},
      {"--fps", "0"},      {"--fps", "nan"},
      {"--fps=2000"},      {"--fps", "0.0099"},
      {"--fps=1e-38"},     {"--fps", "1000.1"},
      {"--fps", "-10"},    {"--view", "1"},
      {"--view", "0,0,0"}, {"--size", "10x10"},
      {"--size", "800"},   {"--size=8x600x"},
      {"--bogus"},         {"-x"},
      {"a", "b", "c"},     {"--frame", "1", "--animate"},
      {"-o", ""},          {"--output="},
  };
  for (const auto& args : kMistakes) {
    const SvgRun run = SvgFolder::run(args);
    // Names the case by its first one or two arguments in failure messages.
    const std::string shown = args.front() + (args.size() > 1 ? " " + args[1] : "");
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_TRUE(std::regex_match(run.err, std::regex("quorvel-svg: [^\n]+ \\(see quorvel-svg --help\\)\n")))
        << shown << ": " << run.err;
    // l0.bs is present, so a run that ignored the mistake could have drawn l0.svg.
    EXPECT_FALSE(folder.exists("l0.svg")) << shown;
  }
}

TEST(Program, HelpAndVersion) {
  for (const char* arg : {"-h", "--help"}) {
    // Help wins wherever it stands: neither the --frame before it nor the unknown --bogus after it
    // changes the status or the text, and the help goes to standard output.
    const SvgRun run = SvgFolder::run({"--frame", "2", arg, "--bogus"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, svgHelpText());
    EXPECT_EQ(run.err, "");
  }
  std::istringstream lines(svgHelpText());
  // Each line of the help text must fit in 79 columns.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  const SvgRun version = SvgFolder::run({"--version"});
  // QUORVEL_VERSION is a string literal joined at compile time to the expected text.
  EXPECT_EQ(version.out, "quorvel-svg " QUORVEL_VERSION "\n");
}

// Every option of the help text is explained in the manual page, which names the version.
TEST(Program, ManPageMirrorsTheHelpText) {
  // The page is read from the source tree named by QUORVEL_SOURCE_DIR.
  std::ifstream in(QUORVEL_SOURCE_DIR "/quorvel-svg.1");
  ASSERT_TRUE(in) << "cannot read quorvel-svg.1";
  std::stringstream page;
  page << in.rdbuf();
  // The page writes hyphens as \-; turning them back into plain hyphens lets option names be found
  // as the help text spells them.
  const std::string man = std::regex_replace(page.str(), std::regex(R"(\\-)"), "-");
  const std::string help = svgHelpText();
  // An option is one or two hyphens and a lowercase word, standing at the start or after a blank
  // or comma. "-o, --output" would yield both names, while a hyphen inside a word yields none.
  const std::regex option(R"((?:^|[\s,])(--?[a-z][a-z-]*))");
  int options = 0;
  for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it, ++options) {
    EXPECT_NE(man.find(it->str(1)), std::string::npos) << "quorvel-svg.1 lacks " << it->str(1);
  }
  // Requiring at least ten names keeps the check from passing on a pattern that matches nothing.
  EXPECT_GE(options, 10);
  EXPECT_NE(man.find("\"quorvel " QUORVEL_VERSION "\""), std::string::npos);
  for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS", ".SH EXIT STATUS",
                              ".SH EXAMPLES", ".SH SEE ALSO"}) {
    EXPECT_NE(man.find(section), std::string::npos) << "quorvel-svg.1 lacks " << section;
  }
}

// The extent is x from -2 to 2 and y from -1 to 1 (the atoms' radius is 1):
// 188 pixels a unit fills the 800-pixel width inside its 24-pixel margin.
TEST(Program, DrawsFarToNearAtTheFittedPlaceFromTheChosenSide) {
  SvgFolder folder;
  folder.write("l0.bs", kScene);
  const SvgRun front = SvgFolder::run({"--view", "z"});
  ASSERT_EQ(front.status, 0) << front.err;
  EXPECT_EQ(front.err, "");
  const std::string svg = folder.read("l0.svg");
  // rfind from position 0 returns 0 only when the text starts with this header for the 800 by 600
  // default canvas.
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "width=\"800\" height=\"600\" viewBox=\"0 0 800 600\">\n",
                      0),
            0u);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // The extent's centre (0, 0) maps to (400, 300). B at x = 1 lands at 400 + 188 = 588 and A at x
  // = -1 at 212, and each radius of 1 unit is 188 pixels.
  EXPECT_EQ(
      elements(svg, "circle"),
      (std::vector<std::string>{"<circle cx=\"588.00\" cy=\"300.00\" r=\"188.00\" fill=\"url(#s1)\"/>",
                                "<circle cx=\"212.00\" cy=\"300.00\" r=\"188.00\" fill=\"url(#s0)\"/>"}));
  // B (z = 0) is farther than A (z = 1): B, the line (z = 0) and the stick come first, A last.
  const std::size_t b = svg.find("url(#s1)\"/>"), stick = svg.find("stroke=\"#ffffff\""),
                    line = svg.find("stroke=\"#c0c0c0\" stroke-width=\"2.00\""), a = svg.find("url(#s0)\"/>");
  // The scene's line runs from the origin to y = 0.5 and is drawn 2 pixels wide.
  ASSERT_NE(line, std::string::npos);
  EXPECT_LT(line, b);
  EXPECT_LT(b, stick);
  EXPECT_LT(stick, a);
  EXPECT_EQ(elements(svg, "line").size(), 2u);
  EXPECT_NE(svg.find("stroke-width=\"94.00\""), std::string::npos) << "stick width: 2 x 0.25 x 188";

  // Seen from -z, A is on the right and farthest.
  ASSERT_EQ(SvgFolder::run({"--view", "-z", "-o", "back.svg"}).status, 0);
  // Looking from -z mirrors x, so A moves to 588 and, now farthest, is drawn first.
  const std::string back = folder.read("back.svg");
  EXPECT_EQ(
      elements(back, "circle"),
      (std::vector<std::string>{"<circle cx=\"588.00\" cy=\"300.00\" r=\"188.00\" fill=\"url(#s0)\"/>",
                                "<circle cx=\"212.00\" cy=\"300.00\" r=\"188.00\" fill=\"url(#s1)\"/>"}));
}

TEST(Program, AtomsOfASpeciesWithoutSpecAreLeftOutWithAWarning) {
  SvgFolder folder;
  // The two Q atoms have no spec record. The third added atom is an A at z = -9, so three circles
  // are drawn, with one gradient for each species that has a spec.
  folder.write("l0.bs", std::string(kScene) + "atom Q 0 0 0\natom Q 5 5 5\natom A 0 0 -9\n");
  // "-o -" sends the picture to standard output, so no l0.svg may appear.
  const SvgRun run = SvgFolder::run({"-o", "-"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "quorvel-svg: species 'Q' has no spec record; its 2 atoms are not drawn\n");
  EXPECT_EQ(elements(run.out, "circle").size(), 3u);
  EXPECT_EQ(elements(run.out, "radialGradient").size(), 2u);
  EXPECT_FALSE(folder.exists("l0.svg"));

  // Forty such species: thirty warnings and a count.
  std::string many = kScene;
  // Forty species of one atom each: only the first thirty warnings are printed, then one summary
  // line, thirty-one lines in all.
  for (int i = 0; i < 40; ++i) many += "atom X" + std::to_string(i) + " 0 0 0\n";
  folder.write("l0.bs", many);
  const SvgRun flood = SvgFolder::run({"-o", "-"});
  EXPECT_EQ(flood.status, 0);
  EXPECT_EQ(std::count(flood.err.begin(), flood.err.end(), '\n'), 31);
  EXPECT_TRUE(flood.err.ends_with("quorvel-svg: 10 more warnings not shown\n")) << flood.err;
}

// Frame 1 moves B to x = 3, frame 2 moves A to x = -9.
constexpr const char* kMovie =
    "frame    1  0step 1\n  -1.000   0.000   1.000   3.000   0.000   0.000\n"
    "frame    2  0step 2\n  -9.000   0.000   1.000\n";

// A scene cut short (read while it is written, or left by a run that
// stopped) draws what it can with a warning; with no atom left to draw it
// is an error, and no empty picture is left.
TEST(Program, IncompleteScenesWarnAndAnEmptyOneIsAnError) {
  SvgFolder folder;
  const std::string scene = kScene;
  // The scene without its closing inc record, which still draws, with a warning.
  const std::string unclosed = scene.substr(0, scene.find("inc"));
  const std::string warning =
      "quorvel-svg: l0.bs ends without its closing record (inc): it may be cut short or still being "
      "written\n";
  // The second case cuts at the first blank line, which drops the spec records: each species
  // warns, then the run fails with nothing to draw. The third case has the closing record but no
  // atom, so it gets only the no-scene error and not the cut-short warning.
  const struct {
    std::string scene;
    int status;
    std::string err;
  } kCases[] = {
      {unclosed, 0, warning},
      {unclosed.substr(0, unclosed.find("\n\n")), 2,
       warning + "quorvel-svg: species 'A' has no spec record; its 1 atom is not drawn\n"
                 "quorvel-svg: species 'B' has no spec record; its 1 atom is not drawn\n"
                 "quorvel-svg: no atom of l0.bs has a spec record, so there is nothing to draw\n"},
      {"\n\ninc      1.000\n", 2,
       "quorvel-svg: l0.bs holds no atom records, so it is not a scene; run quorvel on a structure file "
       "first, and draw the l0.bs it writes\n"},
  };
  for (const auto& c : kCases) {
    folder.write("l0.bs", c.scene);
    const SvgRun run = SvgFolder::run({});
    EXPECT_EQ(run.status, c.status) << c.scene;
    EXPECT_EQ(run.err, c.err);
    // A picture is left only when the run succeeds.
    EXPECT_EQ(folder.exists("l0.svg"), c.status == 0) << c.scene;
    if (c.status == 0) {
      EXPECT_EQ(elements(folder.read("l0.svg"), "circle").size(), 2u);
    }
    // Removing the picture makes the next case's existence check see only its own run.
    std::filesystem::remove("l0.svg");
  }
}

TEST(Program, FramesComeFromTheMovieBesideTheScene) {
  SvgFolder folder;
  folder.write("l0.bs", kScene);
  folder.write("l0.mv", kMovie);
  // The extent's centre x = 1 maps to 400, so B at x = 3 lands at 400 + 2 × 125.33 = 650.67.
  ASSERT_EQ(SvgFolder::run({"--frame", "1", "--view", "z"}).status, 0);
  // x from -2 to 4: 752 / 6 pixels a unit.
  EXPECT_EQ(elements(folder.read("l0.svg"), "circle").front(),
            "<circle cx=\"650.67\" cy=\"300.00\" r=\"125.33\" fill=\"url(#s1)\"/>");
  // Frame 0 is the scene as written, so A is back at 212.
  ASSERT_EQ(SvgFolder::run({"--frame=0", "--view=z"}).status, 0);
  EXPECT_NE(folder.read("l0.svg").find("<circle cx=\"212.00\""), std::string::npos);

  // A frame past the movie's last is refused, and no picture is left.
  const SvgRun beyond = SvgFolder::run({"--frame", "3", "-o", "beyond.svg"});
  EXPECT_EQ(beyond.status, 2);
  EXPECT_EQ(beyond.err, "quorvel-svg: l0.mv has 2 frames, no frame 3\n");
  EXPECT_FALSE(folder.exists("beyond.svg"));

  // With the movie renamed, no movie named after the scene is beside it, so --frame 1 fails. Named
  // as the second argument, the same file is used.
  std::filesystem::rename("l0.mv", "other.mv");
  const SvgRun none = SvgFolder::run({"--frame", "1"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err,
            "quorvel-svg: --frame 1 needs a movie, and l0.bs has none beside it (name it after the "
            "scene)\n");
  EXPECT_EQ(SvgFolder::run({"l0.bs", "other.mv", "--frame", "2"}).status, 0);
  // A movie is only opened when a frame of it is drawn.
  EXPECT_EQ(SvgFolder::run({"l0.bs", "missing.mv"}).status, 0);
  const SvgRun missing = SvgFolder::run({"l0.bs", "missing.mv", "--frame", "1"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "quorvel-svg: cannot read missing.mv: No such file or directory\n");
  // An animation reads its movie twice: a pipe or a folder will not do.
  std::filesystem::create_directory("folder.mv");
  const SvgRun folderMovie = SvgFolder::run({"l0.bs", "folder.mv", "--animate"});
  EXPECT_EQ(folderMovie.status, 2);
  EXPECT_EQ(folderMovie.err,
            "quorvel-svg: --animate reads the movie twice, and folder.mv is not a regular file\n");
}

TEST(Program, AnimationShowsEachFrameInTurnAtOneScale) {
  SvgFolder folder;
  folder.write("l0.bs", kScene);
  // A third frame record with no coordinates after it; the run still gives three groups of two
  // circles.
  folder.write("l0.mv", std::string(kMovie) + "frame 3\n");
  // Three frames at 4 per second make one cycle of 0.75 s.
  const SvgRun run = SvgFolder::run({"--animate", "--fps", "4", "--view", "z", "-o", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Only the first group starts visible. Each group's animation switches it on and off at its own
  // third of the cycle, printed as float key times.
  EXPECT_EQ(elements(run.out, "g"),
            (std::vector<std::string>{"<g>", "<g visibility=\"hidden\">", "<g visibility=\"hidden\">"}));
  const std::string timing = "dur=\"0.75s\" calcMode=\"discrete\" repeatCount=\"indefinite\"/>";
  EXPECT_EQ(elements(run.out, "animate"),
            (std::vector<std::string>{
                "<animate attributeName=\"visibility\" values=\"visible;hidden\" keyTimes=\"0;0.33333334\" " +
                    timing,
                "<animate attributeName=\"visibility\" values=\"hidden;visible;hidden\" "
                "keyTimes=\"0;0.33333334;0.6666667\" " +
                    timing,
                "<animate attributeName=\"visibility\" values=\"hidden;visible\" keyTimes=\"0;0.6666667\" " +
                    timing}));
  // x runs from -10 (frame 2) to 4 (frame 1) in every frame: 752 / 14 pixels a unit.
  const std::vector<std::string> circles = elements(run.out, "circle");
  ASSERT_EQ(circles.size(), 6u);
  // One unit at 752 / 14 pixels a unit is 53.71 pixels, the same in every frame.
  for (const std::string& circle : circles)
    EXPECT_NE(circle.find("r=\"53.71\""), std::string::npos) << circle;
  // The ends of the range of --fps: three frames last 300 s and 3 ms.
  for (const auto& [fps, duration] : {std::pair{"0.01", "dur=\"300s\""}, {"1000", "dur=\"0.003s\""}}) {
    const SvgRun ends = SvgFolder::run({"--animate", "--fps", fps, "-o", "-"});
    EXPECT_EQ(ends.status, 0) << fps;
    EXPECT_NE(ends.out.find(duration), std::string::npos) << fps;
  }
}

// A missing movie and a movie with no frames both draw the still scene with status 0 and a
// warning.
TEST(Program, AnimationWithoutFramesDrawsTheSceneWithAWarning) {
  SvgFolder folder;
  folder.write("l0.bs", kScene);
  const SvgRun alone = SvgFolder::run({"--animate"});
  EXPECT_EQ(alone.status, 0);
  EXPECT_EQ(alone.err, "quorvel-svg: no movie beside l0.bs; drawing the scene alone\n");
  folder.write("l0.mv", "");
  const SvgRun empty = SvgFolder::run({"--animate"});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.err, "quorvel-svg: l0.mv holds no frame; drawing the scene alone\n");
  // The frameless movie adds no animate element.
  EXPECT_EQ(folder.read("l0.svg").find("<animate"), std::string::npos);
  EXPECT_EQ(elements(folder.read("l0.svg"), "circle").size(), 2u);
}

// A structure file named instead of its scene: refused with one line, and
// no picture.
TEST(Program, AStructureFileIsRefusedAsNoScene) {
  SvgFolder folder;
  folder.write("INCOOR",
               "$title\nwater\n$coordinates\no      0.00000000000000      0.00000000000000      "
               "0.00000000000000\n$end\n");
  // INCOOR is named as the scene, but its lines are not atom records, so it is refused as no scene
  // at all.
  const SvgRun run = SvgFolder::run({"INCOOR"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(
      run.err,
      "quorvel-svg: INCOOR holds no atom records, so it is not a scene; run quorvel on a structure file "
      "first, and draw the l0.bs it writes\n");
  EXPECT_FALSE(folder.exists("l0.svg"));
}

// Each case must fail with status 2 and its exact error text, which names the file and the
// system's reason.
TEST(Program, FilesThatCannotBeReadOrWrittenGiveStatusTwo) {
  SvgFolder folder;
  folder.write("l0.bs", kScene);
  const struct {
    std::vector<std::string> args;
    std::string err;
  } kCases[] = {
      {{"missing.bs"}, "quorvel-svg: cannot read missing.bs: No such file or directory\n"},
      {{"-o", "no/such/folder.svg"},
       "quorvel-svg: cannot write no/such/folder.svg: No such file or directory\n"},
      {{"-o", "/dev/full"}, "quorvel-svg: cannot write /dev/full: No space left on device\n"},
      {{"-o", "l0.bs"}, "quorvel-svg: the picture l0.bs would overwrite an input file\n"},
      {{"-o", "./l0.bs"}, "quorvel-svg: the picture ./l0.bs would overwrite an input file\n"},
  };
  for (const auto& c : kCases) {
    const SvgRun run = SvgFolder::run(c.args);
    EXPECT_EQ(run.status, 2) << c.args.back();
    EXPECT_EQ(run.err, c.err);
  }
  // Writing to /dev/full fails for lack of space, and the device must still be there afterwards.
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  // The refused write to l0.bs left the scene untouched.
  EXPECT_EQ(folder.read("l0.bs"), kScene);
  EXPECT_FALSE(folder.exists("l0.svg"));
}

}  // namespace
}  // namespace quorvel::svg
