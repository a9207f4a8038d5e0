#include "process/termination.hpp"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace quorvel {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A fixed list, so that the handler reads it without allocating: one run
// keeps at most a scene, a movie and a picture.
struct Temporary {
  std::atomic<bool> used{false};
  char path[4096] = {};
};
using TemporaryList = std::array<Temporary, 8>;
// Constant-initialised, so that the handler may reach it at any time.
TemporaryList& temporaries() {
  static TemporaryList list;
  return list;
}

sigset_t endingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

extern "C" void onEndingSignal(int signal) {
  const int savedErrno = errno;
  for (Temporary& temporary : temporaries()) {
    if (temporary.used.load()) ::unlink(temporary.path);
  }
  // The handler was reset to the default action on entry; the signal is held
  // back until the handler returns and then ends the program.
  ::raise(signal);
  errno = savedErrno;
}

}  // namespace

void removeTemporariesOnTermination() {
  temporaries();
  for (int signal : kEndingSignals) {
    struct sigaction previous {};
    if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
  }
}

int rememberTemporary(const std::string& path) {
  TemporaryList& list = temporaries();
  if (path.size() >= sizeof list[0].path) return -1;
  for (std::size_t place = 0; place < list.size(); ++place) {
    Temporary& temporary = list[place];
    if (temporary.used.load()) continue;
    std::memcpy(temporary.path, path.c_str(), path.size() + 1);
    temporary.used.store(true);
    return static_cast<int>(place);
  }
  return -1;
}

void forgetTemporary(int place) {
  if (place >= 0 && static_cast<std::size_t>(place) < temporaries().size()) {
    temporaries()[static_cast<std::size_t>(place)].used.store(false);
  }
}

TerminationHold::TerminationHold() : previous_() {
  const sigset_t set = endingSignals();
  ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

TerminationHold::~TerminationHold() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

void keepTerminationFromThisThread() {
  const sigset_t set = endingSignals();
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace quorvel
