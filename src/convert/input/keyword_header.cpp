// The keyword header: every line up to the first "$coordinates" line is tested
// against the keyword table; matching lines set options, read the cell, or set
// the vibration and solvation-surface settings.
#include <string>
#include <string_view>

#include "input/header_keywords.hpp"
#include "input/keyword_warnings.hpp"
#include "input/phases.hpp"
#include "input/settle_options.hpp"
#include "lattice/lattice.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// A keyword's value starts at the first non-blank after the keyword's own
// letters ("$cosmox -1.0" and "$cosmox  -1.0" both give -1.0).
std::string_view valueText(const std::string& linebuf, const HeaderKeyword& keyword) {
  return std::string_view(linebuf).substr(keyword.text.size());
}

// The value text as the report quotes it: without the blanks around it.
std::string quotedValue(std::string_view value) {
  const std::size_t first = value.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "\"\"";
  const std::size_t last = value.find_last_not_of(" \t");
  std::string quoted = "\"";
  quoted.append(value.substr(first, last - first + 1));
  quoted.push_back('"');
  return quoted;
}

void warnUnreadableValue(Run& run, const StructureCursor& input, const HeaderKeyword& keyword,
                         std::string_view used) {
  run.out.line("Warning: unreadable value " + quotedValue(valueText(input.line(), keyword)) + " of " +
               std::string(keyword.text) + " on line " + std::to_string(input.lineNumber()) + "; " +
               std::string(used) + " used instead");
}

// "$cell vector": the three vector lines that follow, then the reciprocal
// vectors and the header cell's parameters.
void readCellBlock(Run& run, StructureCursor& input) {
  static constexpr Layout kCellReport("(a,3x,3(2x,3f8.3))");
  run.out.line("solid cell found");
  run.header.xtal.ndim = 3;
  input.readCellVectors(run.header.xtal.cellvec, "\"$cell vector\"");
  recip(run.header.xtal.cellvec, run.header.xtal.recvec, run.header.cellVolume);
  run.header.abcstart = abc(run.header.xtal.cellvec, kAngstromPerBohr, run.header.cellVolume);
  const Cell& c = run.header.xtal.cellvec;
  run.out.write(kCellReport,
                {"cell", c[0][0], c[0][1], c[0][2], c[1][0], c[1][1], c[1][2], c[2][0], c[2][1], c[2][2]});
  input.requireUsableCell(run.header.xtal, run.header.cellVolume);
}

// "$vibampli": amplitude, then amplitude and step count; a missing amplitude
// restores both defaults, a missing step count restores the count only.
// A value that is there but cannot be read is reported; a missing one is not.
void readVibrationSettings(Run& run, StructureCursor& input, const HeaderKeyword& keyword) {
  KeywordOptions& opt = run.header.keywords;
  const std::string_view value = valueText(input.line(), keyword);
  const FreeOutcome amplitude = readFree(value, {&opt.vibampli});
  if (amplitude != FreeOutcome::Complete) {
    opt.vibampli = 1.0f;
    opt.nanim = 3;
    if (amplitude == FreeOutcome::Failed) {
      warnUnreadableValue(run, input, keyword, "amplitude 1.0 and 3 frames per mode");
    }
  } else if (const FreeOutcome both = readFree(value, {&opt.vibampli, &opt.nanim});
             both != FreeOutcome::Complete) {
    opt.nanim = 3;
    if (both == FreeOutcome::Failed) warnUnreadableValue(run, input, keyword, "3 frames per mode");
  }
  if (opt.nanim > 50) opt.nanim = 50;
}

// "$cosmox" and its five siblings: one bound of the solvation-surface box.
// A bound that cannot be read, or is missing, becomes 0.
void readCosmoBound(Run& run, StructureCursor& input, const HeaderKeyword& keyword) {
  static constexpr Layout kReport("(a,f10.5,a)");
  static constexpr std::string_view kTexts[6] = {
      "cosmo points with x >", "cosmo points with x <", "cosmo points with y >",
      "cosmo points with y <", "cosmo points with z >", "cosmo points with z <",
  };
  const std::size_t index = keyword.bound;
  float& value = run.header.keywords.cosmobox[index];
  const FreeOutcome outcome = readFree(valueText(input.line(), keyword), {&value});
  if (outcome != FreeOutcome::Complete) value = 0.0f;
  if (outcome == FreeOutcome::Failed) warnUnreadableValue(run, input, keyword, "0");
  run.out.write(kReport, {kTexts[index], value, " a0 are shown"});
}

// Acts on one header line; returns true for the "$coordinates" line.
bool applyKeyword(Run& run, StructureCursor& input, const HeaderKeyword* keyword) {
  if (keyword == nullptr) return false;
  switch (keyword->effect) {
    case KeywordEffect::SetOption:
      run.header.keywords.*(keyword->option) = keyword->value;
      break;
    case KeywordEffect::CellBlock:
      readCellBlock(run, input);
      // The remaining tests are made on the third vector line.
      return applyKeyword(run, input, matchHeaderKeyword(input.line(), false));
    case KeywordEffect::Vibration:
      readVibrationSettings(run, input, *keyword);
      break;
    case KeywordEffect::SurfaceBound:
      readCosmoBound(run, input, *keyword);
      break;
    case KeywordEffect::EndOfHeader:
      return true;
  }
  return false;
}

// The completion the coordinate section stores atoms for, and its report.
void chooseAndReportCompletion(Run& run) {
  static constexpr Layout kModeReport("(a,i3)");
  HeaderResult& header = run.header;
  header.completion = chooseCompletion(header.keywords, run.command.drawmode, header.xtal.ndim);
  if (header.completion.allbonds) run.out.write(kModeReport, {"show all bonds", header.xtal.ndim});
  if (header.completion.allface) run.out.write(kModeReport, {"show all face atoms"});
}

}  // namespace

Flow readKeywordHeader(Run& run, StructureCursor& input) {
  for (;;) {
    if (!input.next()) return Flow::InputEnded;
    const HeaderKeyword* keyword = matchHeaderKeyword(input.line());
    if (keyword == nullptr) warnUnmatchedHeaderLine(run, input);
    if (applyKeyword(run, input, keyword)) break;
  }
  // The keywords are final: the scene writes lengths in their unit from the
  // first atom on.
  run.scene.setUnit(run.header.keywords.lengthUnit());
  chooseAndReportCompletion(run);
  return Flow::Continue;
}

}  // namespace quorvel
