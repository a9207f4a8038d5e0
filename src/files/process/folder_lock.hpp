#pragma once
// An exclusive lock on a folder, held while a program puts a set of files in
// place there, so that two programs writing the same names take turns and the
// set on disk always comes from one of them. A second holder waits for the
// first. Once it holds the lock, the ending signals are held back, so a set
// is put in place whole or not at all. On a file system without locks (some
// network file systems) the files are put in place without one.
#include <optional>
#include <string>

#include "process/termination.hpp"

namespace quorvel {

class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
  std::optional<TerminationHold> hold_;
};

}  // namespace quorvel
