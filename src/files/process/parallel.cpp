#include "process/parallel.hpp"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "process/termination.hpp"

namespace quorvel {

unsigned hardwareThreads() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int count = CPU_COUNT(&allowed);
    if (count > 0) return static_cast<unsigned>(count);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

void forEachChunk(std::size_t count, std::size_t chunk, unsigned workers,
                  const std::function<void(unsigned, std::size_t, std::size_t)>& work) {
  if (count == 0) return;
  chunk = std::max<std::size_t>(chunk, 1);
  const std::size_t chunks = (count + chunk - 1) / chunk;
  const auto threads = static_cast<unsigned>(std::min<std::size_t>(std::max(workers, 1u), chunks));
  // Chunks are taken in turn from a shared counter: a thread that meets
  // cheap chunks takes more of them.
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto run = [&](unsigned worker) {
    // Ending signals go to the calling thread, which alone keeps the list of
    // temporary files they remove.
    if (worker > 0) keepTerminationFromThisThread();
    try {
      for (std::size_t c = next++; c < chunks; c = next++) {
        const std::size_t begin = c * chunk;
        work(worker, begin, std::min(count, begin + chunk));
      }
    } catch (...) {
      next = chunks;
      const std::lock_guard<std::mutex> lock(failureMutex);
      if (!failure) failure = std::current_exception();
    }
  };
  std::vector<std::thread> helpers;
  try {
    for (unsigned worker = 1; worker < threads; ++worker) helpers.emplace_back(run, worker);
  } catch (...) {
    // No thread to be had: the threads started so far and this one do it all.
  }
  run(0);
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace quorvel
