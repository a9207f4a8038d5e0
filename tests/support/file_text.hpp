#pragma once
// The whole text of a file: one that a test wrote through a FILE*, or one
// named by its path.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The whole text of a temporary file written through a FILE*; closes it.
inline std::string readAll(std::FILE* file) {
  std::string text = textFromStart(file);
  std::fclose(file);
  return text;
}

// The whole text of the file at `path` (empty where it cannot be read).
inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace quorvel::testing_support
