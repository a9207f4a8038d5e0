#include "process/process_start.hpp"
#include "svg/program.hpp"

int main(int argc, char** argv) {
  return quorvel::runProcess(argc, argv, "quorvel-svg", quorvel::svg::runQuorvelSvg);
}
