#pragma once
// Work spread over the processors the run may use. Every result is placed by
// its index, so no output depends on the number of threads or on which thread
// did which part.
#include <cstddef>
#include <functional>

namespace quorvel {

// Processors this process may run on (its affinity mask, so that a run
// restricted to one processor works in one thread); at least 1.
unsigned hardwareThreads();

// Calls work(worker, begin, end) for consecutive chunks [begin, end) of
// [0, count), each at most `chunk` long, spread over up to `workers` threads,
// the calling thread among them. `worker` (0 to workers - 1) names the thread
// so that each can keep scratch space of its own. An exception thrown by work
// stops the handing out of chunks and is rethrown here once every thread has
// ended.
void forEachChunk(std::size_t count, std::size_t chunk, unsigned workers,
                  const std::function<void(unsigned worker, std::size_t begin, std::size_t end)>& work);

}  // namespace quorvel
