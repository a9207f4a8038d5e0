#pragma once
// What the fuzz targets share: a scratch folder that every input of a
// process runs in, input files written there, and /dev/null for the text a
// run prints.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quorvel::fuzzing {

inline std::FILE* devNull() {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  return sink;
}

// Creates a folder /tmp/NAME-XXXXXX and moves into it, once per process.
inline void enterScratchFolder(std::string_view name) {
  static bool entered = false;
  if (entered) return;
  entered = true;
  std::string pattern = "/tmp/" + std::string(name) + "-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) std::abort();
}

inline void writeFile(const char* name, std::string_view content) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) std::abort();
  std::fwrite(content.data(), 1, content.size(), file);
  std::fclose(file);
}

// Writes `input` into the file `first`; where a line `marker` (e.g.
// "@@ATOMR@@") splits it, the part after that line goes into `second`.
inline void writeInputFiles(std::string_view input, std::string_view marker, const char* first,
                            const char* second) {
  const std::string split = "\n" + std::string(marker) + "\n";
  const std::size_t at = input.find(split);
  if (at == std::string_view::npos) {
    writeFile(first, input);
    return;
  }
  writeFile(first, input.substr(0, at + 1));
  writeFile(second, input.substr(at + split.size()));
}

}  // namespace quorvel::fuzzing
