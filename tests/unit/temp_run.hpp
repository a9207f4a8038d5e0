#pragma once
// A run record working in a fresh temporary directory: the structure file is
// written there and opened, "l0.bs" is created there, and the console text is
// kept for inspection.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "run/run.hpp"

namespace quorvel::testing_support {

class TempRun {
 public:
  explicit TempRun(const std::string& structure) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "quorvel-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    console_ = std::tmpfile();
    run = std::make_unique<quorvel::Run>(console_);
    std::ofstream(dir_ / "INCOOR", std::ios::binary) << structure;
    run->structure.open((dir_ / "INCOOR").string());
    run->scene.create((dir_ / "l0.bs").string());
  }
  ~TempRun() {
    run.reset();
    std::fclose(console_);
    std::filesystem::remove_all(dir_);
  }
  TempRun(const TempRun&) = delete;
  TempRun& operator=(const TempRun&) = delete;

  std::string console() {
    run->out.flush();
    std::string text;
    std::rewind(console_);
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, console_)) > 0) text.append(chunk, n);
    return text;
  }
  std::string scene() {
    run->scene.flush();
    std::ifstream in(dir_ / "l0.bs", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::unique_ptr<quorvel::Run> run;

 private:
  std::filesystem::path dir_;
  std::FILE* console_ = nullptr;
};

}  // namespace quorvel::testing_support
