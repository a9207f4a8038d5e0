#include "driver/extra_outputs.hpp"

#include <unistd.h>

#include <utility>

#include "formats/xyz_file.hpp"

namespace quorvel {

namespace {

constexpr const char* kXyzName = "l0.xyz";
constexpr const char* kPageName = "l0.html";

// The run as the page takes it: the finished scene and movie, and what the
// run found that they cannot hold.
ConvertedRun convertedRun(const Run& run, const StructureCursor& input) {
  const SceneModel& scene = run.scene;
  ConvertedRun converted;
  converted.title = input.name();
  converted.scenePath = run.sceneFile.contentPath();
  if (run.movie.file.awaitsInstall()) converted.moviePath = run.movie.file.contentPath();
  converted.unit = scene.unit();
  converted.trajectory = &run.trajectory;
  converted.surfacePoints = scene.records<SurfacePoint>();
  return converted;
}

}  // namespace

void ExtraOutputs::write(const Run& run, const StructureCursor& input) {
  input_ = &input;
  if (run.command.xyz) {
    xyz_.create(kXyzName);
    writeExtendedXyz(run.trajectory, xyz_);
    xyz_.close();
  }
  if (run.command.html) {
    html_.create(kPageName);
    page_(convertedRun(run, input), html_);
    html_.close();
  }
}

void ExtraOutputs::install(Names names) {
  const bool partial = names == Names::Partial;
  const std::array<const char*, 2> partials = partialNames();
  xyzName_ = partial ? partials[0] : kXyzName;
  htmlName_ = partial ? partials[1] : kPageName;
  for (const auto& [sink, name] : {std::pair{&xyz_, xyzName_}, std::pair{&html_, htmlName_}}) {
    if (sink->awaitsInstall() && input_ != nullptr && input_->isSameFileAs(name)) {
      throw RunFailure{std::string("quorvel: cannot create ") + name + ": it is the structure file " +
                       input_->name() + " being read"};
    }
  }
  if (xyz_.awaitsInstall()) {
    xyz_.installAs(xyzName_);
    xyzInstalled_ = true;
  }
  if (html_.awaitsInstall()) {
    html_.installAs(htmlName_);
    htmlInstalled_ = true;
  }
}

void ExtraOutputs::removeInstalled() const {
  if (xyzInstalled_) ::unlink(xyzName_);
  if (htmlInstalled_) ::unlink(htmlName_);
}

void ExtraOutputs::discard() {
  xyz_.discard();
  html_.discard();
}

std::string ExtraOutputs::removedNote() const {
  if (xyzInstalled_ && htmlInstalled_)
    return std::string(", ") + xyzName_ + " and " + htmlName_ + " were removed";
  if (xyzInstalled_) return std::string(", ") + xyzName_ + " was removed";
  if (htmlInstalled_) return std::string(", ") + htmlName_ + " was removed";
  return {};
}

}  // namespace quorvel
