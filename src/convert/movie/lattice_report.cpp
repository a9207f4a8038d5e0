#include <array>
#include <string>

#include "movie/phases.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Label in columns 1-7, a, b, c in f10.2, the volume in f10.1, angles in f8.1.
constexpr const char* kReportLayout = "(a,3f10.2,f10.1,3f8.1)";

void writeParameters(Sink& out, std::string_view label, const std::array<float, 7>& p) {
  static constexpr Layout kReport(kReportLayout);
  out.write(kReport, {label, p[0], p[1], p[2], p[3], p[4], p[5], p[6]});
}

// The change line when some start value is 0: "n/a" in the fields that have
// nothing to compare with, the layout's fields elsewhere.
void appendPartialChange(std::string& out, const std::array<float, 7>& start,
                         const std::array<float, 7>& change) {
  out.append(" % delt");
  for (std::size_t i = 0; i < 7; ++i) {
    const int width = i < 4 ? 10 : 8;
    if (start[i] == 0.0f) {
      out.append(static_cast<std::size_t>(width) - 3, ' ');
      out.append("n/a");
    } else {
      appendFixed(out, change[i], width, i < 3 ? 2 : 1);
    }
  }
  out.push_back('\n');
}

}  // namespace

void printLatticeReport(Run& run) {
  const std::array<float, 7> start = run.header.abcstart.row();
  const std::array<float, 7> final = run.movie.abcfinal.row();
  Sink& out = run.out;
  writeParameters(out, "ABC-deg", start);
  writeParameters(out, "ABC-fin", final);

  // Lengths and volume change in percent, angles in degrees. A start value of
  // 0 (a header without a cell) gives nothing to compare with: that change is
  // shown as "n/a" in its field instead of a quotient by zero.
  std::array<float, 7> change{};
  bool comparable = true;
  for (std::size_t i = 0; i < 7; ++i) {
    if (start[i] == 0.0f) {
      comparable = false;
    } else {
      change[i] = i < 4 ? (final[i] - start[i]) * 100.0f / start[i] : final[i] - start[i];
    }
  }
  if (comparable) {
    writeParameters(out, " % delt", change);
  } else {
    out.record([&](std::string& text) { appendPartialChange(text, start, change); });
  }
}

}  // namespace quorvel
