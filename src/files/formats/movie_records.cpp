#include "formats/movie_records.hpp"

#include "text/layout.hpp"

namespace quorvel {

// Every number of the movie is set apart by a blank: the viewer reads a frame
// as numbers between blanks, so a value that fills its field must not touch
// the one before it.
constexpr NumberFields kMovieNumbers = NumberFields::Separated;

void appendFrameHeader(std::string& out, std::int32_t istep, std::int32_t latstep, std::string_view label) {
  static constexpr Layout kFrame("(a,i5,i3,a)");
  kFrame.write(out, {"frame", istep, latstep, label}, kMovieNumbers);
}

void appendModeFrameHeader(std::string& out, std::int32_t mode, float frequency, float amplitude) {
  static constexpr Layout kModeFrame("(a,i5,f8.1,a,f8.3,a)");
  kModeFrame.write(out, {"frame mode", mode, frequency, " cm-1", amplitude}, kMovieNumbers);
}

void appendCoordinateBlock(std::string& out, std::span<const Vec3> points) {
  appendFixedBlock(out, points, 15, 8, 3, kMovieNumbers);
}

void appendCornerBlock(std::string& out, std::span<const Vec3, 8> corners) {
  appendFixedBlock(out, corners, 12, 8, 3, kMovieNumbers);
}

}  // namespace quorvel
