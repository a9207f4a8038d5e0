// The scene writer takes every length in bohr and writes it in the unit set
// on it; the element stick radius alone is scaled for picometres only.
#include "formats/scene_file.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "temp_run.hpp"

namespace quorvel {
namespace {

TEST(SceneFileUnit, LengthBeforeTheUnitAndASecondUnitAreProgrammingErrors) {
  testing_support::TempRun scratch;
  SceneFile scene;
  scene.create((scratch.dir() / "l0.bs").string());
  scene.writeEmpty();  // no length: needs no unit
  // Any write that carries a length throws logic_error before setUnit, and so does a second
  // setUnit, even to the same unit.
  EXPECT_THROW(scene.writeAtom(makeSymbol("C"), {1.0f, 2.0f, 3.0f}), std::logic_error);
  EXPECT_THROW(scene.writeSpec(makeSymbol("C"), 0.5f, {0.3f, 0.3f, 0.3f}), std::logic_error);
  scene.setUnit(LengthUnit::Angstrom);
  EXPECT_THROW(scene.setUnit(LengthUnit::Angstrom), std::logic_error);
  scene.writeAtom(makeSymbol("C"), {1.0f, 2.0f, 3.0f});
  scene.close();
  scene.install();
  // Lengths go in as bohr and come out at three decimals: 1, 2 and 3 bohr become 0.529, 1.058 and
  // 1.588 Å. The text is read only after install has put the file in place.
  EXPECT_EQ(scratch.readFile("l0.bs"), "\n atom      C          0.529     1.058     1.588\n");
}

TEST(SceneFileUnit, BondRulesScaleEveryLengthButTheElementStickFollowsPicometresOnly) {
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
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    testing_support::TempRun scratch;
    SceneFile scene;
    scene.create((scratch.dir() / "l0.bs").string());
    scene.setUnit(c.unit);
    // Every length of a bond rule is converted: the 15 bohr maximum becomes 7.938 Å or 793.766 pm,
    // and the 0.03 radius becomes 0.016 Å or 1.588 pm; the final 1.0 never changes.
    scene.writeBond(makeSymbol("Q"), makeSymbol("Q"), {.minimum = 0.0f, .maximum = 15.0f, .radius = 0.03f},
                    1.0f);
    // The 2.0 length is converted like the rest (1.058 Å, 105.835 pm). The 0.109 stick radius is
    // written as given for bohr and ångström and becomes 5.768 only for picometres.
    scene.writeElementBond(makeSymbol("O"), makeSymbol("H"), 2.0f, 0.109f, 1.0f);
    scene.close();
    scene.install();
    EXPECT_EQ(scratch.readFile("l0.bs"),
              std::string(" bonds     Q     Q ") + c.marker + "\n bonds     O     H " + c.element + "\n");
  }
}

}  // namespace
}  // namespace quorvel
