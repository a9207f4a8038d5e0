/*
 * Appends one entry to the image list that bond images and face copies share, and stops the run
 * once the list is full.
 */
#include "scene/image_list.hpp"

#include <string>

#include "text/stops.hpp"

namespace quorvel {

void appendImage(Run& run, const Vec3& position, std::int32_t source,
                 const std::array<std::int32_t, 3>& translation, const char* stoptext) {
  // The test comes before the push, so the list never holds more than kMaxImages entries, and the
  // limit message reaches the console before the fatal stop.
  if (run.nimg() >= kMaxImages) {
    run.out.line("too many bonds across cell, increase norig");
    throw FatalStop{stoptext, "more than " + std::to_string(kMaxImages) +
                                  " image atoms (bond images and face copies together)"};
  }
  run.images.push_back(Image{position, source, translation});
}

}  // namespace quorvel
