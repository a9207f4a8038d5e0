#pragma once
// quorvel-html runs in a temporary working folder (work_folder.hpp),
// with standard output and error kept.
#include <cstddef>
#include <string>
#include <vector>

#include "html/program.hpp"
#include "program_run.hpp"
#include "work_folder.hpp"

namespace quorvel::html::testing {

using testing_support::WorkFolder;

using HtmlRun = testing_support::ProgramRun;

inline HtmlRun runHtml(const std::vector<std::string>& args) {
  return testing_support::runProgram(runQuorvelHtml, args);
}

// The page's data: the text of its JSON script element.
inline std::string pageData(const std::string& page) {
  const std::string open = "<script type=\"application/json\" id=\"quorvel-data\">";
  const std::size_t start = page.find(open);
  if (start == std::string::npos) return {};
  const std::size_t end = page.find("</script>", start);
  return page.substr(start + open.size(), end - start - open.size());
}

}  // namespace quorvel::html::testing
