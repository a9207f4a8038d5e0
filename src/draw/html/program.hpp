#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace quorvel::html {

// One run of quorvel-html: `args` without the program name; the page goes
// to its file or to `out`, warnings and errors to `err`. Returns the exit status.
int runQuorvelHtml(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace quorvel::html
