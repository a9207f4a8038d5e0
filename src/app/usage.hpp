#pragma once
#include <cstdio>
#include <string_view>

namespace quorvel {

// True for "-h", "--help" and "--version".
bool isInformationRequest(std::string_view arg);
// Prints the usage text or the version line for such an argument.
void printInformation(std::string_view arg, std::FILE* out);

}  // namespace quorvel
