#pragma once
// An output file that changes only as a whole. It is written under a
// temporary name in the folder of its final name and renamed over that name
// when it is finished: no reader ever sees it half written, two writers never
// write into one file, and a symbolic link at the name is replaced by the
// file, never followed. A device or FIFO at the name (/dev/null, a named
// pipe) has no content on disk to keep whole and is written directly; a name
// of the program's own descriptors (/dev/stdout, /dev/fd/N) is written
// through that descriptor, whatever it leads to.
#include <cstddef>
#include <string>
#include <utility>

namespace quorvel {

class ReplacementFile {
 public:
  ReplacementFile() = default;
  ~ReplacementFile();  // removes a temporary file that was not put in place
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Opens the temporary file for `path`. Returns an empty text, or why it
  // cannot be had ("Is a directory" for a folder of that name).
  std::string open(const std::string& path);
  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // Writes all of `size` bytes; false (with errno set) when that fails.
  bool write(const char* data, std::size_t size) const;
  // Closes the file, which waits to be put in place; false with errno set
  // when the last of it cannot be written.
  bool close();
  // Renames the finished file over its final name. Returns an empty text,
  // or why not. Once it stands there, an ending signal no longer ends the
  // program (termination.hpp).
  std::string install();
  // The final name becomes `path`, in the same folder, before install(): a
  // run that fails puts what it wrote aside under another name. A file
  // written directly (a device, a FIFO) has no name to change.
  void retarget(std::string path) { path_ = std::move(path); }
  // Closes and removes the temporary file: the final name is left as it was.
  void discard();
  // Opened and neither put in place nor discarded.
  bool pending() const { return pending_; }
  const std::string& path() const { return path_; }
  // Where the content is until it is put in place: the temporary file, or
  // the name itself when that is written directly.
  const std::string& contentPath() const { return temporary_.empty() ? path_ : temporary_; }

 private:
  std::string path_;
  std::string temporary_;  // empty when the final name is written directly
  int fd_ = -1;
  int remembered_ = -1;  // place in the list of temporaries removed at a signal
  bool pending_ = false;
};

}  // namespace quorvel
