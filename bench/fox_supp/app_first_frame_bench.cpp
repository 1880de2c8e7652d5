// Time to the first painted frame and peak memory of the application base
// against a bare FOX program opening the same 800x600 window with one label.
// Each iteration starts both programs, one after the other, under the X
// server of DISPLAY; the counters give each side and their ratios.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

struct Run {
  bool ok = false;
  double firstFrameMs = 0;  // from the start of the program to its report
  long peakKb = 0;          // the program's largest resident set
};

Run startAndWait(const char* program) {
  Run run;
  int fds[2];
  if (::pipe(fds) != 0) return run;
  const std::string fd = std::to_string(fds[1]);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>(fd.c_str()), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return run;
  }
  ::close(fds[1]);
  char byte = 0;
  const bool painted = ::read(fds[0], &byte, 1) == 1 && byte == 'P';
  const auto frame = std::chrono::steady_clock::now();
  ::close(fds[0]);
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) return run;
  run.ok = painted && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.firstFrameMs = std::chrono::duration<double, std::milli>(frame - start).count();
  run.peakKb = usage.ru_maxrss;
  return run;
}

void BM_FirstFrameAgainstBareFox(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: start an X server (Xvfb) first");
    return;
  }
  double foxMs = 0, velmoraMs = 0, foxKb = 0, velmoraKb = 0;
  for (auto _ : state) {
    const Run fox = startAndWait(FIRST_FRAME_FOX);
    const Run velmora = startAndWait(FIRST_FRAME_VELMORA);
    if (!fox.ok || !velmora.ok) {
      state.SkipWithError("a first-frame program failed");
      return;
    }
    state.SetIterationTime(velmora.firstFrameMs / 1000.0);
    foxMs += fox.firstFrameMs;
    velmoraMs += velmora.firstFrameMs;
    foxKb += static_cast<double>(fox.peakKb);
    velmoraKb += static_cast<double>(velmora.peakKb);
  }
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
