#pragma once
// "l0.bs", the ball-and-stick scene, written from the scene model: one
// record per line, each through its row of the scene grammar, every length
// in the model's unit.
#include <string>

#include "formats/scene.hpp"
#include "text/sink.hpp"

namespace quorvel {

class SceneFile {
 public:
  void create(const std::string& path) { sink_.create(path); }
  bool isOpen() const { return sink_.isOpen(); }
  void close() { sink_.close(); }
  void flush() { sink_.flush(); }
  // The closed file takes the place of "l0.bs"; discard() drops it instead.
  void install() { sink_.install(); }
  // The closed file takes the name `path` instead (a failed run's l0.partial.*).
  void installAs(const std::string& path) { sink_.installAs(path); }
  void discard() { sink_.discard(); }
  bool awaitsInstall() const { return sink_.awaitsInstall(); }
  // The closed scene, before it is put in place.
  const std::string& contentPath() const { return sink_.contentPath(); }

  // Writes every record of `scene` in order: the whole scene, or as far as
  // it got when the run stopped early.
  void write(const SceneModel& scene);

 private:
  Sink sink_;
};

// The records of `scene` in order, as the scene file holds them.
void appendScene(std::string& out, const SceneModel& scene);

}  // namespace quorvel
