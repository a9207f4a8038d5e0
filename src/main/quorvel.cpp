#include <cstdio>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "html/page_writer.hpp"
#include "process/process_start.hpp"

// The converter writes the page of quorvel-html for --html: the page's
// builder lives with that program, above the converter, and is handed in here.
int main(int argc, char** argv) {
  if (!quorvel::prepareProcess()) return 2;
  std::vector<std::string> args(argv + 1, argv + argc);
  return quorvel::runQuorvel(args, stdout, stderr, quorvel::html::writeConverterPage);
}
