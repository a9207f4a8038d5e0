// Differential fuzz target: the line reader, which finds line feeds in
// blocks and copies lines a fixed size at a time, with its usual blocks and
// with blocks as small as the input asks, against the plainest reading of the
// same bytes one by one; and the same reading engine under the rules of the
// scene and movie readers (lines cut at a longest length, a NUL byte
// refused). Input: one byte for the block size, one for where to rewind and
// the longest line, then the file. Any difference aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "scratch_folder.hpp"
#include "text/line_file.hpp"
#include "text/line_source.hpp"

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

// The lines of the file split at line feeds (and the bytes after the last
// one, when there are any), untouched.
std::vector<std::string_view> rawLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t feed = bytes.find('\n');
    lines.push_back(bytes.substr(0, feed));
    bytes.remove_prefix(feed == std::string_view::npos ? bytes.size() : feed + 1);
  }
  return lines;
}

// Reads the file with lines of at most `longest` bytes and NUL bytes
// refused: every line's head, cut where it is longer, up to the first line
// that holds a NUL byte, which fails (a cut line whose NUL byte lies past
// what was read with its head may show that head first).
void readRecordsAndCompare(std::size_t bufferBytes, std::size_t longest, std::string_view bytes) {
  quorvel::LineSource lines(
      quorvel::LineRules{.longest = longest, .bufferBytes = bufferBytes, .refuseNul = true});
  check(lines.open(kFile));
  std::string_view line;
  std::int64_t number = 0;
  for (const std::string_view expected : rawLines(bytes)) {
    ++number;
    const std::size_t nul = expected.find('\0');
    quorvel::LineOutcome outcome = lines.next(line);
    if (nul != std::string_view::npos && nul > longest && outcome == quorvel::LineOutcome::Read) {
      check(line == expected.substr(0, longest) && lines.lineCut());
      outcome = lines.next(line);
    }
    check(lines.lineNumber() == number);
    if (nul != std::string_view::npos) {
      check(outcome == quorvel::LineOutcome::Failed && lines.failed());
      check(lines.next(line) == quorvel::LineOutcome::Failed);
      return;
    }
    check(outcome == quorvel::LineOutcome::Read);
    check(line == expected.substr(0, longest));
    check(lines.lineCut() == (expected.size() > longest));
  }
  check(lines.next(line) == quorvel::LineOutcome::End);
  check(lines.next(line) == quorvel::LineOutcome::End);
  check(!lines.failed());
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
  const std::size_t longest = 1 + data[1] / 16;
  readRecordsAndCompare(std::size_t{1} << 16, longest, bytes);
  readRecordsAndCompare(longest + blockBytes, longest, bytes);
  return 0;
}
