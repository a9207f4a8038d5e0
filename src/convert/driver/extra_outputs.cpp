#include "driver/extra_outputs.hpp"

#include <unistd.h>

#include "formats/xyz_file.hpp"

namespace quorvel {

namespace {

constexpr const char* kXyzName = "l0.xyz";
constexpr const char* kPageName = "l0.html";

// The run as the page takes it: the finished scene and movie, and what the
// run found that they cannot hold.
ConvertedRun convertedRun(const Run& run, const StructureCursor& input) {
  ConvertedRun converted;
  converted.title = input.name();
  converted.scenePath = run.scene.contentPath();
  if (run.movie.file.awaitsInstall()) converted.moviePath = run.movie.file.contentPath();
  // A scene cut off in the keyword header holds no length: bohr, as the
  // header would have left it.
  converted.unit = run.scene.hasUnit() ? run.scene.unit() : LengthUnit::Bohr;
  converted.trajectory = &run.trajectory;
  converted.atoms = run.atoms.coor0.size();
  converted.images = run.images.size();
  converted.surfacePoints = run.surfacePoints.size();
  converted.surfaceDensities = run.surfaceDensities;
  return converted;
}

}  // namespace

void ExtraOutputs::write(const Run& run, const StructureCursor& input) {
  if (run.command.xyz) {
    if (input.isSameFileAs(kXyzName)) {
      throw RunFailure{"quorvel: cannot create l0.xyz: it is the structure file " + input.name() +
                       " being read"};
    }
    xyz_.create(kXyzName);
    writeExtendedXyz(run.trajectory, xyz_);
    xyz_.close();
  }
  if (run.command.html) {
    if (input.isSameFileAs(kPageName)) {
      throw RunFailure{"quorvel: cannot create l0.html: it is the structure file " + input.name() +
                       " being read"};
    }
    html_.create(kPageName);
    page_(convertedRun(run, input), html_);
    html_.close();
  }
}

void ExtraOutputs::install() {
  if (xyz_.awaitsInstall()) {
    xyz_.install();
    xyzInstalled_ = true;
  }
  if (html_.awaitsInstall()) {
    html_.install();
    htmlInstalled_ = true;
  }
}

void ExtraOutputs::removeInstalled() const {
  if (xyzInstalled_) ::unlink(kXyzName);
  if (htmlInstalled_) ::unlink(kPageName);
}

void ExtraOutputs::discard() {
  xyz_.discard();
  html_.discard();
}

std::string ExtraOutputs::removedNote() const {
  if (xyzInstalled_ && htmlInstalled_) return ", l0.xyz and l0.html were removed";
  if (xyzInstalled_) return ", l0.xyz was removed";
  if (htmlInstalled_) return ", l0.html was removed";
  return {};
}

}  // namespace quorvel
