#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "process/process_start.hpp"
#include "svg/program.hpp"

int main(int argc, char** argv) {
  if (!quorvel::prepareProcess()) return 2;
  // Memory runs out on a scene too large for the machine (or a limit set
  // with ulimit): one line and status 2, as for any other failure.
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    return quorvel::svg::runQuorvelSvg(args, stdout, stderr);
  } catch (const std::bad_alloc&) {
    std::fputs("quorvel-svg: out of memory\n", stderr);
    return 2;
  }
}
