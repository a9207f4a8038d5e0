#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Said of "l0.bs" and "l0.mv" by every run that ends with exit status 2, and
// by a failed run that puts what it read aside.
inline constexpr const char* kUntouched = "l0.bs and l0.mv were not touched";

// True for "-h", "--help" and "--version".
bool isInformationRequest(std::string_view arg);
// Prints the usage text or the version line for such an argument.
void printInformation(std::string_view arg, std::FILE* out);

// The command line sorted out. Before "--", an argument beginning with "-" is
// an option; after it every argument is an operand, so that a file named
// "-x" can still be converted ("quorvel -- -x").
struct CommandArguments {
  std::vector<std::string> operands;  // structure file, drawing mode
  std::string information;            // the first information request, if any
  bool xyz = false;                   // --xyz: write l0.xyz as well
  bool html = false;                  // --html: write l0.html as well
  std::string unknownOption;          // the first option that is none of those
};
CommandArguments sortArguments(const std::vector<std::string>& args);
// The one line on standard error for an option that is no option.
std::string unknownOptionMessage(std::string_view option);
// The one line on standard error for operands that are not one structure
// file and a drawing mode: more than two, or a second one that names a file
// (`fileExists` tells) other than "f" or "b". Empty when they are fine.
std::string surplusOperandsMessage(const std::vector<std::string>& operands,
                                   bool (*fileExists)(const std::string&));

}  // namespace quorvel
