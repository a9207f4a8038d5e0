#include "svg/program.hpp"

#include <filesystem>
#include <optional>
#include <system_error>

#include "cli/command_line.hpp"
#include "cli/program_output.hpp"
#include "cli/scene_inputs.hpp"
#include "formats/movie_reader.hpp"
#include "formats/scene_reader.hpp"
#include "geometry/default_view.hpp"
#include "svg/animation.hpp"
#include "svg/options.hpp"
#include "svg/painter.hpp"
#include "svg/placement.hpp"
#include "text/diagnostics.hpp"

namespace quorvel::svg {

namespace {

constexpr const char* kProgram = "quorvel-svg";

using drawing::kFailure;

// False (after an error message) when no atom would be drawn: an empty
// picture with status 0 would look like a scene that holds nothing.
bool checkSomethingToDraw(const Scene& scene, const std::string& path, Diagnostics& diagnostics) {
  for (std::uint32_t s : scene.atomSpecies) {
    if (scene.species[s].described) return true;
  }
  diagnostics.finish();  // the count of warnings left out comes before the error
  if (scene.atomCount() == 0) {
    diagnostics.error("no atom record of " + path + " could be read, so there is nothing to draw");
    return false;
  }
  diagnostics.error("no atom of " + path + " has a spec record, so there is nothing to draw");
  return false;
}

// What is drawn: the positions of one frame, or the number of frames of an animation.
struct Plan {
  std::vector<float> positions;  // the still picture's positions
  long frames = 0;               // frames to animate; 0 for a still picture
  Extent extent;
};

// Reads the frames the options ask for; false (after an error message) when they cannot be had.
bool planFrames(const Options& options, const Scene& scene, const std::string& movie, const View& view,
                Diagnostics& diagnostics, Plan& plan) {
  plan.positions = scene.atomPositions;
  if (options.frame == 0 && !options.animate) {
    plan.extent.addFrame(scene, plan.positions, view);
    return true;
  }
  if (movie.empty()) {
    if (options.frame > 0) {
      diagnostics.error("--frame " + std::to_string(options.frame) + " needs a movie, and " + options.scene +
                        " has none beside it (name it after the scene)");
      return false;
    }
    diagnostics.warn("no movie beside " + options.scene + "; drawing the scene alone");
    plan.extent.addFrame(scene, plan.positions, view);
    return true;
  }
  MovieReader reader(movie, diagnostics);
  if (!reader.open()) return false;
  if (options.frame > 0) {
    long skipped = 0;
    while (skipped + 1 < options.frame && reader.skipFrame()) ++skipped;
    if (!reader.failed() && skipped + 1 == options.frame && reader.nextFrame(plan.positions)) {
      plan.extent.addFrame(scene, plan.positions, view);
      return true;
    }
    if (!reader.failed()) {
      diagnostics.error(movie + " has " + std::to_string(skipped) + " frames, no frame " +
                        std::to_string(options.frame));
    }
    return false;
  }
  // An animation is scaled to hold every frame: a first pass finds the
  // extent, so the movie is read twice and cannot be a pipe.
  std::error_code error;
  if (!std::filesystem::is_regular_file(movie, error)) {
    diagnostics.error("--animate reads the movie twice, and " + movie + " is not a regular file");
    return false;
  }
  std::vector<float> frame = scene.atomPositions;
  while (reader.nextFrame(frame)) {
    ++plan.frames;
    plan.extent.addFrame(scene, frame, view);
    frame = scene.atomPositions;
  }
  if (reader.failed()) return false;
  if (plan.frames == 0) {
    diagnostics.warn(movie + " holds no frame; drawing the scene alone");
    plan.extent.addFrame(scene, plan.positions, view);
  }
  return true;
}

// Draws the planned picture into `out`; false (after an error message) when the movie cannot be read again.
bool draw(const Options& options, const Scene& scene, const std::string& movie, Plan& plan,
          Diagnostics& diagnostics, SvgText& out) {
  Painter painter(scene, *options.view, place(plan.extent, options.width, options.height));
  painter.writeHead(out, options.width, options.height);
  bool complete = true;
  if (plan.frames == 0) {
    complete = painter.paint(plan.positions, out);
  } else {
    MovieReader reader(movie, diagnostics);
    if (!reader.open()) return false;
    std::vector<float> frame = scene.atomPositions;
    for (long index = 0; index < plan.frames; ++index) {
      if (!reader.nextFrame(frame)) {
        if (!reader.failed()) diagnostics.error(movie + " changed while it was read");
        return false;
      }
      if (plan.frames > 1) openFrameGroup(out, index, plan.frames, options.fps);
      complete = painter.paint(frame, out) && complete;
      if (plan.frames > 1) closeFrameGroup(out);
      frame = scene.atomPositions;
    }
  }
  Painter::writeTail(out);
  if (!complete)
    diagnostics.warn("the bond rules join too many pairs of atoms; only the first sticks are drawn");
  return true;
}

}  // namespace

int runQuorvelSvg(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  Options options;
  std::string problem;
  Diagnostics diagnostics(err, kProgram);
  const bool read = parseOptions(args, options, problem);
  if (const std::optional<int> status = drawing::answerCommandLine(read, problem, options.request, kProgram,
                                                                   svgHelpText(), out, diagnostics)) {
    return *status;
  }
  Scene scene;
  if (!readScene(options.scene, scene, diagnostics)) return kFailure;
  if (!scene.closed) {
    diagnostics.warn(options.scene +
                     " ends without its closing record (inc): it may be cut short or still being written");
  }
  drawing::warnUndrawnSpecies(scene, diagnostics);
  if (!checkSomethingToDraw(scene, options.scene, diagnostics)) return kFailure;
  const std::optional<std::string> movie =
      drawing::inputMovie(options.movie, options.scene, options.output, "picture", diagnostics);
  if (!movie) return kFailure;
  if (!options.view) options.view = defaultView(scene);
  Plan plan;
  if (!planFrames(options, scene, *movie, *options.view, diagnostics, plan)) return kFailure;

  // The picture is written under a temporary name and replaces its name only
  // when it is whole; a failed run leaves an old picture as it was.
  drawing::ProgramOutput picture(options.output, out);
  if (!picture.open(diagnostics)) return kFailure;
  SvgText text(picture.sink());
  const bool drawn = draw(options, scene, *movie, plan, diagnostics, text);
  const bool written = picture.finish(drawn, diagnostics);
  diagnostics.finish();
  // A cut-off picture is no picture: it is dropped, and an old one stays.
  if (!drawn || !written) return kFailure;
  return 0;
}

}  // namespace quorvel::svg
