// velmora_host: plays the boot loader and its DOS-extender host for one run
// of a boot-menu module.
//
//   velmora_host [--report FILE] [--shots DIR] [--keys KEYS] SCENARIO.ini MODULE.so [ARGUMENT...]
//
// It sets up the simulated PC as the scenario says, lays the hand-off block
// and the entry table into conventional memory, loads the module, calls
// bootmenu_main with the program's arguments (the scenario's [module] argN
// values, then the ARGUMENTs) and writes a JSON report of the run.
//
// A power off or a reboot that the firmware honours never returns to the
// module: the firmware hands the end of the run to the host, which writes the
// report from there and ends the process at once, as the real machine would
// stop. Nothing of the module runs after that, not even its destructors. The
// watchdog ends a run that takes too long the same way.
//
// Around the module it plays what a person and the network would: the
// [input] script as real X input (run_setup.h), screenshots, and a TFTP
// server for the [tftp] folder.
//
// Exit status: 0 the module returned, 10 the machine was switched off,
// 11 it was rebooted, 12 an exception left the module, 13 the watchdog ended
// the run; 1 bad arguments or scenario, 2 the module could not be loaded,
// 3 the report could not be written.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/input_player.h"
#include "host/loader_stand_in.h"
#include "host/module_library.h"
#include "host/pxe_scenario.h"
#include "host/run_report.h"
#include "host/run_setup.h"
#include "host/run_watchdog.h"
#include "host/scenario.h"
#include "host/screen_shots.h"
#include "platform/dos/control/pc_control.h"
#include "platform/fox/fxfirstframe_names.h"
#include "platform/pxe/control/loopback_tftpd.h"

namespace {

enum ExitStatus {
  ExitReturned = 0,
  ExitUsage = 1,
  ExitModuleNotLoaded = 2,
  ExitReportFailed = 3,
  ExitPowerOff = 10,
  ExitReboot = 11,
  ExitException = 12,
  ExitTimedOut = 13,
};

// Names the loader's program module for the resource layer ([runtime] program).
constexpr const char* ProgramModuleVariable = "VELMORA_PROGRAM_MODULE";

struct Options {
  std::string report;
  std::string shots;
  std::optional<std::string> keys;
  std::string scenario;
  std::string module;
  std::vector<std::string> arguments;
};

bool parseOptions(int argc, char** argv, Options& options) {
  int next = 1;
  while (next < argc && std::string(argv[next]).rfind("--", 0) == 0) {
    const std::string option = argv[next];
    if (next + 1 >= argc) return false;
    if (option == "--report") options.report = argv[next + 1];
    else if (option == "--shots") options.shots = argv[next + 1];
    else if (option == "--keys") options.keys = argv[next + 1];
    else return false;
    next += 2;
  }
  if (argc - next < 2) return false;
  options.scenario = argv[next++];
  options.module = argv[next++];
  for (; next < argc; ++next) options.arguments.push_back(argv[next]);
  return true;
}

int statusFor(host::EndCause cause) {
  switch (cause) {
    case host::EndCause::Returned: return ExitReturned;
    case host::EndCause::PowerOff: return ExitPowerOff;
    case host::EndCause::Reboot: return ExitReboot;
    case host::EndCause::Exception: return ExitException;
    case host::EndCause::TimedOut: return ExitTimedOut;
  }
  return ExitException;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s [--report FILE] [--shots DIR] [--keys KEYS] SCENARIO.ini MODULE.so [ARGUMENT...]\n",
                 argv[0]);
    return ExitUsage;
  }

  host::Scenario scenario;
  std::optional<pxe_sim::FirmwareSetup> pxe;
  host::RunSetup run;
  try {
    scenario = host::loadScenario(options.scenario);
    pxe = host::loadPxeScenario(options.scenario);
    run = host::loadRunSetup(options.scenario);
    if (options.keys) host::replaceKeys(run, *options.keys);
  } catch (const host::ScenarioError& error) {
    std::fprintf(stderr, "%s: %s\n", options.scenario.c_str(), error.what());
    return ExitUsage;
  } catch (const std::exception& error) {
    // Whatever else a scenario makes go wrong (memory, a read) ends the run
    // as a bad scenario, not with an abort.
    std::fprintf(stderr, "%s: the scenario could not be loaded: %s\n", options.scenario.c_str(), error.what());
    return ExitUsage;
  }

  // The TFTP folder's server takes every port the firmware would ask.
  std::unique_ptr<pxe_sim::LoopbackTftpd> tftpd;
  if (run.tftpFolder) {
    tftpd = std::make_unique<pxe_sim::LoopbackTftpd>(*run.tftpFolder);
    if (!tftpd->started()) {
      std::fprintf(stderr, "%s: tftp.folder: the TFTP server did not start\n", options.scenario.c_str());
      return ExitUsage;
    }
    if (pxe) {
      for (auto& [from, to] : pxe->serverPortMap) to = tftpd->port();
      pxe->serverPortMap[69] = tftpd->port();
    }
  }

  namespace fs = std::filesystem;
  if (options.shots.empty())
    options.shots = options.report.empty() ? "." : fs::path(options.report).parent_path().string();
  if (options.shots.empty()) options.shots = ".";
  host::ScreenShots shots(options.shots);
  std::unique_ptr<host::InputPlayer> player;
  if (run.input) {
    player = std::make_unique<host::InputPlayer>(*run.input, shots);
    std::string why;
    if (!player->open(why)) {
      std::fprintf(stderr, "%s: %s\n", options.scenario.c_str(), why.c_str());
      return ExitUsage;
    }
  }

  dos_sim::resetMachine();
  host::LoaderLayout layout = host::installLoader(scenario);
  dos_sim::installApmBios(scenario.apm);
  dos_sim::installResetVector(scenario.reset);
  dos_sim::installKeyboardBios();
  if (pxe) pxe_sim::installPxeFirmware(*pxe);
  for (const auto& [name, value] : scenario.environment) setenv(name.c_str(), value.c_str(), 1);
  // Without [runtime] program the loader has no program module to offer.
  if (run.programModule) setenv(ProgramModuleVariable, run.programModule->c_str(), 1);
  else unsetenv(ProgramModuleVariable);
  if (player)
    setenv(vfx::FIRST_FRAME_FD_VARIABLE, std::to_string(player->firstFrameDescriptor()).c_str(), 1);

  std::vector<std::string> programArguments{scenario.argv0.value_or(argv[0])};
  programArguments.insert(programArguments.end(), scenario.moduleArguments.begin(),
                          scenario.moduleArguments.end());
  programArguments.insert(programArguments.end(), options.arguments.begin(), options.arguments.end());
  dos_sim::setProgramArguments(programArguments);

  // One of the module's thread, the firmware's end of the run and the
  // watchdog writes the report; whoever comes second waits for the end.
  std::atomic_flag claimed = ATOMIC_FLAG_INIT;
  auto claimEnd = [&claimed] {
    if (!claimed.test_and_set()) return;
    for (;;) pause();
  };
  auto finish = [&](const host::RunResult& result) {
    if (tftpd) tftpd->stop();
    nlohmann::json report =
        host::buildReport(options.scenario, options.module, scenario, layout, result);
    report["input"] = player ? player->describe() : nlohmann::json();
    report["screenshots"] = shots.list();
    if (!host::writeReport(report, options.report)) {
      std::fprintf(stderr, "cannot write the report to %s\n", options.report.c_str());
      return static_cast<int>(ExitReportFailed);
    }
    return statusFor(result.cause);
  };
  auto endNow = [&](host::EndCause cause) {
    host::RunResult result;
    result.cause = cause;
    int status = finish(result);
    std::fflush(nullptr);
    _exit(status);
  };

  dos_sim::setRunEndHandler([&](dos_sim::RunEnd end) {
    claimEnd();
    endNow(end == dos_sim::RunEnd::PowerOff ? host::EndCause::PowerOff : host::EndCause::Reboot);
  });

  std::unique_ptr<host::RunWatchdog> watchdog;
  if (run.timeoutSeconds > 0)
    watchdog = std::make_unique<host::RunWatchdog>(run.timeoutSeconds, [&] {
      claimEnd();
      if (std::getenv("DISPLAY")) shots.takeOnOwnConnection("timed_out");
      endNow(host::EndCause::TimedOut);
    });

  if (player) player->start();
  host::ModuleLibrary module(options.module);
  if (!module.loaded()) {
    std::fprintf(stderr, "%s\n", module.error().c_str());
    return ExitModuleNotLoaded;
  }

  // The module gets its own copy of the vector, as a program's main would.
  std::vector<std::string> moduleArguments = programArguments;
  std::vector<char*> moduleArgv;
  for (std::string& argument : moduleArguments) moduleArgv.push_back(argument.data());
  moduleArgv.push_back(nullptr);

  host::RunResult result;
  try {
    result.moduleResult = module.entry()(static_cast<int>(moduleArguments.size()), moduleArgv.data());
  } catch (const std::exception& error) {
    result.cause = host::EndCause::Exception;
    result.exception = error.what();
  } catch (...) {
    result.cause = host::EndCause::Exception;
    result.exception = "an exception of unknown type";
  }
  claimEnd();
  dos_sim::setRunEndHandler(nullptr);
  if (watchdog) watchdog->stop();
  if (player) player->stop();
  return finish(result);
}
