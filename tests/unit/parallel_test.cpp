// Work spread over threads: every item exactly once, whatever the thread
// count, and a failure in any thread reaches the caller.
#include "process/parallel.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace quorvel {
namespace {

TEST(ForEachChunk, VisitsEveryItemOnceWithAnyThreadCount) {
  // Zero workers and zero items are both tried; with chunks of 7, 1000 items give 143 chunks, the
  // last holding items 994 to 999.
  for (const unsigned workers : {0u, 1u, 2u, 5u, 64u}) {
    for (const std::size_t count : {0u, 1u, 7u, 64u, 1000u}) {
      // Atomic counters, since chunks may be visited on different threads at the same time.
      std::vector<std::atomic<int>> seen(count);
      std::atomic<unsigned> highestWorker{0};
      forEachChunk(count, 7, workers, [&](unsigned worker, std::size_t begin, std::size_t end) {
        EXPECT_LE(end - begin, 7u);
        for (std::size_t k = begin; k < end; ++k) ++seen[k];
        if (worker > highestWorker) highestWorker = worker;
      });
      for (std::size_t k = 0; k < count; ++k) ASSERT_EQ(seen[k], 1) << k << " of " << count;
      // Worker indices stay below the worker count, and zero workers count as one, so index 0 is
      // the only one allowed.
      EXPECT_LT(highestWorker.load(), std::max(workers, 1u));
    }
  }
  EXPECT_GE(hardwareThreads(), 1u);
}

TEST(ForEachChunk, AFailureInAnyThreadReachesTheCaller) {
  for (const unsigned workers : {1u, 3u}) {
    // With chunks of one item, only the chunk beginning at 57 throws, and the exception must reach
    // the caller from one worker or from three.
    EXPECT_THROW(forEachChunk(100, 1, workers,
                              [](unsigned, std::size_t begin, std::size_t) {
                                if (begin == 57) throw std::runtime_error("chunk 57");
                              }),
                 std::runtime_error);
  }
}

}  // namespace
}  // namespace quorvel
