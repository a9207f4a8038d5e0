/*
 * Recognises the help and version arguments, then prints either the program name with its version
 * or a one-line usage text.
 */
#include "run/usage.hpp"

namespace quorvel {

bool isInformationRequest(std::string_view arg) {
  return arg == "-h" || arg == "--help" || arg == "--version";
}

void printInformation(std::string_view arg, std::FILE* out) {
  if (arg == "--version") {
    std::fputs("quorvel " QUORVEL_VERSION "\n", out);
    return;
  }
  std::fputs("usage: quorvel [structure-file [f|b]]\n", out);
}

}  // namespace quorvel
