#pragma once
// A fresh working folder (see work_folder.hpp) with quorvel-svg runs whose
// standard output and error are kept.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "svg/program.hpp"
#include "work_folder.hpp"

namespace quorvel::svg::testing {

using testing_support::readAll;

struct SvgRun {
  int status = 0;
  std::string out;
  std::string err;
};

class SvgFolder : public testing_support::WorkFolder {
 public:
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
};

}  // namespace quorvel::svg::testing
