// Differential fuzz target: the line reader, which finds line feeds in
// blocks and copies lines a fixed size at a time, with its usual blocks and
// with blocks as small as the input asks, against the plainest reading of the
// same bytes one by one. Input: one byte for the block size, one for where to
// rewind, then the file. Any difference aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "scratch_folder.hpp"
#include "text/line_file.hpp"

using namespace quorvel::fuzzing;

namespace {

constexpr const char* kFile = "LINES";

void check(bool condition) {
  if (!condition) std::abort();
}

// The lines of a file as the line buffer must show them: the bytes before
// each line feed (and after the last one, when there are any), less one
// carriage return at the end, cut or padded with blanks to 121 columns.
std::vector<std::string> referenceLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  auto finish = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line.resize(quorvel::kLineWidth, ' ');
    lines.push_back(line);
    line.clear();
  };
  for (const char c : bytes) {
    if (c == '\n') {
      finish();
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) finish();
  return lines;
}

// Reads the file in blocks of `blockBytes`, rewinding once after
// `rewindAfter` lines, and compares every line, the line numbers and the end
// with `expected`.
void readAndCompare(std::size_t blockBytes, const std::vector<std::string>& expected,
                    std::size_t rewindAfter) {
  quorvel::LineFile file(blockBytes);
  file.open(kFile);
  std::string linebuf(quorvel::kLineWidth, '#');
  for (std::size_t k = 0; k < rewindAfter && k < expected.size(); ++k) {
    check(file.readLine(linebuf) == quorvel::LineOutcome::Read);
    check(linebuf == expected[k]);
  }
  file.rewind();
  for (std::size_t k = 0; k < expected.size(); ++k) {
    check(file.readLine(linebuf) == quorvel::LineOutcome::Read);
    check(linebuf == expected[k]);
    check(file.lineNumber() == static_cast<std::int64_t>(k + 1));
  }
  const std::string last = linebuf;
  check(file.readLine(linebuf) == quorvel::LineOutcome::End);
  check(file.readLine(linebuf) == quorvel::LineOutcome::End);
  check(linebuf == last);  // the end leaves the buffer as it was
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t blockBytes = 1 + data[0] % 200;
  const std::size_t rewindAfter = data[1] % 16;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  enterScratchFolder("quorvel-fuzz-lines");
  writeFile(kFile, bytes);

  const std::vector<std::string> expected = referenceLines(bytes);
  readAndCompare(std::size_t{1} << 16, expected, rewindAfter);
  readAndCompare(blockBytes, expected, rewindAfter);
  return 0;
}
