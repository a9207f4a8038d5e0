#pragma once
// The command line of a drawing program: a table of options, one row each,
// walked the same way by every program; the scene and movie named after
// them; and what the line asks before any file is read (a mistake, --help,
// --version).
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/view.hpp"
#include "text/diagnostics.hpp"

namespace quorvel::drawing {

// The exit status of every failure.
inline constexpr int kFailure = 2;

enum class Request { kRun, kHelp, kVersion };

// Reads an option's value (empty for one that takes none) into `reading`;
// false with a description in `problem` when the value will not do. `name`
// is the option as it was written.
template <class Reading>
using ReadOption = bool (*)(Reading& reading, const std::string& name, const std::string& value,
                            std::string& problem);

// One row per option: its names, whether it takes a value, how it is read,
// and its lines of the help text.
template <class Reading>
struct OptionRow {
  const char* shortName;  // nullptr where there is none; with a value also "-oVALUE"
  const char* longName;   // nullptr where there is none; with a value also "--name=VALUE"
  bool takesValue;
  ReadOption<Reading> read;
  // --help and --version: the request they set is answered at once,
  // whatever follows them.
  bool answersAtOnce;
  const char* help;
};

// True when `arg` is the option of a row with these names; then `name` is
// its name and `value` a value joined to it ("--name=VALUE", "-oVALUE"),
// with `hasValue`.
bool matchOption(const std::string& arg, const char* shortName, const char* longName, bool takesValue,
                 std::string& name, std::string& value, bool& hasValue);

// The value of option `name` that follows it at `args[index]` (`index` then
// steps past it); false with a description in `problem` at the end of the
// line.
bool followingValue(const std::vector<std::string>& args, std::size_t& index, const std::string& name,
                    std::string& value, std::string& problem);

// Walks the command line: each option is read through its row into
// `reading`; the other arguments ("-" and all after "--" too) are file
// names. False with a description in `problem` at the first mistake; stops
// at an option that answers at once.
template <class Reading, std::size_t N>
bool readArguments(const std::vector<std::string>& args, const OptionRow<Reading> (&rows)[N],
                   Reading& reading, std::vector<std::string>& files, std::string& problem) {
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnd || arg == "-" || arg.empty() || arg[0] != '-') {
      files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    std::string name;
    std::string value;
    bool hasValue = false;
    const OptionRow<Reading>* row = nullptr;
    for (const OptionRow<Reading>& candidate : rows) {
      if (matchOption(arg, candidate.shortName, candidate.longName, candidate.takesValue, name, value,
                      hasValue)) {
        row = &candidate;
        break;
      }
    }
    if (row == nullptr) {
      problem = "unknown option " + arg;
      return false;
    }
    if (row->takesValue && !hasValue && !followingValue(args, i, name, value, problem)) return false;
    if (!row->read(reading, name, value, problem)) return false;
    if (row->answersAtOnce) return true;
  }
  return true;
}

// The help text: `head`, the rows' lines in their order, `tail`.
template <class Reading, std::size_t N>
std::string helpText(const char* head, const OptionRow<Reading> (&rows)[N], const char* tail) {
  std::string help = head;
  for (const OptionRow<Reading>& row : rows) help += row.help;
  return help + tail;
}

// The scene and the movie named on the command line, where they are; false
// with a description in `problem` when more files are named.
bool takeSceneAndMovie(const std::vector<std::string>& files, std::string& scene, std::string& movie,
                       std::string& problem);

// How a program's messages show a value it refuses, quotes included.
using QuoteValue = std::string (*)(std::string_view value);

// `read`, else false with "WHAT IT TAKES, not VALUE" in `problem`, the
// value shown by `quote`.
bool readable(bool read, const char* takes, const std::string& value, QuoteValue quote, std::string& problem);

// Reads the value of --view, "x", "-z", ... or three numbers such as 1,1,1;
// else false with what --view takes in `problem`, the value shown by `quote`.
bool readViewOption(const std::string& value, std::optional<View>& view, QuoteValue quote,
                    std::string& problem);

// Reads the value of -o or --output; false for an empty name.
bool readOutputName(const std::string& name, const std::string& value, std::string& output,
                    std::string& problem);

// Reads WIDTHxHEIGHT, each from 16 to `largest`.
bool readSize(std::string_view text, long largest, int& width, int& height);

// What the command line asks before any file is read: its mistake (one line
// that points to --help, and exit status kFailure), the help text or the
// version (status 0, or kFailure with one line when standard output takes
// no text); nothing when the program is to run.
std::optional<int> answerCommandLine(bool read, const std::string& problem, Request request,
                                     std::string_view program, const char* help, std::FILE* out,
                                     Diagnostics& diagnostics);

}  // namespace quorvel::drawing
