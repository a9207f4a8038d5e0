#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace quorvel::svg {

// One run of quorvel-svg: `args` without the program name; the picture goes
// to its file or to `out`, warnings and errors to `err`. Returns the exit status.
int runQuorvelSvg(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace quorvel::svg
