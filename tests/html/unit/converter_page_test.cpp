// The converter's page, made from its finished files read back: a file that
// cannot be read fails the page with the reader's reason under the file's
// final name; a scene without atom records still makes a page.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "file_text.hpp"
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

// The page the converter writes of these finished files, or the failure
// (IoError::describe()) that stops it.
struct Outcome {
  std::string failure;
  std::string page;
};

Outcome converterPage(const char* scene, const char* movie) {
  static const Trajectory kTrajectory;
  ConvertedRun run;
  run.title = "structure.out";
  run.scenePath = scene;
  run.moviePath = movie;
  run.trajectory = &kTrajectory;
  std::FILE* file = std::tmpfile();
  if (file == nullptr) std::abort();
  Outcome outcome;
  {
    Sink out(file, "page", false);
    try {
      writeConverterPage(run, out);
      out.flush();
    } catch (const IoError& error) {
      outcome.failure = error.describe();
    }
  }
  outcome.page = testing_support::readAll(file);
  return outcome;
}

TEST(ConverterPage, AFileThatCannotBeReadBackFailsThePageWithItsReason) {
  WorkFolder folder;
  folder.write("scene.bs", kScene);
  folder.write("movie.mv", "frame    1  0 first\n   0.500   0.000   0.000\n");
  folder.write("empty.bs", "inc      1.000\n");
  EXPECT_EQ(converterPage("missing.bs", "").failure, "cannot read l0.bs: No such file or directory");
  EXPECT_EQ(converterPage("missing.bs", "movie.mv").failure, "cannot read l0.bs: No such file or directory");
  EXPECT_EQ(converterPage("scene.bs", "missing.mv").failure, "cannot read l0.mv: No such file or directory");
  EXPECT_EQ(converterPage(".", "").failure, "cannot read l0.bs: Is a directory");
  EXPECT_EQ(converterPage("scene.bs", "missing.mv").page, "");
  // Readable files, and a scene without atom records, make a page.
  for (const Outcome& made : {converterPage("scene.bs", "movie.mv"), converterPage("empty.bs", "")}) {
    EXPECT_EQ(made.failure, "");
    EXPECT_NE(pageData(made.page).find(R"({"title":"structure.out",)"), std::string::npos);
  }
}

}  // namespace
}  // namespace quorvel::html
