/*
 * Runs quorvel-html in-process through runHtml, each test in its own WorkFolder, and checks the
 * exit status, the captured standard output and error, and the page written. kScene and kMovie are
 * the shared inputs. kScene's species Xx has no spec record, and the page test expects a warning
 * about it on standard error. The tests cover command-line mistakes, the help text against the
 * manual page, the page's policy, title and JSON data, how the title is chosen, the water
 * example's page and writing to standard output.
 */
#include "html/program.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "html/options.hpp"
#include "html_run.hpp"

namespace quorvel::html {
namespace {

using testing::HtmlRun;
using testing::pageData;
using testing::runHtml;
using testing::WorkFolder;

// An atom, its bond image (the record names the atom it bonds to), a cell
// corner, a surface point of colour class 7 and an atom of a species
// without a spec record; one bond rule.
constexpr const char* kScene =
    " atom      Si         0.000     0.000     0.000\n"
    " atom      Si         2.000     0.000     0.000 Si   1   1  2.570  2.570  2.000\n"
    " atom A1   -5.0000   -5.0000   -5.0000\n"
    " atom       7  1.00000   1.00000   1.00000     1\n"
    " atom      Xx         9.000     9.000     9.000\n"
    "\n"
    " spec      Si         0.771     0.500     0.500     0.500\n"
    " spec A1    0.0500    1.0000    0.0000    0.0000\n"
    " spec       7      0.100     1.000     1.000     1.000\n"
    "\n"
    " bonds     Si    Si      0.000     2.500     0.109     1.000\n"
    "inc      1.000\n";

// Two frames: the first moves only atom 1, the second also atom 2 so far
// that the bond breaks.
constexpr const char* kMovie =
    "frame    1  0 first\n"
    "   0.500   0.000   0.000\n"
    "frame    2  0 second\n"
    "   0.000   0.000   0.000   9.000   0.000   0.000\n";

TEST(HtmlProgram, MistakesGiveStatusTwoAndOneLine) {
  WorkFolder folder;
  folder.write("l0.bs", kScene);
  const struct {
    std::vector<std::string> args;
    std::string line;
  } kMistakes[] = {
      {{"--bogus"}, "quorvel-html: unknown option --bogus (see quorvel-html --help)\n"},
      {{"--view", "0,0,0"},
       "quorvel-html: --view takes x, y, z, -x, -y, -z or three numbers such as 1,1,1, not '0,0,0' (see "
       "quorvel-html --help)\n"},
      {{"--size", "10x600"},
       "quorvel-html: --size takes WIDTHxHEIGHT in pixels, each from 16 to 8192, not '10x600' (see "
       "quorvel-html "
       "--help)\n"},
      {{"--size=9000x600"},
       "quorvel-html: --size takes WIDTHxHEIGHT in pixels, each from 16 to 8192, not '9000x600' (see "
       "quorvel-html --help)\n"},
      {{"--title"}, "quorvel-html: option --title needs a value (see quorvel-html --help)\n"},
      {{"--unit", "nm"},
       "quorvel-html: --unit takes bohr, angstrom or pm, not 'nm' (see quorvel-html --help)\n"},
      {{"--unit", "pm", "--unit", "nm"},
       "quorvel-html: --unit takes bohr, angstrom or pm, not 'nm' (see quorvel-html --help)\n"},
      {{"-o", ""}, "quorvel-html: option -o needs a file name (see quorvel-html --help)\n"},
      {{"a", "b", "c"},
       "quorvel-html: too many files: c (at most a scene and a movie) (see quorvel-html --help)\n"},
      {{"missing.bs"}, "quorvel-html: cannot read missing.bs: No such file or directory\n"},
      {{"l0.bs", "missing.mv"}, "quorvel-html: cannot read missing.mv: No such file or directory\n"},
      {{"-o", "l0.bs"}, "quorvel-html: the page l0.bs would overwrite an input file\n"},
      {{"-o", "no/such/folder.html"},
       "quorvel-html: cannot write no/such/folder.html: No such file or directory\n"},
      {{"-o", "/dev/full"}, "quorvel-html: cannot write /dev/full: No space left on device\n"},
  };
  for (const auto& mistake : kMistakes) {
    const HtmlRun run = runHtml(mistake.args);
    // Every mistake gives status 2, nothing on standard output and no l0.html; with --unit pm then
    // --unit nm, the later bad value is the one reported.
    EXPECT_EQ(run.status, 2) << mistake.args.front();
    EXPECT_EQ(run.out, "");
    // The warning about species Xx comes before a failure to write.
    std::string err = run.err;
    // Whether the warning about Xx appears depends on how far the run got before the mistake, so
    // it is removed only when present; what remains must be exactly the one line.
    const std::string warning = "quorvel-html: species 'Xx' has no spec record; its 1 atom is not drawn\n";
    if (err.starts_with(warning)) err = err.substr(warning.size());
    EXPECT_EQ(err, mistake.line);
    EXPECT_FALSE(folder.exists("l0.html"));
  }
  // A failed write to /dev/full must not delete it.
  EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "a device is never removed";
  // Refusing -o l0.bs leaves the scene file unchanged.
  EXPECT_EQ(folder.read("l0.bs"), kScene);
}

TEST(HtmlProgram, HelpVersionAndManPage) {
  // With --help present the status is 0 and only the help is printed, although --size comes before
  // it and --bogus after it.
  const HtmlRun help = runHtml({"--size", "100x100", "--help", "--bogus"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, htmlHelpText());
  std::istringstream lines(htmlHelpText());
  // Each help line fits in 79 columns.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  EXPECT_EQ(runHtml({"--version"}).out, "quorvel-html " QUORVEL_VERSION "\n");

  std::ifstream in(QUORVEL_SOURCE_DIR "/quorvel-html.1");
  ASSERT_TRUE(in) << "cannot read quorvel-html.1";
  std::stringstream page;
  page << in.rdbuf();
  // The manual writes hyphens as \-; they are turned back into - before searching.
  const std::string man = std::regex_replace(page.str(), std::regex(R"(\\-)"), "-");
  const std::string text = htmlHelpText();
  // Captures each option in the help text that starts a line or follows a blank or comma, such as
  // -o or --size, and the manual must name each one.
  const std::regex option(R"((?:^|[\s,])(--?[a-z][a-z-]*))");
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) {
    EXPECT_NE(man.find(it->str(1)), std::string::npos) << "quorvel-html.1 lacks " << it->str(1);
  }
  // The manual's header must carry the same version string in quotes.
  EXPECT_NE(man.find("\"quorvel " QUORVEL_VERSION "\""), std::string::npos);
  // The scripting interface is documented member by member.
  for (const char* member : {"ready", "balls", "sticks", "frames", "frame", "showFrame(", "play()", "pause()",
                             "view(", "project(", "pick(", "snapshot(", "state()", "measurements", "repeat(",
                             "mode(", "style(", "energies()", "record("}) {
    EXPECT_NE(man.find(member), std::string::npos) << "quorvel-html.1 lacks " << member;
  }
}

TEST(HtmlProgram, PageHoldsThePolicyTheTitleAndTheData) {
  WorkFolder folder;
  folder.write("l0.bs", kScene);
  folder.write("l0.mv", kMovie);
  const HtmlRun run =
      runHtml({"--title", "<Si> & \"O\"", "--size", "320x200", "--view", "x", "--unit", "pm"});
  // The title is given with <, & and quotes so that both escapes are checked: HTML in the title
  // element and JSON in the data.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "quorvel-html: species 'Xx' has no spec record; its 1 atom is not drawn\n");
  const std::string page = folder.read("l0.html");
  // The policy element forbids everything by default and allows scripts only by hash; it must come
  // before the first script element, since such a policy covers only what follows it.
  const std::size_t policy = page.find(
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "script-src 'sha256-");
  ASSERT_NE(policy, std::string::npos);
  EXPECT_LT(policy, page.find("<script"));
  EXPECT_NE(page.find("<title>&lt;Si&gt; &amp; &quot;O&quot;</title>"), std::string::npos);
  EXPECT_TRUE(page.ends_with("</html>\n"));

  const std::string data = pageData(page);
  // --view x gives right (0,1,0), up (0,0,1) and toward (1,0,0), written in that order as nine
  // numbers, as in the view tests.
  EXPECT_TRUE(data.starts_with(R"({"title":"\u003cSi\u003e \u0026 \"O\"","width":320,"height":200,)"
                               R"("view":[0,1,0,0,0,1,1,0,0],"unit":"pm","surfaceForm":"plain",)"))
      << data.substr(0, 200);
  // Species carry radius and colour from their spec records; Xx, which has none, is still listed,
  // with drawn false.
  EXPECT_NE(data.find(R"("species":[{"name":"Si","drawn":true,"radius":0.771,"colour":[0.5,0.5,0.5]},)"
                      R"({"name":"A1","drawn":true,)"),
            std::string::npos);
  EXPECT_NE(data.find(R"({"name":"Xx","drawn":false,)"), std::string::npos);
  // The bonds record's 0.000 and 2.500 become shortest and longest, and 0.109 the radius.
  EXPECT_NE(
      data.find(R"("rules":[{"species":[0,0],"radius":0.109,"colour":[1,1,1],"shortest":0,"longest":2.5}])"),
      std::string::npos);
  // Kinds: atom, bond image, cell corner, surface point, atom.
  EXPECT_NE(data.find(R"("atoms":5,"atomSpecies":"AAAAAAAAAAABAAAAAgAAAAMAAAA=","atomKind":"AAECAwA=")"),
            std::string::npos);
  // Sticks: the scene's 0-1, none in frame 1 (atom 0 moved to 0.5, still
  // within 2.5: the same set), none once atom 1 is at 9.
  EXPECT_NE(data.find(R"("stickSets":["AAA=",""])"), std::string::npos) << data;
  // Headers keep each frame line as written, and stickSet gives each frame its entry in stickSets.
  EXPECT_NE(data.find(R"("movie":{"frames":2,"atoms":2,)"), std::string::npos);
  EXPECT_NE(data.find(R"("headers":["frame    1  0 first","frame    2  0 second"],"stickSet":[0,1]})"),
            std::string::npos);
}

TEST(HtmlProgram, TitleFromTheOptionTheStructureOrTheSceneFile) {
  const struct {
    const char* title;
    const char* structure;
    const char* expected;
  } kCases[] = {
      {"", "", "run/water/l0.bs"},
      {"", "INCOOR.water", "INCOOR.water"},
      {"water, nine modes", "INCOOR.water", "water, nine modes"},
  };
  // The --title option wins; without it the structure name is used, and without that the scene
  // path.
  for (const auto& c : kCases) {
    Options options;
    options.scene = "run/water/l0.bs";
    options.title = c.title;
    EXPECT_EQ(pageTitle(options, c.structure), c.expected) << c.title << " / " << c.structure;
  }
}

// The water example's page: at most 650 KB, the bundled library (516 KB)
// and the squeezed viewer; titled after the scene file; first seen face-on
// (from +x, H-H across, O up) without --view.
TEST(HtmlProgram, TheWaterPageIsSmallTitledAndSeenFaceOn) {
  WorkFolder folder;
  // The example is read from the source tree, and the title is the scene path exactly as given on
  // the command line.
  const HtmlRun run = runHtml({QUORVEL_SOURCE_DIR "/examples/water/out/l0.bs", "-o", "water.html"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string page = folder.read("water.html");
  // 650,000 bytes bounds the whole page, bundled library and viewer included.
  EXPECT_LE(page.size(), 650000u);
  EXPECT_NE(page.find("<title>" QUORVEL_SOURCE_DIR "/examples/water/out/l0.bs</title>"), std::string::npos);
  // With no --view the water page gets the same nine numbers as --view x above, the face-on view.
  EXPECT_NE(pageData(page).find(R"("view":[0,1,0,0,0,1,1,0,0],)"), std::string::npos)
      << pageData(page).substr(0, 200);
}

TEST(HtmlProgram, StandardOutputAndAMovieNamedOnTheCommandLine) {
  WorkFolder folder;
  folder.write("scene.bs", kScene);
  folder.write("steps.txt", kMovie);
  // -o - writes the page to standard output, and a second file name is read as the movie whatever
  // its name.
  const HtmlRun run = runHtml({"scene.bs", "steps.txt", "-o", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(pageData(run.out).find(R"("movie":{"frames":2,)"), std::string::npos);
  // Without --unit the page does not know the file's unit.
  EXPECT_NE(pageData(run.out).find(R"("unit":null,)"), std::string::npos);
  // Writing to standard output creates no l0.html.
  EXPECT_FALSE(folder.exists("l0.html"));
  // Without a movie beside it, the page has no frames.
  const HtmlRun alone = runHtml({"scene.bs", "-o", "-"});
  // With only a scene named, the movie object is still present, with zero counts and empty fields.
  EXPECT_NE(
      pageData(alone.out).find(R"("movie":{"frames":0,"atoms":0,"positions":"","headers":[],"stickSet":[]})"),
      std::string::npos);
}

}  // namespace
}  // namespace quorvel::html
