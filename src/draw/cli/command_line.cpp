/*
 * Helpers shared by the drawing programs' command lines: matching one argument against an option
 * row, taking a value from the next argument, checking the scene and movie names, the size and the
 * view, and answering a mistake, --help or --version before any file is read. Each reader that
 * returns false leaves a description in `problem`.
 */
#include "cli/command_line.hpp"

#include <cerrno>
#include <cstring>

#include "text/whole_number.hpp"

namespace quorvel::drawing {

// An exact name is tried first and carries no value even for an option that takes one, so the
// caller then fetches the next argument; joined values are tried only for options that take them.
bool matchOption(const std::string& arg, const char* shortName, const char* longName, bool takesValue,
                 std::string& name, std::string& value, bool& hasValue) {
  hasValue = false;
  if ((shortName != nullptr && arg == shortName) || (longName != nullptr && arg == longName)) {
    name = arg;
    return true;
  }
  if (!takesValue) return false;
  if (longName != nullptr && arg.starts_with(std::string(longName) + "=")) {
    name = longName;
    value = arg.substr(name.size() + 1);
    hasValue = true;
    return true;
  }
  // With shortName "-o", "-ofile" gives the value "file"; an argument starting "--" is never split
  // this way.
  if (shortName != nullptr && !arg.starts_with("--") && arg.starts_with(shortName)) {
    name = shortName;
    value = arg.substr(name.size());
    hasValue = true;
    return true;
  }
  return false;
}

bool followingValue(const std::vector<std::string>& args, std::size_t& index, const std::string& name,
                    std::string& value, std::string& problem) {
  // The option is the last argument, so there is no value to take.
  if (index + 1 == args.size()) {
    problem = "option " + name + " needs a value";
    return false;
  }
  // Advancing index makes the caller's loop skip the value rather than read it as a file name.
  value = args[++index];
  return true;
}

bool takeSceneAndMovie(const std::vector<std::string>& files, std::string& scene, std::string& movie,
                       std::string& problem) {
  if (files.size() > 2) {
    problem = "too many files: " + files[2] + " (at most a scene and a movie)";
    return false;
  }
  // A file that is not named leaves scene or movie as it was.
  if (!files.empty()) scene = files[0];
  if (files.size() == 2) movie = files[1];
  return true;
}

bool readable(bool read, const char* takes, const std::string& value, QuoteValue quote,
              std::string& problem) {
  if (!read) problem = std::string(takes) + ", not " + quote(value);
  return read;
}

bool readViewOption(const std::string& value, std::optional<View>& view, QuoteValue quote,
                    std::string& problem) {
  // emplace gives parseView a freshly constructed View to fill.
  return readable(parseView(value, view.emplace()),
                  "--view takes x, y, z, -x, -y, -z or three numbers such as 1,1,1", value, quote, problem);
}

bool readOutputName(const std::string& name, const std::string& value, std::string& output,
                    std::string& problem) {
  if (value.empty()) {
    problem = "option " + name + " needs a file name";
    return false;
  }
  output = value;
  return true;
}

bool readSize(std::string_view text, long largest, int& width, int& height) {
  const std::size_t x = text.find('x');
  long w = 0;
  long h = 0;
  if (x == std::string_view::npos || !readInteger(text.substr(0, x), w) ||
      !readInteger(text.substr(x + 1), h)) {
    return false;
  }
  // For "640x480", w is 640 and h is 480; "15x480" fails the smallest size, and on any failure
  // width and height stay unchanged.
  constexpr long kSmallest = 16;
  if (w < kSmallest || w > largest || h < kSmallest || h > largest) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

std::optional<int> answerCommandLine(bool read, const std::string& problem, Request request,
                                     std::string_view program, const char* help, std::FILE* out,
                                     Diagnostics& diagnostics) {
  if (!read) {
    diagnostics.error(problem + " (see " + std::string(program) + " --help)");
    return kFailure;
  }
  // Nothing to answer: the caller goes on to run.
  if (request == Request::kRun) return std::nullopt;
  const std::string text =
      request == Request::kHelp ? std::string(help) : std::string(program) + " " QUORVEL_VERSION "\n";
  // A reader that has gone (| head -1) or a full disk: the text is lost.
  if (std::fputs(text.c_str(), out) < 0 || std::fflush(out) != 0) {
    diagnostics.error(std::string("cannot write standard output: ") + std::strerror(errno));
    return kFailure;
  }
  return 0;
}

}  // namespace quorvel::drawing
