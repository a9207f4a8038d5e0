#include "svg/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::svg {
namespace {

// Each option is read by its own row: a value joined by "=" or to "-o", a
// value in the next argument, a flag that takes none.
TEST(Options, EveryFormOfAValueReachesItsOption) {
  Options options;
  std::string problem;
  ASSERT_TRUE(
      parseOptions({"-opic.svg", "--size=20x30", "--view", "x", "--fps=2.5", "--frame", "3", "s.bs", "m.mv"},
                   options, problem))
      << problem;
  EXPECT_EQ(options.output, "pic.svg");
  EXPECT_EQ(options.width, 20);
  EXPECT_EQ(options.height, 30);
  EXPECT_EQ(options.view->toward[0], 1.0f);
  EXPECT_EQ(options.fps, 2.5f);
  EXPECT_EQ(options.frame, 3);
  EXPECT_EQ(options.scene, "s.bs");
  EXPECT_EQ(options.movie, "m.mv");
  ASSERT_TRUE(parseOptions({"--output=-", "--animate", "--", "-scene.bs"}, options, problem)) << problem;
  EXPECT_EQ(options.output, "-");
  EXPECT_TRUE(options.animate);
  EXPECT_EQ(options.scene, "-scene.bs");
}

// A name no row has is unknown, whatever value it carries; a flag given a
// value is no flag of the table.
TEST(Options, MistakesNameTheOptionAsWritten) {
  const struct {
    std::vector<std::string> args;
    const char* problem;
  } kCases[] = {
      {{"--bogus=10x10"}, "unknown option --bogus=10x10"},
      {{"--animate=1"}, "unknown option --animate=1"},
      {{"--help=all"}, "unknown option --help=all"},
      {{"--size"}, "option --size needs a value"},
      {{"-o"}, "option -o needs a value"},
      {{"--output="}, "option --output needs a file name"},
      {{"--frame=2", "--animate"}, "--frame and --animate cannot be used together"},
  };
  for (const auto& c : kCases) {
    Options options;
    std::string problem;
    EXPECT_FALSE(parseOptions(c.args, options, problem)) << c.args.front();
    EXPECT_EQ(problem, c.problem);
  }
}

}  // namespace
}  // namespace quorvel::svg
