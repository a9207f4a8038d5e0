// The converter's page, made from its finished files read back: a file that
// cannot be read fails the page with the reader's reason under the file's
// final name; a scene without atom records still makes a page.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "formats/trajectory.hpp"
#include "html/page_writer.hpp"
#include "html_run.hpp"

namespace quorvel::html {
namespace {

using testing::pageData;
using testing::WorkFolder;

constexpr const char* kScene =
    " atom      Si         0.000     0.000     0.000\n"
    " spec      Si         0.771     0.500     0.500     0.500\n"
    "inc      1.000\n";

TEST(ConverterPage, AFileThatCannotBeReadBackFailsThePageWithItsReason) {
  WorkFolder folder;
  folder.write("scene.bs", kScene);
  folder.write("movie.mv", "frame    1  0 first\n   0.500   0.000   0.000\n");
  folder.write("empty.bs", "inc      1.000\n");
  const Trajectory trajectory;
  const struct {
    const char* scene;
    const char* movie;
    const char* failure;  // IoError::describe(); empty: a page is written
  } kCases[] = {
      {"missing.bs", "", "cannot read l0.bs: No such file or directory"},
      {"missing.bs", "movie.mv", "cannot read l0.bs: No such file or directory"},
      {"scene.bs", "missing.mv", "cannot read l0.mv: No such file or directory"},
      {".", "", "cannot read l0.bs: Is a directory"},
      {"scene.bs", "movie.mv", ""},
      {"empty.bs", "", ""},
  };
  for (const auto& c : kCases) {
    ConvertedRun run;
    run.title = "structure.out";
    run.scenePath = c.scene;
    run.moviePath = c.movie;
    run.trajectory = &trajectory;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::string failure;
    {
      Sink out(file, "page", false);
      try {
        writeConverterPage(run, out);
        out.flush();
      } catch (const IoError& error) {
        failure = error.describe();
      }
    }
    const std::string page = testing_support::readAll(file);
    EXPECT_EQ(failure, c.failure) << c.scene << " / " << c.movie;
    if (failure.empty()) {
      EXPECT_NE(pageData(page).find(R"({"title":"structure.out",)"), std::string::npos) << c.scene;
    } else {
      EXPECT_EQ(page, "") << c.scene;
    }
  }
}

}  // namespace
}  // namespace quorvel::html
