#include <cstdio>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "process/process_start.hpp"

int main(int argc, char** argv) {
  if (!quorvel::prepareProcess()) return 2;
  std::vector<std::string> args(argv + 1, argv + argc);
  return quorvel::runQuorvel(args, stdout, stderr);
}
