/*
 * Takes an exclusive flock on the opened folder, then holds ending signals until destruction
 * closes the descriptor.
 */
#include "process/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace quorvel {

FolderLock::FolderLock(const std::string& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ >= 0) {
    // Retries only when a signal interrupts the wait.
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  hold_.emplace();
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the folder releases the lock
}

}  // namespace quorvel
