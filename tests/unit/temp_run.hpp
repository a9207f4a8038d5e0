#pragma once
// A run record working in a fresh temporary directory, which is the working
// directory while the object lives (phases read "ATOMR" and write "l0.bs" and
// "l0.mv" there). The console text is kept for inspection.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "file_text.hpp"
#include "run/run.hpp"

namespace quorvel::testing_support {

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
  }
  // With a structure file: written as "INCOOR" and opened, and "l0.bs" created.
  explicit TempRun(const std::string& structure) : TempRun() {
    openStructure(structure);
    run->scene.create((dir_ / "l0.bs").string());
  }
  ~TempRun() {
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
    run->structure.open((dir_ / "INCOOR").string());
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
  // The scene written so far, closed and put in place.
  std::string scene() {
    run->scene.close();
    run->scene.install();
    return readFile("l0.bs");
  }

  std::unique_ptr<quorvel::Run> run;

 private:
  std::filesystem::path dir_;
  std::filesystem::path previous_;
  std::FILE* console_ = nullptr;
};

}  // namespace quorvel::testing_support
