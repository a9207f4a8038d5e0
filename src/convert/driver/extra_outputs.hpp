#pragma once
// The outputs a run writes only when asked: l0.xyz (--xyz) and l0.html
// (--html). Each is written once the scene and the movie are closed, from
// what the run holds, under a temporary name, and put in place with them
// under the same rule: all of the run's files or none; a failed run puts
// them aside with the scene and the movie (l0.partial.xyz, l0.partial.html).
#include <array>
#include <string>

#include "formats/converted_run.hpp"
#include "run/run.hpp"
#include "run/structure_cursor.hpp"
#include "text/sink.hpp"

namespace quorvel {

class ExtraOutputs {
 public:
  // `page` writes l0.html; without it --html cannot be had.
  explicit ExtraOutputs(PageWriter page) : page_(page) {}

  bool canWritePage() const { return page_ != nullptr; }
  // Writes and closes the files the command line asked for; throws IoError
  // when one cannot be written.
  void write(const Run& run, const StructureCursor& input);
  // Puts the written files in place under their names or their names for a
  // failed run (under the folder lock the driver holds). A name that is the
  // structure file is refused (RunFailure) before any file moves.
  enum class Names { Final, Partial };
  void install(Names names);
  // The names a failed run puts these files aside under.
  static std::array<const char*, 2> partialNames() { return {"l0.partial.xyz", "l0.partial.html"}; }
  // Removes the files put in place, for a scene that could not follow them.
  void removeInstalled() const;
  // Drops the files not yet in place.
  void discard();
  // ", l0.xyz and l0.html were removed" and the like, for the diagnostic of
  // a scene that could not be put in place; empty without such files.
  std::string removedNote() const;

 private:
  const StructureCursor* input_ = nullptr;
  PageWriter page_;
  Sink xyz_;
  Sink html_;
  const char* xyzName_ = "l0.xyz";  // where they were put
  const char* htmlName_ = "l0.html";
  bool xyzInstalled_ = false;
  bool htmlInstalled_ = false;
};

}  // namespace quorvel
