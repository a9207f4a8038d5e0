#include "html/program.hpp"
#include "process/process_start.hpp"

int main(int argc, char** argv) {
  return quorvel::runProcess(argc, argv, "quorvel-html", quorvel::html::runQuorvelHtml);
}
