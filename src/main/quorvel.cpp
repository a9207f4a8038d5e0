#include "driver/driver.hpp"
#include "html/page_writer.hpp"
#include "process/process_start.hpp"

// The converter writes the page of quorvel-html for --html: the page's
// builder lives with that program, above the converter, and is handed in here.
int main(int argc, char** argv) {
  return quorvel::runProcess(argc, argv, "quorvel",
                             [](const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
                               return quorvel::runQuorvel(args, out, err, quorvel::html::writeConverterPage);
                             });
}
