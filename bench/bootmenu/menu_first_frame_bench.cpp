// Time to the first painted frame and peak memory of the boot menu (the
// host running the module on the sample medium) against the bare FOX
// program that opens an 800x600 window with one label. Each iteration starts
// both, one after the other, under the X server of DISPLAY. The menu's
// notice is the GUI layer's first-frame byte; its run then ends by itself
// (a one-second countdown to "continue"), outside the measured span.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  bool ok = false;
  double firstFrameMs = 0;
  long peakKb = 0;
};

// Starts `argv` with the write end of a pipe named by `fdVariable` (or as
// the last argument when the variable is empty) and waits for its byte.
Run startAndWait(std::vector<std::string> argv, const std::string& fdVariable) {
  Run run;
  int fds[2];
  if (::pipe(fds) != 0) return run;
  ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  const std::string fd = std::to_string(fds[1]);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  if (fdVariable.empty()) argv.push_back(fd);
  else env.push_back(fdVariable + "=" + fd);
  std::vector<char*> args, envp;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0) {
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

// The sample medium with a one-second countdown, and a scenario over it.
std::string prepareScenario() {
  const fs::path folder = fs::temp_directory_path() / ("menu_first_frame_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(VELMORA_SOURCE_DIR "/examples/medium", folder / "medium", fs::copy_options::recursive);
  const fs::path menu = folder / "medium" / "bootmenu.xml";
  std::stringstream text;
  text << std::ifstream(menu, std::ios::binary).rdbuf();
  const std::string shortened = std::regex_replace(text.str(), std::regex("timeout=\"10\""), "timeout=\"1\"");
  std::ofstream(menu, std::ios::binary | std::ios::trunc) << shortened;
  const fs::path scenario = folder / "scenario.ini";
  std::ofstream(scenario) << "[loader]\nreserved = 0xBEEF\nflags = 0x00\ncommand_line = \"root=/dev/ram0\"\n"
                             "[entries]\n0 = continue\n1 = linux\n2 = memtest\n"
                             "[medium]\nfolder = medium\n[run]\ntimeout_seconds = 30\n";
  return scenario.string();
}

void BM_MenuFirstFrameAgainstBareFox(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: start an X server (Xvfb) first");
    return;
  }
  const std::string scenario = prepareScenario();
  const std::string report = fs::path(scenario).parent_path() / "report.json";
  double foxMs = 0, menuMs = 0, foxKb = 0, menuKb = 0;
  for (auto _ : state) {
    const Run fox = startAndWait({FIRST_FRAME_FOX}, "");
    const Run menu = startAndWait({MENU_HOST, "--report", report, scenario, MENU_MODULE}, "VELMORA_FIRST_FRAME_FD");
    if (!fox.ok || !menu.ok) {
      state.SkipWithError("a program did not paint or did not end well");
      break;
    }
    state.SetIterationTime(menu.firstFrameMs / 1000.0);
    foxMs += fox.firstFrameMs;
    menuMs += menu.firstFrameMs;
    foxKb += static_cast<double>(fox.peakKb);
    menuKb += static_cast<double>(menu.peakKb);
  }
  fs::remove_all(fs::path(scenario).parent_path());
  const double n = static_cast<double>(state.iterations());
  if (n == 0 || foxMs == 0 || foxKb == 0) return;
  state.counters["fox_ms"] = foxMs / n;
  state.counters["menu_ms"] = menuMs / n;
  state.counters["time_ratio"] = menuMs / foxMs;
  state.counters["fox_peak_kb"] = foxKb / n;
  state.counters["menu_peak_kb"] = menuKb / n;
  state.counters["memory_ratio"] = menuKb / foxKb;
}

BENCHMARK(BM_MenuFirstFrameAgainstBareFox)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
