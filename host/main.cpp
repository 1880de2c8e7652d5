// velmora_host: plays the boot loader and its DOS-extender host for one run
// of a boot-menu module.
//
//   velmora_host [--report FILE] SCENARIO.ini MODULE.so [ARGUMENT...]
//
// It sets up the simulated PC as the scenario says, lays the hand-off block
// and the entry table into conventional memory, loads the module, calls
// bootmenu_main with the program's arguments (the scenario's [module] argN
// values, then the ARGUMENTs) and writes a JSON report of the run.
//
// A power off or a reboot that the firmware honours never returns to the
// module: the firmware hands the end of the run to the host, which writes the
// report from there and ends the process at once, as the real machine would
// stop. Nothing of the module runs after that, not even its destructors.
//
// Exit status: 0 the module returned, 10 the machine was switched off,
// 11 it was rebooted, 12 an exception left the module; 1 bad arguments or
// scenario, 2 the module could not be loaded, 3 the report could not be
// written.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "host/loader_stand_in.h"
#include "host/module_library.h"
#include "host/pxe_scenario.h"
#include "host/run_report.h"
#include "host/scenario.h"
#include "platform/dos/control/pc_control.h"

namespace {

enum ExitStatus {
  ExitReturned = 0,
  ExitUsage = 1,
  ExitModuleNotLoaded = 2,
  ExitReportFailed = 3,
  ExitPowerOff = 10,
  ExitReboot = 11,
  ExitException = 12,
};

struct Options {
  std::string report;
  std::string scenario;
  std::string module;
  std::vector<std::string> arguments;
};

bool parseOptions(int argc, char** argv, Options& options) {
  int next = 1;
  if (next < argc && std::string(argv[next]) == "--report") {
    if (next + 1 >= argc) return false;
    options.report = argv[next + 1];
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
  }
  return ExitException;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--report FILE] SCENARIO.ini MODULE.so [ARGUMENT...]\n", argv[0]);
    return ExitUsage;
  }

  host::Scenario scenario;
  std::optional<pxe_sim::FirmwareSetup> pxe;
  try {
    scenario = host::loadScenario(options.scenario);
    pxe = host::loadPxeScenario(options.scenario);
  } catch (const host::ScenarioError& error) {
    std::fprintf(stderr, "%s: %s\n", options.scenario.c_str(), error.what());
    return ExitUsage;
  }

  dos_sim::resetMachine();
  host::LoaderLayout layout = host::installLoader(scenario);
  dos_sim::installApmBios(scenario.apm);
  dos_sim::installResetVector(scenario.reset);
  dos_sim::installKeyboardBios();
  if (pxe) pxe_sim::installPxeFirmware(*pxe);
  for (const auto& [name, value] : scenario.environment) setenv(name.c_str(), value.c_str(), 1);

  std::vector<std::string> programArguments{scenario.argv0.value_or(argv[0])};
  programArguments.insert(programArguments.end(), scenario.moduleArguments.begin(),
                          scenario.moduleArguments.end());
  programArguments.insert(programArguments.end(), options.arguments.begin(), options.arguments.end());
  dos_sim::setProgramArguments(programArguments);

  auto finish = [&](const host::RunResult& result) {
    nlohmann::json report =
        host::buildReport(options.scenario, options.module, scenario, layout, result);
    if (!host::writeReport(report, options.report)) {
      std::fprintf(stderr, "cannot write the report to %s\n", options.report.c_str());
      return static_cast<int>(ExitReportFailed);
    }
    return statusFor(result.cause);
  };

  dos_sim::setRunEndHandler([&](dos_sim::RunEnd end) {
    host::RunResult result;
    result.cause = end == dos_sim::RunEnd::PowerOff ? host::EndCause::PowerOff : host::EndCause::Reboot;
    int status = finish(result);
    std::fflush(nullptr);
    _exit(status);
  });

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
  dos_sim::setRunEndHandler(nullptr);
  return finish(result);
}
