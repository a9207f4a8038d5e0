/*
 * Writes each frame of a looping SVG animation as a group whose visibility a discrete animate
 * element switches. Every group shares one loop of count/fps seconds and is visible only during
 * its own slice of that loop.
 */
#include "svg/animation.hpp"

namespace quorvel::svg {

void openFrameGroup(SvgText& out, long index, long count, float fps) {
  // Frame 1 of 4 gets start 0.25 and end 0.5, so keyTimes "0;0.25;0.5": hidden, then visible, then
  // hidden again.
  const float start = static_cast<float>(index) / static_cast<float>(count);
  const float end = static_cast<float>(index + 1) / static_cast<float>(count);
  out.text(index == 0 ? "<g>\n" : "<g visibility=\"hidden\">\n");
  out.text("<animate attributeName=\"visibility\" ");
  if (index == 0) {
    out.text(R"(values="visible;hidden" keyTimes="0;)").exact(end);
  } else if (index + 1 == count) {
    out.text(R"(values="hidden;visible" keyTimes="0;)").exact(start);
  } else {
    out.text(R"(values="hidden;visible;hidden" keyTimes="0;)").exact(start).text(";").exact(end);
  }
  out.text("\" dur=\"")
      .exact(static_cast<float>(count) / fps)
      .text("s\" calcMode=\"discrete\" repeatCount=\"indefinite\"/>\n");
}

void closeFrameGroup(SvgText& out) { out.text("</g>\n"); }

}  // namespace quorvel::svg
