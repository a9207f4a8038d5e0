// Fuzz target over a whole run. The input holds, in order: one byte that
// picks the drawing mode (its two low bits) and whether l0.xyz is written
// too (its third bit), the structure file, and optionally, after a line
// "@@ATOMR@@", the radius override file. Each input runs in the same scratch
// folder, in-process, with the report and stop lines sent to /dev/null.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.hpp"
#include "scratch_folder.hpp"

using namespace quorvel::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  enterScratchFolder("quorvel-fuzz");
  if (size == 0) return 0;
  static const char* const kModes[] = {"", "f", "b", "x"};
  const char* mode = kModes[data[0] % 4];
  const bool xyz = (data[0] & 4) != 0;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::remove("ATOMR");
  std::remove("l0.bs");
  std::remove("l0.mv");
  std::remove("l0.xyz");
  writeInputFiles(rest, "@@ATOMR@@", "INCOOR", "ATOMR");
  std::vector<std::string> args;
  if (xyz) args.emplace_back("--xyz");
  args.emplace_back("INCOOR");
  if (*mode != '\0') args.emplace_back(mode);
  int status = quorvel::runQuorvel(args, devNull(), devNull());
  if (status < 0 || status > 2) std::abort();
  return 0;
}
