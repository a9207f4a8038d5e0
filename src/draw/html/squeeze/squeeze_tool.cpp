// The build's step that squeezes the viewer's joined script before it is
// built into the page: quorvel-page-squeeze INPUT OUTPUT.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "html/squeeze/script_squeeze.hpp"

int main(int argc, char** argv) {
  // Exit status 2 is for a wrong argument count; 1 is for a file that cannot be read or written,
  // or a script the squeeze refuses.
  if (argc != 3) {
    std::cerr << "usage: quorvel-page-squeeze INPUT OUTPUT\n";
    return 2;
  }
  // Binary mode keeps the bytes as they are, so the squeeze sees each "\n" it counts lines by.
  std::ifstream input(argv[1], std::ios::binary);
  if (!input) {
    std::cerr << "quorvel-page-squeeze: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string script{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  try {
    const std::string squeezed = quorvel::html::squeeze::squeezeScript(script);
    // The output is opened only after the squeeze succeeds, so a ScriptError leaves any existing
    // OUTPUT untouched.
    std::ofstream output(argv[2], std::ios::binary);
    output << squeezed;
    // Closing first makes a failed final flush show in the check below.
    output.close();
    if (!output) {
      std::cerr << "quorvel-page-squeeze: cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const quorvel::html::squeeze::ScriptError& error) {
    std::cerr << "quorvel-page-squeeze: " << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
