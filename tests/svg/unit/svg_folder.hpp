#pragma once
// A fresh temporary folder that is the working directory while the object
// lives, with quorvel-svg runs whose standard output and error are kept.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "svg/program.hpp"

namespace quorvel::svg::testing {

struct SvgRun {
  int status = 0;
  std::string out;
  std::string err;
};

inline std::string readAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
  std::fclose(file);
  return text;
}

class SvgFolder {
 public:
  SvgFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-svg-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~SvgFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  SvgFolder(const SvgFolder&) = delete;
  SvgFolder& operator=(const SvgFolder&) = delete;

  void write(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

  static SvgRun run(const std::vector<std::string>& args) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (out == nullptr || err == nullptr) std::abort();
    SvgRun result;
    result.status = runQuorvelSvg(args, out, err);
    result.out = readAll(out);
    result.err = readAll(err);
    return result;
  }

 private:
  std::filesystem::path dir_;
  std::filesystem::path previous_;
};

}  // namespace quorvel::svg::testing
