#include "text/replacement_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "process/termination.hpp"
#include "text/whole_number.hpp"

namespace quorvel {

namespace {

// The descriptor that a name of the program's own descriptors stands for
// (/dev/stdout 1, /dev/stderr 2, /dev/fd/N and /proc/self/fd/N N), or -1.
// What it leads to (a terminal, a pipe, the file a shell redirected to) is
// the caller's and is written through that descriptor, never replaced: a
// link at /dev/stdout is no output to rename over.
int ownDescriptor(std::string_view path) {
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (path.substr(0, prefix.size()) != prefix) continue;
    const std::string_view number = path.substr(prefix.size());
    int fd = 0;
    return readInteger(number, fd) && fd >= 0 ? fd : -1;
  }
  return -1;
}

bool isStream(mode_t mode) { return S_ISCHR(mode) || S_ISFIFO(mode) || S_ISSOCK(mode); }

// A name beside `path`: ".NAME.xxxxxx" with six letters or digits that
// differ from run to run and from file to file.
std::string temporaryName(const std::string& path, std::uint64_t salt) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  static std::uint64_t counter = 0;
  std::uint64_t x = salt ^ (++counter * 0x9E3779B97F4A7C15ULL) ^
                    (static_cast<std::uint64_t>(::getpid()) << 32) ^
                    static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  x ^= x >> 31;
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = folder + "." + base + ".";
  for (int i = 0; i < 6; ++i) {
    name.push_back(kLetters[x % 36]);
    x /= 36;
  }
  return name;
}

}  // namespace

ReplacementFile::~ReplacementFile() { discard(); }

std::string ReplacementFile::open(const std::string& path) {
  discard();
  path_ = path;
  struct stat info {};
  const bool exists = ::lstat(path.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (const int own = ownDescriptor(path); own >= 0) {
    // A copy of the descriptor: its offset and flags (a shell's >>) are the
    // caller's.
    const int fd = ::fcntl(own, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return std::strerror(errno);
    fd_ = fd;
    pending_ = true;
    return {};
  }
  if (exists && isStream(info.st_mode)) {
    // Opened without blocking, so that a FIFO nobody reads is refused
    // instead of stalling the program.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    pending_ = true;
    return {};
  }
  const TerminationHold hold;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = temporaryName(path, static_cast<std::uint64_t>(attempt));
    // Remembered before it exists, so that a signal right after the creation
    // still removes it; a name already taken is never touched.
    const int place = rememberTemporary(name);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd_ = fd;
      temporary_ = std::move(name);
      remembered_ = place;
      pending_ = true;
      return {};
    }
    const int error = errno;
    forgetTemporary(place);
    if (error != EEXIST) return std::strerror(error);
  }
  return std::strerror(EEXIST);
}

bool ReplacementFile::write(const char* data, std::size_t size) const {
  while (size > 0) {
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool ReplacementFile::close() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

std::string ReplacementFile::install() {
  if (!pending_) return {};
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pending_ = false;
  const TerminationHold hold;
  if (temporary_.empty()) {
    outputInPlace();  // a device or FIFO has had all of it
    return {};
  }
  std::string problem;
  if (::rename(temporary_.c_str(), path_.c_str()) == 0) {
    outputInPlace();
  } else {
    problem = std::strerror(errno);
    ::unlink(temporary_.c_str());
  }
  forgetTemporary(remembered_);
  remembered_ = -1;
  temporary_.clear();
  return problem;
}

void ReplacementFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pending_ = false;
  if (temporary_.empty()) return;
  const TerminationHold hold;
  ::unlink(temporary_.c_str());
  forgetTemporary(remembered_);
  remembered_ = -1;
  temporary_.clear();
}

}  // namespace quorvel
