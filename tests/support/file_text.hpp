#pragma once
// The whole text of a temporary file that a test wrote through a FILE*.
#include <cstdio>
#include <string>

namespace quorvel::testing_support {

// Reads `file` from its start to its end; the file stays open.
inline std::string textFromStart(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
  return text;
}

}  // namespace quorvel::testing_support
