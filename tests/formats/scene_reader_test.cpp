/*
 * Tests readScene, which reads an l0.bs text into a Scene of atom positions, species, lines and
 * bond rules, and reports problems through Diagnostics. readText writes a text into the work
 * folder, reads it with the diagnostics sent to a temporary file, and returns readScene's result,
 * the scene and that file's text. Each test can then check both what was taken from the file and
 * what was warned. The cases cover every record kind, the telling of averaged surface points,
 * later records replacing earlier ones, clamped colours, skipped records and unknown kinds, the
 * cap on warnings, overlong lines, files with no atom record and files that cannot be read.
 */
#include "formats/scene_reader.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "formats/record_lines.hpp"
#include "work_folder.hpp"

namespace quorvel {
namespace {

using testing_support::readAll;
using testing_support::WorkFolder;
using namespace std::string_literals;

// ok is readScene's result; warnings holds every line written to the diagnostics and is empty when
// there are none.
struct Read {
  bool ok = false;
  Scene scene;
  std::string warnings;
};

// Each call overwrites l0.bs in the folder, so one test can read many texts in turn.
Read readText(const WorkFolder& folder, const std::string& text) {
  folder.write("l0.bs", text);
  std::FILE* err = std::tmpfile();
  Read result;
  {
    Diagnostics diagnostics(err, "quorvel-svg");
    result.ok = readScene("l0.bs", result.scene, diagnostics);
    diagnostics.finish();
  }
  result.warnings = readAll(err);
  return result;
}

// A missing species adds a failure and returns the first species so that the caller can go on.
const Species& named(const Scene& scene, const std::string& name) {
  for (const Species& s : scene.species) {
    if (s.name == name) return s;
  }
  ADD_FAILURE() << "no species " << name;
  return scene.species.front();
}

// Every record kind the converter writes, in its own layout.
TEST(SceneReader, ReadsEveryRecordKindOfTheConverter) {
  WorkFolder folder;
  // One line per layout: a structure atom, an atom with bond fields after its position, an empty
  // line, the corner A1, a surface point of class 21 with three numbers after it, a line, species
  // by corner, element and class, then a corner bond and an element bond.
  const Read read =
      readText(folder,
               " atom      Si         0.000     5.131    -5.131\n"
               " atom      Si        -2.566     2.566     7.697 Si   2   7  2.570  2.570  4.444\n"
               "\n"
               " atom A1   -5.1312   -5.1312   -5.1312\n"
               " atom      21  -1.00000   2.00000   3.00000     1   0.01200   0.12000\n"
               "  line     1.0000    2.0000    3.0000   -4.0000   -5.0000   -6.0000\n"
               " spec A1    0.0500    1.0000    0.0000    0.0000\n"
               " spec      Si         0.771     0.500     0.500     0.500\n"
               " spec      21    0.150     1.000     0.000     0.000\n"
               " bonds A1  B2   0.000 500.000   0.050   1.000   0.000   1.000\n"
               " bonds     Si    Si     0.000     5.140     0.109     1.000\n"
               "inc      1.000\n");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.warnings, "");
  const Scene& scene = read.scene;
  // There are four atoms: both Si records, the corner and the surface point.
  ASSERT_EQ(scene.atomCount(), 4u);
  // Positions lie flat, x, y, z per atom in file order.
  EXPECT_EQ(scene.atomPositions, (std::vector<float>{0.0f, 5.131f, -5.131f, -2.566f, 2.566f, 7.697f, -5.1312f,
                                                     -5.1312f, -5.1312f, -1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(scene.species[scene.atomSpecies[1]].name, "Si");
  EXPECT_EQ(scene.species[scene.atomSpecies[2]].name, "A1");
  EXPECT_EQ(scene.species[scene.atomSpecies[3]].name, "21");
  EXPECT_EQ(scene.lines, (std::vector<float>{1, 2, 3, -4, -5, -6}));
  const Species& si = named(scene, "Si");
  EXPECT_TRUE(si.described);
  EXPECT_FLOAT_EQ(si.radius, 0.771f);
  EXPECT_FLOAT_EQ(si.colour[1], 0.5f);
  EXPECT_FLOAT_EQ(named(scene, "A1").colour[0], 1.0f);
  // B2 appears only in the corner bond, so a species is made for it but it stays undescribed.
  EXPECT_FALSE(named(scene, "B2").described);
  ASSERT_EQ(scene.bondRules.size(), 2u);
  // Bond rules keep file order, with the corner bond first.
  const BondRule& corner = scene.bondRules[0];
  EXPECT_EQ(scene.species[corner.first].name, "A1");
  EXPECT_EQ(scene.species[corner.second].name, "B2");
  EXPECT_FLOAT_EQ(corner.longest, 500.0f);
  EXPECT_FLOAT_EQ(corner.radius, 0.05f);
  EXPECT_FLOAT_EQ(corner.colour[0], 1.0f);
  EXPECT_FLOAT_EQ(corner.colour[1], 0.0f);
  EXPECT_FLOAT_EQ(corner.colour[2], 1.0f);
  // One value is a grey.
  const Colour& grey = scene.bondRules[1].colour;
  EXPECT_EQ(grey[0], 1.0f);
  EXPECT_EQ(grey[1], 1.0f);
  EXPECT_EQ(grey[2], 1.0f);
  // The surface point with three numbers after its class marks the scene as an averaged surface.
  EXPECT_TRUE(scene.averagedSurface);
}

// Only a record that goes on with three numbers is an averaged surface
// point: not a bond image, nor a surface point of plain charges.
TEST(SceneReader, AveragedSurfacePointsAreTold) {
  WorkFolder folder;
  // Each case is read as its own file with an inc line after it: three numbers after the count,
  // then only one, then a bond image, then a plain atom.
  const struct {
    const char* atom;
    bool averaged;
  } kCases[] = {
      {" atom      17     1.20055   0.00000   3.45438     1   0.00346   6.17103\n", true},
      {" atom      17     1.201     0.000     3.454     1\n", false},
      {" atom      Si    -2.566     2.566     7.697 Si   2   7  2.570  2.570  4.444\n", false},
      {" atom      Si     0.000     5.131    -5.131\n", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(readText(folder, std::string(c.atom) + "inc      1.000\n").scene.averagedSurface, c.averaged)
        << c.atom;
  }
}

TEST(SceneReader, LaterRecordsReplaceEarlierOnesAndColoursAreClamped) {
  WorkFolder folder;
  // X has two spec records: the second one's radius 2 replaces 1, and its colours -0.5, 0.5 and
  // 1.5 clamp to 0, 0.5 and 1. Y's radius -3 clamps to 0.
  const Read read = readText(folder,
                             "atom X 0 0 0\n"
                             "spec X 1 0.2\n"
                             "spec X 2 -0.5 0.5 1.5\n"
                             "spec Y -3 1\n"
                             "bonds X Y 0 1 0.1 0.3\n"
                             "bonds Y X 0.5 2 0.2 0.4\n");
  ASSERT_TRUE(read.ok);
  const Species& x = named(read.scene, "X");
  EXPECT_FLOAT_EQ(x.radius, 2.0f);
  EXPECT_EQ(x.colour[0], 0.0f);
  EXPECT_EQ(x.colour[1], 0.5f);
  EXPECT_EQ(x.colour[2], 1.0f);
  EXPECT_EQ(named(read.scene, "Y").radius, 0.0f);
  // The two orders name one pair: the second record wins.
  ASSERT_EQ(read.scene.bondRules.size(), 1u);
  // shortest 0.5 and the single colour value 0.4, taken as a grey, both come from the Y X record.
  EXPECT_FLOAT_EQ(read.scene.bondRules[0].shortest, 0.5f);
  EXPECT_FLOAT_EQ(read.scene.bondRules[0].colour[2], 0.4f);
}

// A kind too long to quote whole is cut short, never inside a character.
TEST(SceneReader, SkipsUnusableRecordsNamingTheLineAndUnknownKindsOnce) {
  WorkFolder folder;
  const Read read = readText(folder,
                             "atom C 1 2 3\n"
                             " atom      C   ********** 1.000 2.000\n"
                             "atom C 1 2\n"
                             "spec C 1\n"
                             "bonds C C 0 nan 0.1 1\n"
                             "line 1 2 3 4 5\n"
                             "frame 1\n"
                             "frame 2\n"
                             "label x\n"
                             "inc 1.0\n" +
                                 std::string(39, 'k') + "\u00e9kkkk 1 2\n");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.scene.atomCount(), 1u);
  EXPECT_TRUE(read.scene.bondRules.empty());
  EXPECT_TRUE(read.scene.lines.empty());
  EXPECT_EQ(read.warnings,
            "quorvel-svg: l0.bs, line 2: 'atom' record with a missing or unreadable number skipped\n"
            "quorvel-svg: l0.bs, line 3: 'atom' record with a missing or unreadable number skipped\n"
            "quorvel-svg: l0.bs, line 4: 'spec' record with a missing or unreadable number skipped\n"
            "quorvel-svg: l0.bs, line 5: 'bonds' record with a missing or unreadable number skipped\n"
            "quorvel-svg: l0.bs, line 6: 'line' record with a missing or unreadable number skipped\n"
            "quorvel-svg: l0.bs, line 7: records of kind 'frame' are not drawn (said once per kind)\n"
            "quorvel-svg: l0.bs, line 9: records of kind 'label' are not drawn (said once per kind)\n"
            "quorvel-svg: l0.bs, line 11: records of kind '" +
                std::string(39, 'k') + "...' are not drawn (said once per kind)\n");
}

// A file without a single atom record is no scene (a structure file given by
// mistake, an empty file): one error line instead of its warnings. Atom
// records that cannot be read still make a scene, warned about.
TEST(SceneReader, AFileWithoutAtomRecordsIsNoScene) {
  WorkFolder folder;
  // An empty text, only blank lines and inc, a structure file in another layout, and a spec
  // followed by an atoms record, which is not the atom kind.
  const char* const kNotScenes[] = {
      "",
      "\n\ninc      1.000\n",
      "$title\nwater\n$coordinates\no      0.00000000000000      0.00000000000000      "
      "0.00000000000000\n$end\n",
      " spec      C          0.527     0.300     0.300     0.300\n atoms C 0 0 0\n",
  };
  for (const char* text : kNotScenes) {
    const Read read = readText(folder, text);
    EXPECT_FALSE(read.ok) << text;
    EXPECT_EQ(
        read.warnings,
        "quorvel-svg: l0.bs holds no atom records, so it is not a scene; run quorvel on a structure file "
        "first, and draw the l0.bs it writes\n")
        << text;
  }
  // No atom is read here, yet the text has an atom record, so it is a scene and ok is true, with
  // one warning for each bad line.
  const Read unreadable = readText(folder, "line 1 2 3\natom C x 0 0\n");
  EXPECT_TRUE(unreadable.ok);
  EXPECT_EQ(unreadable.warnings,
            "quorvel-svg: l0.bs, line 1: 'line' record with a missing or unreadable number skipped\n"
            "quorvel-svg: l0.bs, line 2: 'atom' record with a missing or unreadable number skipped\n");
}

TEST(SceneReader, ManyBadLinesGiveAFewWarningsAndACount) {
  WorkFolder folder;
  std::string text;
  for (int i = 0; i < 100; ++i) text += "atom C x y z\n";
  const Read read = readText(folder, text);
  ASSERT_TRUE(read.ok);
  // 31 lines: 30 warnings and the count line, which names the 70 of the 100 that were not shown.
  EXPECT_EQ(std::count(read.warnings.begin(), read.warnings.end(), '\n'), 31);
  EXPECT_NE(read.warnings.find("quorvel-svg: 70 more warnings not shown\n"), std::string::npos);
}

// A line beyond the longest kept keeps its head; the rest is skipped up to
// its line feed (a rest far longer than the buffer, and one just beyond the
// head), and the lines after it are read and numbered as usual. One warning
// however many such lines.
TEST(SceneReader, OverlongLinesKeepTheirHeadAndALastLineNeedsNoLineFeed) {
  WorkFolder folder;
  std::string head = "atom C 1 2 3";
  head.resize(kLongestLine, ' ');
  const std::string rest = "atom C 9 9 9 ";
  const Read read = readText(folder, head + rest + std::string(3 << 20, 'x') + "\natom C 4 5\n" + head +
                                         rest + "\nspec C 1 1 0 0\natom C 4 5 6");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.scene.atomPositions, (std::vector<float>{1, 2, 3, 1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(named(read.scene, "C").described);
  EXPECT_EQ(read.warnings,
            "quorvel-svg: l0.bs, line 1: " + longLineWarning() +
                "\n"
                "quorvel-svg: l0.bs, line 2: 'atom' record with a missing or unreadable number skipped\n");
}

// A NUL byte marks a file that is no text: UTF-16, a device, a file
// overwritten while it grew. Reading stops at the line that holds it.
TEST(SceneReader, AFileThatCannotBeReadIsAnError) {
  WorkFolder folder;
  // A directory named like a scene file, which cannot be read as one.
  std::filesystem::create_directory("folder.bs");
  // The s suffix makes a std::string that keeps the NUL byte, where a plain literal would end at
  // it.
  folder.write("nul.bs", "atom C 1 2 3\natom C 0.0\0 2 3\n"s);
  const struct {
    const char* path;
    std::string reason;
  } kCases[] = {
      {"missing.bs", "No such file or directory"},
      {"folder.bs", "Is a directory"},
      {"nul.bs", "line 2 holds a NUL byte, which no text file has"},
  };
  for (const auto& c : kCases) {
    std::FILE* err = std::tmpfile();
    Scene scene;
    Diagnostics diagnostics(err, "quorvel-svg");
    EXPECT_FALSE(readScene(c.path, scene, diagnostics)) << c.path;
    EXPECT_EQ(readAll(err), std::string("quorvel-svg: cannot read ") + c.path + ": " + c.reason + "\n");
  }
}

}  // namespace
}  // namespace quorvel
