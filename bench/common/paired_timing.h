// Times our code against its peers in one loop, so that both see the same
// load of a shared machine, and reports each one's time per run and the
// ratios ours / peer as counters ("ours_ns", "<peer>_ns", "ratio_<peer>").
// The order alternates between iterations, so that neither side always runs
// with the caches the other left. Run with --benchmark_repetitions=N for
// the spread of the ratios.
#ifndef VELMORA_BENCH_COMMON_PAIRED_TIMING_H
#define VELMORA_BENCH_COMMON_PAIRED_TIMING_H

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace velmora_bench {

struct Peer {
  std::string name;
  std::function<void()> run;
};

inline void TimePaired(benchmark::State& state, int batch, const std::function<void()>& ours,
                       const std::vector<Peer>& peers) {
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{};
  std::vector<Clock::duration> peerTimes(peers.size());
  auto timed = [batch](const std::function<void()>& run) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < batch; ++i)
      run();
    return Clock::now() - start;
  };
  bool oursFirst = true;
  for (auto _ : state) {
    if (oursFirst)
      oursTime += timed(ours);
    for (std::size_t i = 0; i < peers.size(); ++i)
      peerTimes[i] += timed(peers[i].run);
    if (!oursFirst)
      oursTime += timed(ours);
    oursFirst = !oursFirst;
  }
  const double runs = static_cast<double>(state.iterations()) * batch;
  auto nanoseconds = [](Clock::duration time) { return std::chrono::duration<double, std::nano>(time).count(); };
  state.counters["ours_ns"] = nanoseconds(oursTime) / runs;
  for (std::size_t i = 0; i < peers.size(); ++i) {
    state.counters[peers[i].name + "_ns"] = nanoseconds(peerTimes[i]) / runs;
    state.counters["ratio_" + peers[i].name] = nanoseconds(oursTime) / nanoseconds(peerTimes[i]);
  }
}

}  // namespace velmora_bench

#endif  // VELMORA_BENCH_COMMON_PAIRED_TIMING_H
