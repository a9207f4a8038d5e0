#include "formats/movie_records.hpp"

#include <vector>

#include "formats/record_fields.hpp"
#include "text/layout.hpp"
#include "text/whole_number.hpp"

namespace quorvel {

// Every number of the movie is set apart by a blank: the viewer reads a frame
// as numbers between blanks, so a value that fills its field must not touch
// the one before it.
constexpr NumberFields kMovieNumbers = NumberFields::Separated;

namespace {

constexpr std::string_view kFrameOpening = "frame";
constexpr std::string_view kModeFrameOpening = "frame mode";
constexpr std::string_view kFrequencyUnit = " cm-1";
// The step and lattice-step fields of "(a,i5,i3,a)".
constexpr std::size_t kStepWidth = 5;
constexpr std::size_t kLatticeStepWidth = 3;

// A whole field as an integer, after any blanks that pad it to its width.
std::optional<std::int32_t> integerOf(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::int32_t value = 0;
  if (!readInteger(field.substr(first), value)) return std::nullopt;
  return value;
}

}  // namespace

bool isFrameHeader(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && static_cast<unsigned char>(line[first]) <= ' ') ++first;
  return line.substr(first).starts_with(kFrameOpening);
}

void appendFrameHeader(std::string& out, std::int32_t istep, std::int32_t latstep, std::string_view label) {
  static constexpr Layout kFrame("(a,i5,i3,a)");
  kFrame.write(out, {kFrameOpening, istep, latstep, label}, kMovieNumbers);
}

void appendModeFrameHeader(std::string& out, std::int32_t mode, float frequency, float amplitude) {
  static constexpr Layout kModeFrame("(a,i5,f8.1,a,f8.3,a)");
  kModeFrame.write(out, {kModeFrameOpening, mode, frequency, kFrequencyUnit, amplitude}, kMovieNumbers);
}

std::optional<ModeFrameHeader> readModeFrameHeader(std::string_view line) {
  std::vector<std::string_view> fields;
  splitFields(line, fields);
  ModeFrameHeader header;
  if (fields.size() < 6 || fields[0] != "frame" || fields[1] != "mode" || fields[4] != "cm-1")
    return std::nullopt;
  const std::optional<std::int32_t> mode = integerOf(fields[2]);
  if (!mode || !readNumber(fields[3], header.frequency) || !readNumber(fields[5], header.amplitude)) {
    return std::nullopt;
  }
  header.mode = *mode;
  return header;
}

std::optional<StepFrameHeader> readStepFrameHeader(std::string_view line) {
  const std::size_t labelColumn = kFrameOpening.size() + kStepWidth + kLatticeStepWidth;
  if (!line.starts_with(kFrameOpening) || line.size() < labelColumn) return std::nullopt;
  const std::optional<std::int32_t> istep = integerOf(line.substr(kFrameOpening.size(), kStepWidth));
  const std::optional<std::int32_t> latstep =
      integerOf(line.substr(kFrameOpening.size() + kStepWidth, kLatticeStepWidth));
  if (!istep || !latstep) return std::nullopt;
  return StepFrameHeader{*istep, *latstep, std::string(line.substr(labelColumn))};
}

void appendCoordinateBlock(std::string& out, std::span<const Vec3> points) {
  appendFixedBlock(out, points, 15, 8, 3, kMovieNumbers);
}

void appendCornerBlock(std::string& out, std::span<const Vec3> corners) {
  appendFixedBlock(out, corners, 12, 8, 3, kMovieNumbers);
}

}  // namespace quorvel
