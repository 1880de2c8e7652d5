// Start-up of the boot menu against a bare FOX program: each iteration starts,
// one after the other under the X server of DISPLAY, the loader's host with
// the menu module on the sample medium (the menu shows and waits; the host's
// watchdog ends the run seconds later, outside the measured span) and the
// bare program of the application base's first-frame benchmark. Both are
// timed from their start to the first painted frame (the GUI layer's notice
// for the menu, the bare program's own byte), and their peak resident memory
// is taken from wait4 (over the whole life) and from VmHWM when the frame
// came. The goals: at most 1.3 times the bare program's time, at most 1.5
// times its memory.
//
//   build/bench/menu_first_frame_bench [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/common/first_frame_child.h"
#include "platform/fox/fxfirstframe_names.h"

namespace {

namespace fs = std::filesystem;
using velmora_bench::FirstFrameLaunch;
using velmora_bench::FirstFrameRun;

// The scenario's watchdog (its timeout_seconds) ends each menu run; the
// bounds leave it room on a loaded machine.
constexpr std::chrono::milliseconds kFrameBound{20000};
constexpr std::chrono::milliseconds kEndBound{20000};

// A folder of its own for the host's report and its watchdog's screenshot.
class RunFolder {
public:
  RunFolder() {
    std::string pattern = (fs::temp_directory_path() / "menu_first_frame.XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  bool made() const { return !path_.empty(); }
  fs::path path() const { return path_; }

private:
  fs::path path_;
};

std::string endCause(const fs::path& report) {
  std::ifstream in(report);
  const nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
  if (parsed.is_discarded() || !parsed.contains("end_cause") || !parsed["end_cause"].is_string()) return "";
  return parsed["end_cause"].get<std::string>();
}

FirstFrameLaunch menuLaunch(const RunFolder& folder) {
  FirstFrameLaunch launch;
  launch.arguments = {VELMORA_HOST, "--report", (folder.path() / "report.json").string(), "--shots",
                      folder.path().string(), MENU_SCENARIO, BOOTMENU_MODULE};
  launch.environment = {std::string(vfx::FIRST_FRAME_FD_VARIABLE) + "={fd}"};
  launch.frameByte = vfx::FIRST_FRAME_BYTE;
  launch.frameBound = kFrameBound;
  launch.endBound = kEndBound;
  return launch;
}

FirstFrameLaunch bareLaunch() {
  FirstFrameLaunch launch;
  launch.arguments = {FIRST_FRAME_FOX, "{fd}"};
  launch.frameBound = kFrameBound;
  launch.endBound = kEndBound;
  return launch;
}

// Why a menu run does not count, or empty. Its watchdog ends it (13); a
// module that ends by itself after the frame (0) is fine as well.
std::string menuFault(const FirstFrameRun& run, const fs::path& report) {
  std::string fault = velmora_bench::runFault(run, {13, 0});
  if (fault.empty()) return "";
  fault = "the menu run: " + fault;
  const std::string cause = endCause(report);
  if (!cause.empty()) fault += ", end cause \"" + cause + "\"";
  return fault;
}

void BM_MenuFirstFrameAgainstBareFox(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: start an X server (Xvfb) first");
    return;
  }
  RunFolder folder;
  if (!folder.made()) {
    state.SkipWithError("cannot make a folder for the host's report");
    return;
  }
  const FirstFrameLaunch menu = menuLaunch(folder);
  const FirstFrameLaunch bare = bareLaunch();
  double menuMs = 0, bareMs = 0, menuKb = 0, bareKb = 0, menuFrameKb = 0, bareFrameKb = 0;
  bool menuFirst = true;
  for (auto _ : state) {
    FirstFrameRun menuRun, bareRun;
    // The order alternates, so that neither side always finds the caches
    // the other left.
    if (menuFirst) menuRun = velmora_bench::runToFirstFrame(menu);
    bareRun = velmora_bench::runToFirstFrame(bare);
    if (!menuFirst) menuRun = velmora_bench::runToFirstFrame(menu);
    menuFirst = !menuFirst;
    std::string fault = menuFault(menuRun, folder.path() / "report.json");
    if (fault.empty() && !velmora_bench::runFault(bareRun).empty())
      fault = "the bare FOX program: " + velmora_bench::runFault(bareRun);
    if (!fault.empty()) {
      state.SkipWithError(fault.c_str());
      break;
    }
    state.SetIterationTime(menuRun.firstFrameMs / 1000.0);
    menuMs += menuRun.firstFrameMs;
    bareMs += bareRun.firstFrameMs;
    menuKb += static_cast<double>(menuRun.peakKb);
    bareKb += static_cast<double>(bareRun.peakKb);
    menuFrameKb += static_cast<double>(menuRun.peakKbAtFrame);
    bareFrameKb += static_cast<double>(bareRun.peakKbAtFrame);
  }
  if (state.error_occurred() || bareMs <= 0 || bareKb <= 0 || bareFrameKb <= 0) return;
  const double n = static_cast<double>(state.iterations());
  state.counters["menu_ms"] = menuMs / n;
  state.counters["fox_ms"] = bareMs / n;
  state.counters["time_ratio"] = menuMs / bareMs;
  state.counters["menu_peak_kb"] = menuKb / n;
  state.counters["fox_peak_kb"] = bareKb / n;
  state.counters["memory_ratio"] = menuKb / bareKb;
  state.counters["menu_frame_peak_kb"] = menuFrameKb / n;
  state.counters["fox_frame_peak_kb"] = bareFrameKb / n;
  state.counters["memory_ratio_at_frame"] = menuFrameKb / bareFrameKb;
}

BENCHMARK(BM_MenuFirstFrameAgainstBareFox)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
