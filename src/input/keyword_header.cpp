// The keyword header: every line up to the first "$coordinates" line is tested
// against the keyword table; matching lines set options, read the cell, or set
// the vibration and solvation-surface settings.
#include <string_view>

#include "input/header_keywords.hpp"
#include "input/phases.hpp"
#include "input/settle_options.hpp"
#include "lattice/lattice.hpp"
#include "text/layout.hpp"

namespace quorvel {

namespace {

// Free reads after a keyword start in column 10.
constexpr std::size_t kFreeFirstColumn = 9;

std::string_view freeColumns(const std::string& linebuf) {
  return std::string_view(linebuf).substr(kFreeFirstColumn);
}

// "$cell vector": the three vector lines that follow, then the reciprocal
// vectors and the header cell's parameters.
void readCellBlock(Run& run) {
  static constexpr Layout kCellReport("(a,3x,3(2x,3f8.3))");
  run.out.line("solid cell found");
  run.header.xtal.ndim = 3;
  run.readCellVectors(run.header.xtal.cellvec, "\"$cell vector\"");
  recip(run.header.xtal.cellvec, run.header.xtal.recvec, run.header.cellVolume);
  abc(run.header.abcstart, run.header.xtal.cellvec, kAngstromPerBohr, run.header.cellVolume);
  const Cell& c = run.header.xtal.cellvec;
  run.out.write(kCellReport,
                {"cell", c[0][0], c[0][1], c[0][2], c[1][0], c[1][1], c[1][2], c[2][0], c[2][1], c[2][2]});
  run.requireUsableCell(run.header.xtal, run.header.cellVolume);
}

// "$vibampli": amplitude, then amplitude and step count; a missing amplitude
// restores both defaults, a missing step count restores the count only.
void readVibrationSettings(Run& run) {
  KeywordOptions& opt = run.header.keywords;
  if (readFree(freeColumns(run.linebuf), {&opt.vibampli}) != FreeOutcome::Complete) {
    opt.vibampli = 1.0f;
    opt.nanim = 3;
  } else if (readFree(freeColumns(run.linebuf), {&opt.vibampli, &opt.nanim}) != FreeOutcome::Complete) {
    opt.nanim = 3;
  }
  if (opt.nanim > 50) opt.nanim = 50;
}

// "$cosmox" and its five siblings: one bound of the solvation-surface box.
// Columns 8 and 9 are not read; a bound that cannot be read becomes 0.
void readCosmoBound(Run& run, int bound) {
  static constexpr Layout kReport("(a,f10.5,a)");
  static constexpr std::string_view kTexts[6] = {
      "cosmo points with x >", "cosmo points with x <", "cosmo points with y >",
      "cosmo points with y <", "cosmo points with z >", "cosmo points with z <",
  };
  auto index = static_cast<std::size_t>(bound);
  float& value = run.header.keywords.cosmobox[index];
  if (readFree(freeColumns(run.linebuf), {&value}) != FreeOutcome::Complete) value = 0.0f;
  run.out.write(kReport, {kTexts[index], value, " a0 are shown"});
}

// Acts on one header line; returns true for the "$coordinates" line.
bool applyKeyword(Run& run, HeaderKeyword keyword) {
  KeywordOptions& opt = run.header.keywords;
  switch (keyword) {
    case HeaderKeyword::CellVector:
      readCellBlock(run);
      // The remaining tests are made on the third vector line.
      return applyKeyword(run, matchHeaderKeyword(run.linebuf, HeaderKeyword::Allbonds));
    case HeaderKeyword::Allbonds:
      opt.allbonds = true;
      break;
    case HeaderKeyword::Allface:
      opt.allface = true;
      break;
    case HeaderKeyword::Onlycell:
      opt.allbonds = false;
      break;
    case HeaderKeyword::Slab:
      opt.slab = true;
      break;
    case HeaderKeyword::Allstrain:
      opt.allstrain = true;
      break;
    case HeaderKeyword::Allsteps:
      opt.allsteps = true;
      break;
    case HeaderKeyword::Dolines:
      opt.dolines = true;
      break;
    case HeaderKeyword::Doangs:
      opt.doangs = true;
      break;
    case HeaderKeyword::Dopm:
      opt.dopm = true;
      break;
    case HeaderKeyword::Unwrap:
      opt.unwrap = true;
      break;
    case HeaderKeyword::Vibampli:
      readVibrationSettings(run);
      break;
    case HeaderKeyword::CosmoXLow:
      readCosmoBound(run, 0);
      break;
    case HeaderKeyword::CosmoXHigh:
      readCosmoBound(run, 1);
      break;
    case HeaderKeyword::CosmoYLow:
      readCosmoBound(run, 2);
      break;
    case HeaderKeyword::CosmoYHigh:
      readCosmoBound(run, 3);
      break;
    case HeaderKeyword::CosmoZLow:
      readCosmoBound(run, 4);
      break;
    case HeaderKeyword::CosmoZHigh:
      readCosmoBound(run, 5);
      break;
    case HeaderKeyword::LatOpt:
    case HeaderKeyword::LatOptIndented:
      opt.latopt = true;
      break;
    case HeaderKeyword::Coordinates:
      return true;
    case HeaderKeyword::None:
      break;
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

void readKeywordHeader(Run& run) {
  for (;;) {
    run.nextStructureLine();
    if (applyKeyword(run, matchHeaderKeyword(run.linebuf))) break;
  }
  chooseAndReportCompletion(run);
}

}  // namespace quorvel
