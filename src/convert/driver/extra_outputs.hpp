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

// The names a failed run puts its files aside under: the scene, the movie,
// l0.xyz and l0.html, in the order a complete run removes them.
inline constexpr std::array<const char*, 4> kPartialNames{"l0.partial.bs", "l0.partial.mv", "l0.partial.xyz",
                                                          "l0.partial.html"};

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
  // structure file `input` is refused (RunFailure) before any file moves.
  enum class Names { Final, Partial };
  void install(Names names, const StructureCursor& input);
  // Removes the files put in place, for a scene that could not follow them.
  void removeInstalled() const;
  // Drops the files not yet in place.
  void discard();
  // ", l0.xyz and l0.html were removed" and the like, for the diagnostic of
  // a scene that could not be put in place; empty without such files.
  std::string removedNote() const;

 private:
  struct Output {
    const char* name;     // its name in a complete run
    const char* partial;  // its name for a failed run
    Sink sink{};
    const char* installedAs = nullptr;  // the name it was put in place under
  };
  enum : std::size_t { kXyz, kPage };

  PageWriter page_;
  std::array<Output, 2> outputs_{{{"l0.xyz", kPartialNames[2]}, {"l0.html", kPartialNames[3]}}};
};

}  // namespace quorvel
