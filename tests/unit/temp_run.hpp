#pragma once
// A run record and its structure cursor working in a fresh temporary
// directory (a WorkFolder), which is the working directory while the object
// lives (phases read "ATOMR" and write "l0.bs" and "l0.mv" there). The
// console text is kept for inspection. RunSetup gives a test the state that
// the keyword header leaves, with its parts in agreement (a cell with its
// reciprocal vectors and volume), so that a phase can be tried alone.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "file_text.hpp"
#include "lattice/lattice.hpp"
#include "run/options.hpp"
#include "run/run.hpp"
#include "run/structure_cursor.hpp"
#include "work_folder.hpp"

namespace quorvel::testing_support {

// What the keyword header leaves for the phases after it, built step by
// step: RunSetup().inBox(10, 10, 10).completingBonds().
struct RunSetup {
  RunSetup& inCell(const Cell& vectors) {
    cell = vectors;
    return *this;
  }
  // A cell with edges a, b and c along x, y and z (bohr).
  RunSetup& inBox(float a, float b, float c) { return inCell(Cell{{{a, 0, 0}, {0, b, 0}, {0, 0, c}}}); }
  RunSetup& completingBonds(bool on = true) {
    completion.allbonds = on;
    return *this;
  }
  RunSetup& completingFaces(bool on = true) {
    completion.allface = on;
    return *this;
  }
  template <class Value>
  RunSetup& keyword(Value KeywordOptions::*option, Value value) {
    keywords.*option = value;
    return *this;
  }

  std::optional<Cell> cell;  // the header's cell; none for a molecule
  KeywordOptions keywords;
  Completion completion;
};

class TempRun {
  // The first member: made before the run and removed after it.
  WorkFolder folder_;

 public:
  TempRun() {
    console_ = std::tmpfile();
    if (console_ == nullptr) std::abort();
    run = std::make_unique<quorvel::Run>(console_);
    input = std::make_unique<quorvel::StructureCursor>(run->out);
  }
  // With a structure file: written as "INCOOR" and opened, and "l0.bs" created.
  explicit TempRun(const std::string& structure) : TempRun() {
    openStructure(structure);
    run->sceneFile.create((dir() / "l0.bs").string());
  }
  // The same, read from just after the keyword header, which left `setup`
  // and the scene writing in the unit its keywords ask for.
  TempRun(const std::string& structure, const RunSetup& setup) : TempRun(structure) {
    apply(setup);
    run->scene.setUnit(setup.keywords.lengthUnit());
  }
  ~TempRun() {
    input.reset();
    run.reset();
    std::fclose(console_);
  }
  TempRun(const TempRun&) = delete;
  TempRun& operator=(const TempRun&) = delete;

  void writeFile(const std::string& name, const std::string& content) { folder_.write(name, content); }
  void openStructure(const std::string& structure) {
    writeFile("INCOOR", structure);
    input->open((dir() / "INCOOR").string());
  }
  // Settles the options, and the scene's unit with them, for a test that
  // starts after the coordinate section without a RunSetup.
  void settle(const RunOptions& options) {
    run->scene.setUnit(options.lengthUnit());
    run->settle(options);
  }
  // The header's results as `setup` gives them.
  void apply(const RunSetup& setup) {
    HeaderResult& header = run->header;
    header.keywords = setup.keywords;
    header.completion = setup.completion;
    header.xtal = Lattice{};
    header.cellVolume = 0.0f;
    if (setup.cell) {
      header.xtal.ndim = 3;
      header.xtal.cellvec = *setup.cell;
      recip(header.xtal.cellvec, header.xtal.recvec, header.cellVolume);
    }
  }
  std::string readFile(const std::string& name) const { return folder_.read(name); }
  const std::filesystem::path& dir() const { return folder_.dir(); }

  std::string console() {
    run->out.flush();
    return textFromStart(console_);
  }
  // The scene built so far, written, closed and put in place.
  std::string scene() {
    if (run->sceneFile.isOpen()) run->sceneFile.write(run->scene);
    run->sceneFile.close();
    run->sceneFile.install();
    return readFile("l0.bs");
  }

  std::unique_ptr<quorvel::Run> run;
  std::unique_ptr<quorvel::StructureCursor> input;

 private:
  std::FILE* console_ = nullptr;
};

}  // namespace quorvel::testing_support
