#include "driver/driver.hpp"
#include "process/process_start.hpp"

int main(int argc, char** argv) { return quorvel::runProcess(argc, argv, "quorvel", quorvel::runQuorvel); }
