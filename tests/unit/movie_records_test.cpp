#include "formats/movie_records.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "text/layout.hpp"

namespace quorvel {
namespace {

TEST(MovieBlocks, LinesOfFifteenAndTwelve) {
  std::string out;
  float seven[21];
  std::array<Vec3, 7> points;
  for (int i = 0; i < 21; ++i) {
    seven[i] = static_cast<float>(i) * 0.5f - 3.0f;
    points[static_cast<std::size_t>(i / 3)][static_cast<std::size_t>(i % 3)] = seven[i];
  }
  appendCoordinateBlock(out, points);
  std::string expected;
  Layout("(15f8.3)")
      .write(expected, {seven[0],  seven[1],  seven[2],  seven[3],  seven[4],  seven[5],  seven[6],
                        seven[7],  seven[8],  seven[9],  seven[10], seven[11], seven[12], seven[13],
                        seven[14], seven[15], seven[16], seven[17], seven[18], seven[19], seven[20]},
             NumberFields::Separated);
  EXPECT_EQ(out, expected);

  // No values at all: one empty line, as a layout write without values.
  out.clear();
  appendCoordinateBlock(out, {});
  EXPECT_EQ(out, "\n");

  std::array<Vec3, 8> corners{};
  for (int c = 0; c < 8; ++c) corners[c] = {static_cast<float>(c), -5.0f, 12345.6f};
  out.clear();
  appendCornerBlock(out, corners);
  // Too wide for eight columns: written in full behind a blank, and the
  // line's other fields keep their widths.
  const std::string line =
      "   0.000  -5.000 12345.600   1.000  -5.000 12345.600"
      "   2.000  -5.000 12345.600   3.000  -5.000 12345.600\n";
  EXPECT_EQ(out.substr(0, line.size()), line);
  EXPECT_EQ(out.size(), 2 * line.size());
}

TEST(MovieBlocks, FrameHeaders) {
  std::string out;
  appendFrameHeader(out, 3, 1, std::string(59, 'L'));
  EXPECT_EQ(out, "frame    3  1" + std::string(59, 'L') + "\n");
  out.clear();
  appendModeFrameHeader(out, 12, 1234.56f, -0.866f);
  EXPECT_EQ(out, "frame mode   12  1234.6 cm-1  -0.866\n");
  // Numbers that fill or overflow their fields stand behind a blank.
  out.clear();
  appendFrameHeader(out, 123456, 100, "label");
  EXPECT_EQ(out, "frame 123456 100label\n");
  out.clear();
  appendModeFrameHeader(out, 12345, -12345.6f, 1000.0f);
  EXPECT_EQ(out, "frame mode 12345 -12345.6 cm-1 1000.000\n");
}
// Frame headers read back: the values written, and no header of the other
// kind or of none.
TEST(MovieFrameHeaders, ReadBackAsWritten) {
  std::string step;
  appendFrameHeader(step, 12, 3, "step   4 energy");
  step.pop_back();
  const std::optional<StepFrameHeader> steps = readStepFrameHeader(step);
  ASSERT_TRUE(steps.has_value());
  EXPECT_EQ(steps->istep, 12);
  EXPECT_EQ(steps->latstep, 3);
  EXPECT_EQ(steps->label, "step   4 energy");
  EXPECT_FALSE(readModeFrameHeader(step).has_value());
  EXPECT_TRUE(isFrameHeader(step));

  std::string mode;
  appendModeFrameHeader(mode, 123456, 1595.3f, -0.866f);  // the mode number wider than its field
  mode.pop_back();
  const std::optional<ModeFrameHeader> modes = readModeFrameHeader(mode);
  ASSERT_TRUE(modes.has_value());
  EXPECT_EQ(modes->mode, 123456);
  EXPECT_FLOAT_EQ(modes->frequency, 1595.3f);
  EXPECT_FLOAT_EQ(modes->amplitude, -0.866f);
  EXPECT_FALSE(readStepFrameHeader(mode).has_value());

  EXPECT_FALSE(isFrameHeader("   1.000   2.000   3.000"));
  EXPECT_FALSE(readStepFrameHeader("frame").has_value());
}

}  // namespace
}  // namespace quorvel
