#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "formats/converted_run.hpp"

namespace quorvel {

// One whole run: `commandLine` holds the arguments after the program
// name. Writes the report to `out` and stop lines and diagnostics to `err`,
// creates its files in the current directory, and returns the exit status.
// `page` writes l0.html for --html: the page is drawn by a program above the
// converter, which hands its writer in (without one, --html is refused).
int runQuorvel(const std::vector<std::string>& commandLine, std::FILE* out, std::FILE* err,
               PageWriter page = nullptr);

}  // namespace quorvel
