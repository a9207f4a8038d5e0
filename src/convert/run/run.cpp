#include "run/run.hpp"

#include <stdexcept>

#include "text/terminal_text.hpp"

namespace quorvel {

Run::Run(std::FILE* consoleFile) : out(consoleFile, "standard output", false) {
  // Lines echoed from the input must not drive the user's terminal; a report
  // going to a file or a pipe stays byte for byte.
  out.maskControlCharacters(isTerminal(consoleFile));
}

void Run::settle(const RunOptions& options) {
  if (settled_) throw std::logic_error("the options are settled once");
  opt_ = options;
  settled_ = true;
}

}  // namespace quorvel
