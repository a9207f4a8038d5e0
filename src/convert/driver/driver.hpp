#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace quorvel {

// One whole run: `commandLine` holds the arguments after the program
// name. Writes the report to `out` and stop lines and diagnostics to `err`,
// creates its files in the current directory, and returns the exit status.
int runQuorvel(const std::vector<std::string>& commandLine, std::FILE* out, std::FILE* err);

}  // namespace quorvel
