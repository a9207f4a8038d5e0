/*
 * Runs runQuorvelSvg on the arguments after the program name, but only once prepareProcess has
 * succeeded.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "svg/program.hpp"
#include "text/process_start.hpp"

int main(int argc, char** argv) {
  // A failed preparation ends the process with status 2, before any argument is looked at.
  if (!quorvel::prepareProcess()) return 2;
  std::vector<std::string> args(argv + 1, argv + argc);
  return quorvel::svg::runQuorvelSvg(args, stdout, stderr);
}
