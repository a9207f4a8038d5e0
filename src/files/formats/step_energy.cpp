#include "formats/step_energy.hpp"

#include <array>

#include "text/real_text.hpp"

namespace quorvel {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A plain decimal that every reader of the outputs takes as it is: a sign,
// digits with a point, an exponent with E; no Fortran D exponent, and no
// exponent without its letter ("1.5+3"): a sign stands only first or right
// after the E.
bool isPlainNumber(std::string_view text) {
  float value = 0.0f;
  if (text.find_first_not_of("+-.0123456789eE") != std::string_view::npos) return false;
  for (std::size_t at = text.find_first_of("+-", 1); at != std::string_view::npos;
       at = text.find_first_of("+-", at + 1)) {
    if (text[at - 1] != 'e' && text[at - 1] != 'E') return false;
  }
  return parseRealText(text, 0, value);
}

// The number after the first `name` that stands as a word (a blank or "|"
// on either side, or the line's start) and is followed by "=".
std::string numberAfter(std::string_view line, std::string_view name) {
  for (std::size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if (at > 0 && !isBlank(line[at - 1]) && line[at - 1] != '|') continue;
    std::size_t k = end;
    if (k < line.size() && line[k] == '|') ++k;
    while (k < line.size() && isBlank(line[k])) ++k;
    if (k >= line.size() || line[k] != '=') continue;
    ++k;
    while (k < line.size() && isBlank(line[k])) ++k;
    std::size_t stop = k;
    while (stop < line.size() && !isBlank(line[stop])) ++stop;
    const std::string_view number = line.substr(k, stop - k);
    return isPlainNumber(number) ? std::string(number) : std::string();
  }
  return {};
}

}  // namespace

StepEnergy readStepEnergy(std::string_view line) {
  StepEnergy found;
  for (const std::string_view name : {std::string_view("energy"), std::string_view("E")}) {
    found.energy = numberAfter(line, name);
    if (!found.energy.empty()) break;
  }
  found.gradient = numberAfter(line, "grad");
  return found;
}

std::string plainNumber(std::string_view text) {
  std::string out;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    if (text[0] == '-') out += '-';
    text.remove_prefix(1);
  }
  const std::size_t exponent = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, exponent);
  const std::size_t point = mantissa.find('.');
  std::string_view whole = mantissa.substr(0, point);
  while (whole.size() > 1 && whole[0] == '0') whole.remove_prefix(1);
  out += whole.empty() ? std::string_view("0") : whole;
  if (point != std::string_view::npos && point + 1 < mantissa.size()) {
    out += mantissa.substr(point);
  }
  if (exponent != std::string_view::npos) out += text.substr(exponent);
  return out;
}

}  // namespace quorvel
