/*
 * Checks splitFields and readNumber against tables of cases. split() copies the returned views
 * into strings so that results compare directly with expected string vectors.
 */
#include "formats/record_fields.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

std::vector<std::string> split(std::string_view line) {
  std::vector<std::string_view> fields;
  splitFields(line, fields);
  return {fields.begin(), fields.end()};
}

// Tab, carriage return and NUL separate fields like a blank, while a sign or asterisks that touch
// a number stay inside its field.
TEST(Fields, SplitAtBlanksAndControlCharactersOnly) {
  const struct {
    std::string_view line;
    std::vector<std::string> fields;
  } kCases[] = {
      {"", {}},
      {" \t\r ", {}},
      {" atom      Si         0.000    -5.131\r", {"atom", "Si", "0.000", "-5.131"}},
      {"   1.000 -123.456 12345.678", {"1.000", "-123.456", "12345.678"}},
      // Characters that touch are one field, as the viewer reads them.
      {"   1.000-123.456", {"1.000-123.456"}},
      {" atom A1-1058.3540", {"atom", "A1-1058.3540"}},
      {"   1.000********   2.000", {"1.000********", "2.000"}},
      {"1.5e-3\t2E+05", {"1.5e-3", "2E+05"}},
      {std::string_view("a\0b", 3), {"a", "b"}},
  };
  for (const auto& c : kCases) EXPECT_EQ(split(c.line), c.fields) << '"' << c.line << '"';
}

// 1e9 reads but 1e10 and -2e9 fail, so the magnitude limit lies between 1e9 and 2e9; partial,
// non-finite and hexadecimal texts fail too.
TEST(Fields, ReadNumberTakesWholeFiniteNumbersWithinTheLimit) {
  const struct {
    const char* text;
    bool readable;
    float value;
  } kCases[] = {
      {"1.5", true, 1.5f}, {"-0.25", true, -0.25f}, {"+2", true, 2.0f}, {"3e2", true, 300.0f},
      {"1e9", true, 1e9f}, {".5", true, 0.5f},      {"1e10", false, 0}, {"-2e9", false, 0},
      {"nan", false, 0},   {"inf", false, 0},       {"-inf", false, 0}, {"********", false, 0},
      {"1.0x", false, 0},  {"", false, 0},          {"-", false, 0},    {"+", false, 0},
      {"++1", false, 0},   {"0x10", false, 0},      {"1e99", false, 0}, {"Si", false, 0},
  };
  for (const auto& c : kCases) {
    // Starting from -7 shows that a failed read leaves the value as it was.
    float value = -7.0f;
    EXPECT_EQ(readNumber(c.text, value), c.readable) << c.text;
    EXPECT_EQ(value, c.readable ? c.value : -7.0f) << c.text;
  }
}

}  // namespace
}  // namespace quorvel
