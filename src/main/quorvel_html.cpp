/*
 * Hands the arguments after the program name, with stdout and stderr, to runQuorvelHtml.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "html/program.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return quorvel::html::runQuorvelHtml(args, stdout, stderr);
}
