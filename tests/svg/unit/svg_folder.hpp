#pragma once
// A fresh working folder (see work_folder.hpp) with quorvel-svg runs whose
// standard output and error are kept.
#include <string>
#include <vector>

#include "program_run.hpp"
#include "svg/program.hpp"
#include "work_folder.hpp"

namespace quorvel::svg::testing {

using SvgRun = testing_support::ProgramRun;

class SvgFolder : public testing_support::WorkFolder {
 public:
  static SvgRun run(const std::vector<std::string>& args) {
    return testing_support::runProgram(runQuorvelSvg, args);
  }
};

}  // namespace quorvel::svg::testing
