// Starts several threads that wait for one another and then run together, so
// that a test races them against each other as closely as the scheduler
// allows.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace velmora_test {

// Runs `body(t)` for t = 0 .. count - 1, each on a thread of its own, all
// released at the same moment; the calling thread runs `meanwhile` once the
// threads are released and then waits for all of them.
template <typename Body, typename Meanwhile>
void RunAtOnce(int count, Body body, Meanwhile meanwhile) {
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  threads.reserve(count);
  for (int t = 0; t < count; ++t) {
    threads.emplace_back([&go, &body, t] {
      while (!go.load())
        std::this_thread::yield();
      body(t);
    });
  }
  go = true;
  meanwhile();
  for (auto& thread : threads)
    thread.join();
}

template <typename Body> void RunAtOnce(int count, Body body) {
  RunAtOnce(count, body, [] {});
}

} // namespace velmora_test
