/*
 * Hands the arguments after the program name to runQuorvel and exits with its status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/driver.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return quorvel::runQuorvel(args, stdout, stderr);
}
