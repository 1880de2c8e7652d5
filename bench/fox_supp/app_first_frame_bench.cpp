// Time to the first painted frame and peak memory of the application base
// against a bare FOX program opening the same 800x600 window with one label.
// Each iteration starts both programs, one after the other, under the X
// server of DISPLAY; the counters give each side and their ratios.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/common/first_frame_child.h"

namespace {

velmora_bench::FirstFrameRun startAndWait(const char* program) {
  velmora_bench::FirstFrameLaunch launch;
  launch.arguments = {program, "{fd}"};
  launch.frameBound = std::chrono::seconds(20);
  launch.endBound = std::chrono::seconds(20);
  return velmora_bench::runToFirstFrame(launch);
}

void BM_FirstFrameAgainstBareFox(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: start an X server (Xvfb) first");
    return;
  }
  double foxMs = 0, velmoraMs = 0, foxKb = 0, velmoraKb = 0;
  for (auto _ : state) {
    const velmora_bench::FirstFrameRun fox = startAndWait(FIRST_FRAME_FOX);
    const velmora_bench::FirstFrameRun velmora = startAndWait(FIRST_FRAME_VELMORA);
    std::string fault = velmora_bench::runFault(fox);
    fault = fault.empty() ? velmora_bench::runFault(velmora) : "the bare FOX program: " + fault;
    if (!fault.empty()) {
      fault = "a first-frame program failed: " + fault;
      state.SkipWithError(fault.c_str());
      break;
    }
    state.SetIterationTime(velmora.firstFrameMs / 1000.0);
    foxMs += fox.firstFrameMs;
    velmoraMs += velmora.firstFrameMs;
    foxKb += static_cast<double>(fox.peakKb);
    velmoraKb += static_cast<double>(velmora.peakKb);
  }
  if (state.error_occurred()) return;
  const double n = static_cast<double>(state.iterations());
  state.counters["fox_ms"] = foxMs / n;
  state.counters["velmora_ms"] = velmoraMs / n;
  state.counters["time_ratio"] = velmoraMs / foxMs;
  state.counters["fox_peak_kb"] = foxKb / n;
  state.counters["velmora_peak_kb"] = velmoraKb / n;
  state.counters["memory_ratio"] = velmoraKb / foxKb;
}

BENCHMARK(BM_FirstFrameAgainstBareFox)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
