// The scene grammar both ways: each record kind written and read back, the
// unit rules of the writer, and every example's l0.bs and l0.mv read into the
// scene model and written again byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "file_text.hpp"
#include "formats/movie_file.hpp"
#include "formats/movie_reader.hpp"
#include "formats/record_fields.hpp"
#include "formats/scene_file.hpp"
#include "formats/scene_grammar.hpp"
#include "formats/scene_reader.hpp"

namespace quorvel {
namespace {

using testing_support::fileText;

using AnyRecord =
    std::variant<StructureAtom, BondImage, FaceCopy, Line, CellCorner, CornerSpecies, CornerBond,
                 SurfacePoint, PlainSurfacePoint, ElementSpecies, ClassSpecies, SpeciesBond>;

// Written in bohr, recognised as its kind (a face copy as the structure atom
// it is written as), read back equal, and written again the same.
TEST(SceneGrammar, EveryRecordKindReadsBackAsWritten) {
  // Each case pairs a record with the kind recogniseRecord must report for its written line; the
  // face copy expects StructureAtom because it is written in that record's layout.
  const struct {
    AnyRecord record;
    RecordKind readAs;
  } kCases[] = {
      {StructureAtom{{'C', ' '}, {1.5f, -2.25f, 30.125f}}, RecordKind::StructureAtom},
      {BondImage{.symbol = {'S', 'i'},
                 .position = {5.5f, 0.0f, -1.0f},
                 .home = {'O', ' '},
                 .homeNumber = 12,
                 .partnerNumber = 3,
                 .homeRadius = 1.2f,
                 .partnerRadius = 2.57f,
                 .distance = 3.125f,
                 .copyOf = {}},
       RecordKind::BondImage},
      {FaceCopy{{'C', 'a'}, {-5.0f, 2.0f, 1.0f}, {}}, RecordKind::StructureAtom},
      {Line{{-5.0f, -5.0f, -5.0f}, {5.0f, 5.0f, 5.0f}}, RecordKind::Line},
      {CellCorner{'B', 3, {-5.0f, 5.0f, -5.0f}}, RecordKind::CellCorner},
      {CornerSpecies{'A', 4, 0.05f, {1.0f, 0.0f, 0.0f}}, RecordKind::CornerSpecies},
      {CornerBond{.n = 2,
                  .m = 4,
                  .minimum = 0.0f,
                  .maximum = 500.0f,
                  .radius = 0.05f,
                  .ballRadius = 0.05f,
                  .colour = {1.0f, 0.0f, 1.0f}},
       RecordKind::CornerBond},
      {SurfacePoint{12, {0.5f, -0.5f, 2.0f}, 7, 0.00125f, 0.5f}, RecordKind::SurfacePoint},
      {PlainSurfacePoint{21, {0.5f, -0.5f, 2.0f}, 22501}, RecordKind::PlainSurfacePoint},
      {ElementSpecies{{'Q', 'a'}, 0.2f, {0.0f, 1.0f, 0.0f}}, RecordKind::ElementSpecies},
      {ClassSpecies{11, 0.15f, {1.0f, 1.0f, 1.0f}}, RecordKind::ClassSpecies},
      {SpeciesBond{.first = {'O', ' '},
                   .second = {'H', ' '},
                   .minimum = 0.0f,
                   .maximum = 2.815f,
                   .radius = 0.109f,
                   .colourValue = 1.0f},
       RecordKind::SpeciesBond},
  };
  // For each case the record is written in bohr, the text is split into fields and its kind
  // recognised, the fields are read into a fresh record and compared, and the read record is
  // written again to compare the text.
  for (const auto& c : kCases) {
    std::string text;
    // std::visit picks the appendRecord overload of the alternative held. In bohr the values go
    // out unscaled (the unit test below prints 15 as 15.000), so the read record can be compared
    // with == rather than within a tolerance.
    std::visit([&text](const auto& record) { appendRecord(text, record, LengthUnit::Bohr); }, c.record);
    SCOPED_TRACE(text);
    std::vector<std::string_view> fields;
    // The fields are views into text, which lives until the end of the iteration and so outlasts
    // them.
    splitFields(text, fields);
    // A wrong kind stops the whole test, since reading with another kind's layout would tell
    // nothing.
    ASSERT_EQ(recogniseRecord(fields), c.readAs);
    std::visit(
        [&](const auto& written) {
          using Written = std::decay_t<decltype(written)>;
          // A face copy reads as a structure atom, and its source is not written.
          using Read = std::conditional_t<std::is_same_v<Written, FaceCopy>, StructureAtom, Written>;
          Read read;
          // A fatal assertion inside the lambda returns only from the lambda, so a record that
          // fails to read skips its own comparisons while the loop goes on to the next case.
          ASSERT_TRUE(readRecord(fields, read));
          if constexpr (std::is_same_v<Written, FaceCopy>) {
            // The expected structure atom is built from the face copy's symbol and position.
            EXPECT_EQ(read, (StructureAtom{written.symbol, written.position}));
          } else {
            EXPECT_EQ(read, written);
          }
          // Writing the read record must give the same text; for the face copy this shows that it
          // and a structure atom with its symbol and position are written alike.
          std::string again;
          appendRecord(again, read, LengthUnit::Bohr);
          EXPECT_EQ(again, text);
        },
        c.record);
  }
}

TEST(SceneGrammar, RecordsWithAMissingOrUnreadableFieldDoNotRead) {
  // Each line is recognised as a kind but lacks a field or holds one that is no number: the first
  // atom has no third coordinate, the second has an x, the corner bond has six numbers where its
  // written layout has seven, and the plain surface point lacks its trailing integer.
  const char* kLines[] = {
      " atom      C          1.000     2.000",
      " atom      C          1.000     x         3.000",
      " bonds A1  A2   0.000 500.000   0.050   1.000   0.000   1.000",
      " atom      12       0.500    -0.500     2.000",
  };
  for (const char* line : kLines) {
    SCOPED_TRACE(line);
    std::vector<std::string_view> fields;
    splitFields(line, fields);
    const std::optional<RecordKind> kind = recogniseRecord(fields);
    // Recognition must succeed, so the refusal checked below comes from readRecord and not from
    // the kind lookup.
    ASSERT_TRUE(kind.has_value());
    // read starts true so that a kind without a branch, already reported by the default, also
    // fails EXPECT_FALSE.
    bool read = true;
    switch (*kind) {
      case RecordKind::StructureAtom: {
        StructureAtom r;
        read = readRecord(fields, r);
        break;
      }
      case RecordKind::CornerBond: {
        CornerBond r;
        read = readRecord(fields, r);
        break;
      }
      case RecordKind::PlainSurfacePoint: {
        PlainSurfacePoint r;
        read = readRecord(fields, r);
        break;
      }
      default:
        ADD_FAILURE() << "read as kind " << static_cast<int>(*kind);
    }
    EXPECT_FALSE(read);
  }
}

TEST(SceneModelUnit, WritingBeforeTheUnitAndASecondUnitAreProgrammingErrors) {
  SceneModel scene;
  std::string text;
  appendScene(text, scene);  // no record: needs no unit
  EXPECT_EQ(text, "");
  scene.add(StructureAtom{{'C', ' '}, {1.0f, 2.0f, 3.0f}});
  // A held record without a unit throws. The throwing call appends nothing: the final comparison
  // expects only the closed scene's text.
  EXPECT_THROW(appendScene(text, scene), std::logic_error);
  scene.setUnit(LengthUnit::Angstrom);
  // A second setUnit throws even when it names the unit already set.
  EXPECT_THROW(scene.setUnit(LengthUnit::Angstrom), std::logic_error);
  scene.addEmpty();
  scene.close();
  // After close no record may be added, not even an empty one.
  EXPECT_THROW(scene.addEmpty(), std::logic_error);
  appendScene(text, scene);
  // Angstrom output scales the bohr positions by about 0.529, so 1, 2 and 3 become 0.529, 1.058
  // and 1.588; the empty line and the inc line follow the atom.
  EXPECT_EQ(text, " atom      C          0.529     1.058     1.588\n\ninc      1.000\n");
}

TEST(SceneModelUnit, BondRulesScaleEveryLengthButTheElementStickFollowsPicometresOnly) {
  // Per unit, the expected numbers of a marker rule (maximum 15, radius 0.03) and of an element
  // stick (maximum 2, radius 0.109); the colour value 1.000 is never scaled.
  const struct {
    LengthUnit unit;
    const char* marker;
    const char* element;
  } kCases[] = {
      {LengthUnit::Bohr, "     0.000    15.000     0.030     1.000",
       "     0.000     2.000     0.109     1.000"},
      {LengthUnit::Angstrom, "     0.000     7.938     0.016     1.000",
       "     0.000     1.058     0.109     1.000"},
      {LengthUnit::Picometre, "     0.000   793.766     1.588     1.000",
       "     0.000   105.835     5.768     1.000"},
  };
  // Worked: in angstrom, 15 × 0.529 gives 7.938 and the marker radius 0.03 gives 0.016, while the
  // stick radius 0.109 stays. In picometres 15 gives 793.766, 0.03 gives 1.588, and the stick
  // radius scales too, to 5.768. The stick maximum 2 scales in both, to 1.058 and 105.835.
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    SceneModel scene;
    scene.setUnit(c.unit);
    scene.add(SpeciesBond{.first = makeSymbol("Q"),
                          .second = makeSymbol("Q"),
                          .maximum = 15.0f,
                          .radius = 0.03f,
                          .colourValue = 1.0f});
    // Only this rule sets elementStick, and that is what holds its radius unscaled in angstrom;
    // the Q rule leaves the flag unset.
    scene.add(SpeciesBond{.first = makeSymbol("O"),
                          .second = makeSymbol("H"),
                          .maximum = 2.0f,
                          .radius = 0.109f,
                          .colourValue = 1.0f,
                          .elementStick = true});
    std::string text;
    appendScene(text, scene);
    EXPECT_EQ(text,
              std::string(" bonds     Q     Q ") + c.marker + "\n bonds     O     H " + c.element + "\n");
  }
}

// A frame lists the moving points block by block in the model's order: the
// atoms and their images, the corners, the surface points; the coordinate
// block stands even when the scene has no atom.
TEST(SceneModelFrames, MovingPointsGoBlockByBlockInModelOrder) {
  SceneModel scene;
  scene.setUnit(LengthUnit::Bohr);
  std::vector<Vec3> scratch;
  std::string frame;
  // An empty scene still gives the atom coordinate block, here as one empty line.
  appendMovingPoints(frame, scene, LengthUnit::Bohr, scratch);
  EXPECT_EQ(frame, "\n");

  // Of an empty record, a corner, its species and a plain surface point, only the corner and the
  // surface point move; each takes its own line after the empty atom line.
  scene.addEmpty();
  scene.add(CellCorner{'A', 1, {1.0f, 2.0f, 3.0f}});
  scene.add(CornerSpecies{'A', 1, 0.05f, {1.0f, 0.0f, 0.0f}});
  scene.add(PlainSurfacePoint{3, {4.0f, 5.0f, 6.0f}, 1});
  frame.clear();
  appendMovingPoints(frame, scene, LengthUnit::Bohr, scratch);
  EXPECT_EQ(frame, "\n   1.000   2.000   3.000\n   4.000   5.000   6.000\n");

  // In angstrom the structure atom, the bond image and the face copy each count as a moving point;
  // here all three are scaled by 0.529 and share one line.
  SceneModel atoms;
  atoms.setUnit(LengthUnit::Angstrom);
  atoms.add(StructureAtom{{'C', ' '}, {1.0f, 0.0f, 0.0f}});
  atoms.add(BondImage{.symbol = {'C', ' '}, .position = {0.0f, 2.0f, 0.0f}, .copyOf = {}});
  atoms.add(FaceCopy{{'C', ' '}, {0.0f, 0.0f, 3.0f}, {}});
  frame.clear();
  appendMovingPoints(frame, atoms, LengthUnit::Angstrom, scratch);
  EXPECT_EQ(frame, "   0.529   0.000   0.000   0.000   1.058   0.000   0.000   0.000   1.588\n");
}

// The positions of the scene's moving points in its order, as the frames
// list them: the atoms and images, the corners, the surface points.
std::vector<Vec3*> movingPoints(SceneModel& scene) {
  // The pointers let each frame's positions be written straight back into the scene. Surface
  // points are left out, and the round trip asserts that a scene with a movie holds none.
  std::vector<Vec3*> points;
  for (Vec3& p : scene.atoms().positions()) points.push_back(&p);
  for (BondImage& r : scene.records<BondImage>()) points.push_back(&r.position);
  for (CellCorner& r : scene.corners()) points.push_back(&r.position);
  return points;
}

// A frame header written again from what was read of it.
void appendHeaderOf(std::string& out, const std::string& header) {
  // A mode header is tried first and a step header second; a header that is neither adds a failure
  // and writes nothing, so the byte comparison fails as well.
  if (const auto mode = readModeFrameHeader(header)) {
    appendModeFrameHeader(out, mode->mode, mode->frequency, mode->amplitude);
  } else if (const auto step = readStepFrameHeader(header)) {
    appendFrameHeader(out, step->istep, step->latstep, step->label);
  } else {
    ADD_FAILURE() << "not a frame header: " << header;
  }
}

TEST(SceneModelRoundTrip, EveryExampleSceneAndMovieIsWrittenAgainByteForByte) {
  // Diagnostics are written to a temporary file, which is closed at the end.
  std::FILE* err = std::tmpfile();
  ASSERT_NE(err, nullptr);
  Diagnostics diagnostics(err, "test");
  std::size_t movies = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(QUORVEL_SOURCE_DIR) + "/examples")) {
    const std::filesystem::path out = entry.path() / "out";
    // Examples without out/l0.bs are skipped; a movie is checked only when out/l0.mv exists as
    // well.
    if (!std::filesystem::exists(out / "l0.bs")) continue;
    SCOPED_TRACE(entry.path().filename().string());
    SceneModel scene;
    ASSERT_TRUE(readSceneModel((out / "l0.bs").string(), scene, diagnostics));
    EXPECT_TRUE(scene.closed());
    std::string text;
    appendScene(text, scene);
    EXPECT_EQ(text, fileText(out / "l0.bs"));

    if (!std::filesystem::exists(out / "l0.mv")) continue;
    ++movies;
    // movingPoints leaves surface points out, so a scene with a movie must hold none for the
    // frames to line up with the points.
    ASSERT_TRUE(scene.records<SurfacePoint>().empty() && scene.records<PlainSurfacePoint>().empty());
    const std::vector<Vec3*> points = movingPoints(scene);
    std::vector<float> positions;
    // positions holds three floats per point, x, y, z in point order, which is the layout read
    // back below at 3 * i.
    for (const Vec3* p : points) positions.insert(positions.end(), p->begin(), p->end());
    MovieReader reader((out / "l0.mv").string(), diagnostics);
    ASSERT_TRUE(reader.open());
    std::string movie;
    std::vector<Vec3> scratchPoints;
    // The positions of each frame are copied back into the scene. Its header and points are then
    // written again, always in bohr, whatever unit the scene was written in.
    while (reader.nextFrame(positions)) {
      for (std::size_t i = 0; i < points.size(); ++i)
        *points[i] = {positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]};
      appendHeaderOf(movie, reader.header());
      appendMovingPoints(movie, scene, LengthUnit::Bohr, scratchPoints);
    }
    // failed tells a read error apart from the plain end that stops the loop.
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(movie, fileText(out / "l0.mv"));
  }
  // At least three examples must have a movie, so the movie comparison cannot pass by having run
  // on none.
  EXPECT_GE(movies, 3u);
  std::fclose(err);
}

}  // namespace
}  // namespace quorvel
