// Differential fuzz target: the quick routes of the fW.D edit (single fields
// and whole blocks written in place, in fixed and in separated fields)
// against the general 128-bit route, on any float. The first two bytes of an
// input pick the width (1 to 40) and decimals (0 to 30) of the edit and the
// third the values per line of the block; then come the floats, four bytes
// each, three to a point. Any difference aborts.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "text/layout.hpp"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// The separated field by the general route: the fixed field when it starts
// with a blank, else one blank and the value's text from a field wide
// enough for any float.
std::string separatedExact(float v, int width, int decimals) {
  std::string field;
  quorvel::appendFixedExact(field, v, width, decimals);
  if (field[0] == ' ') return field;
  std::string wide;
  quorvel::appendFixedExact(wide, v, 80, decimals);
  return " " + wide.substr(wide.find_first_not_of(' '));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int width = 1 + data[0] % 40;
  const int decimals = data[1] % 31;
  const int perLine = 1 + data[2] % 16;
  std::vector<std::array<float, 3>> points((size - 3) / 12);
  if (!points.empty()) std::memcpy(points.data(), data + 3, points.size() * sizeof(points[0]));
  std::vector<float> values;
  for (const std::array<float, 3>& point : points) values.insert(values.end(), point.begin(), point.end());

  std::string general;
  std::string generalSeparated;
  std::size_t inLine = 0;
  for (const float v : values) {
    std::string quick;
    quorvel::appendFixed(quick, v, width, decimals);
    std::string exact;
    quorvel::appendFixedExact(exact, v, width, decimals);
    check(quick == exact);
    check(quick.size() == static_cast<std::size_t>(width));
    general += exact;
    std::string separated;
    quorvel::appendFixed(separated, v, width, decimals, quorvel::NumberFields::Separated);
    check(separated == separatedExact(v, width, decimals));
    generalSeparated += separated;
    if (++inLine == static_cast<std::size_t>(perLine)) {
      general += '\n';
      generalSeparated += '\n';
      inLine = 0;
    }
  }
  if (values.empty() || inLine != 0) {
    general += '\n';
    generalSeparated += '\n';
  }

  std::string block = "text before the block";
  quorvel::appendFixedBlock(block, points, perLine, width, decimals);
  check(block == "text before the block" + general);
  block = "text before the block";
  quorvel::appendFixedBlock(block, points, perLine, width, decimals, quorvel::NumberFields::Separated);
  check(block == "text before the block" + generalSeparated);
  return 0;
}
