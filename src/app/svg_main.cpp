#include <cstdio>
#include <string>
#include <vector>

#include "svg/program.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return quorvel::svg::runQuorvelSvg(args, stdout, stderr);
}
