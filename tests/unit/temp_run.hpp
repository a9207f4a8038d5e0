#pragma once
// A run record and its structure cursor working in a fresh temporary
// directory, which is the working directory while the object lives (phases
// read "ATOMR" and write "l0.bs" and "l0.mv" there). The console text is kept
// for inspection. RunSetup gives a test the state that the keyword header
// leaves, with its parts in agreement (a cell with its reciprocal vectors and
// volume), so that a phase can be tried alone.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "file_text.hpp"
#include "lattice/lattice.hpp"
#include "run/options.hpp"
#include "run/run.hpp"
#include "run/structure_cursor.hpp"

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
 public:
  TempRun() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "quorvel-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(dir_);
    console_ = std::tmpfile();
    if (console_ == nullptr) std::abort();
    run = std::make_unique<quorvel::Run>(console_);
    input = std::make_unique<quorvel::StructureCursor>(run->out);
  }
  // With a structure file: written as "INCOOR" and opened, and "l0.bs" created.
  explicit TempRun(const std::string& structure) : TempRun() {
    openStructure(structure);
    run->sceneFile.create((dir_ / "l0.bs").string());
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
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  TempRun(const TempRun&) = delete;
  TempRun& operator=(const TempRun&) = delete;

  void writeFile(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  void openStructure(const std::string& structure) {
    writeFile("INCOOR", structure);
    input->open((dir_ / "INCOOR").string());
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
  std::string readFile(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::filesystem::path& dir() const { return dir_; }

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
  std::filesystem::path dir_;
  std::filesystem::path previous_;
  std::FILE* console_ = nullptr;
};

}  // namespace quorvel::testing_support
