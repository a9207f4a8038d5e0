#include "process/process_start.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "process/termination.hpp"

namespace quorvel {

bool prepareProcess() {
  // Descriptors are handed out lowest first: with 0 to fd - 1 open, a closed
  // fd is the one /dev/null gets.
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd) {
      if (opened >= 0) ::close(opened);
      return false;
    }
  }
  std::signal(SIGPIPE, SIG_IGN);
  removeTemporariesOnTermination();
  return true;
}

}  // namespace quorvel
