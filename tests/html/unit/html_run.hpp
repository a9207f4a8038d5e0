#pragma once
// quorvel-html runs in a temporary working folder (work_folder.hpp),
// with standard output and error kept.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "html/program.hpp"
#include "work_folder.hpp"

namespace quorvel::html::testing {

using testing_support::WorkFolder;

struct HtmlRun {
  int status = 0;
  std::string out;
  std::string err;
};

inline HtmlRun runHtml(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (out == nullptr || err == nullptr) std::abort();
  HtmlRun result;
  result.status = runQuorvelHtml(args, out, err);
  result.out = testing_support::readAll(out);
  result.err = testing_support::readAll(err);
  return result;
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
