// Fuzz target over a whole quorvel-svg run. The input holds, in order: one
// byte that picks the options, the scene file, and optionally, after a line
// "@@MOVIE@@", the movie file. Each input runs in the same scratch folder,
// in-process, warnings sent to /dev/null. A run must end with status 0 or 2,
// and a picture it writes must be whole and hold no text a number cannot be.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "../../fuzz/scratch_folder.hpp"
#include "svg/program.hpp"

using namespace quorvel::fuzzing;

namespace {

// Options picked by the first byte: bits 0-1 the frames, bits 2-4 the view, bit 5 a tiny canvas.
std::vector<std::string> optionsFor(std::uint8_t pick) {
  static const char* const kFrames[][2] = {
      {"--frame", "0"}, {"--frame", "1"}, {"--frame", "2"}, {"--animate", ""}};
  static const char* const kViews[] = {"z", "x", "-y", "1,1,1", "0.3,-2,0.7", "-z", "0,0.001,-1", "1e-9,0,0"};
  std::vector<std::string> args{"-o", "out.svg", "--view", kViews[(pick >> 2) & 7]};
  args.emplace_back(kFrames[pick & 3][0]);
  if (*kFrames[pick & 3][1] != '\0') args.emplace_back(kFrames[pick & 3][1]);
  if (pick & 32) args.insert(args.end(), {"--size", "16x16"});
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  enterScratchFolder("quorvel-svg-fuzz");
  if (size == 0) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::remove("l0.mv");
  std::remove("out.svg");
  writeInputFiles(rest, "@@MOVIE@@", "l0.bs", "l0.mv");
  const int status = quorvel::svg::runQuorvelSvg(optionsFor(data[0]), devNull(), devNull());
  if (status != 0 && status != 2) std::abort();
  std::ifstream in("out.svg", std::ios::binary);
  if (status == 2 && in) std::abort();  // a failed run leaves no picture
  if (status == 0) {
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!svg.starts_with("<?xml") || !svg.ends_with("</svg>\n")) std::abort();
    if (svg.find("nan") != std::string::npos || svg.find("inf") != std::string::npos) std::abort();
  }
  return 0;
}
