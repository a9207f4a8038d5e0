#include "process/process_start.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <new>

#include "process/termination.hpp"

namespace quorvel {

namespace {

constexpr int kFailure = 2;

// Writes "NAME: WHAT DETAIL" as one line on standard error, with no
// allocation: memory may just have run out.
void sayFailure(std::string_view name, const char* what, const char* detail = "") {
  std::fwrite(name.data(), 1, name.size(), stderr);
  std::fputs(": ", stderr);
  std::fputs(what, stderr);
  std::fputs(detail, stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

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

int runProcess(int argc, char** argv, std::string_view name, ProgramRun run) {
  if (!prepareProcess()) return kFailure;
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return run(args, stdout, stderr);
  } catch (const std::bad_alloc&) {
    // Unwinding has given back what the run held, and the temporary files
    // of its outputs are gone with it.
    sayFailure(name, "out of memory");
  } catch (const std::exception& error) {
    sayFailure(name, "internal error: ", error.what());
  }
  return kFailure;
}

}  // namespace quorvel
