// The JSON report of one run: the hand-off block before and after, what the
// module chose, how the run ended, and everything it asked of the machine.
//
// The report holds nothing the user typed: keys reach the module through the
// keyboard BIOS, whose answers the trace leaves out.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "host/loader_stand_in.h"
#include "host/scenario.h"

namespace host {

enum class EndCause { Returned, PowerOff, Reboot, Exception, TimedOut };

struct RunResult {
  EndCause cause = EndCause::Returned;
  int moduleResult = 0;   // bootmenu_main's answer, when it returned
  std::string exception;  // what escaped it, for EndCause::Exception
};

nlohmann::json buildReport(const std::string& scenarioPath, const std::string& modulePath,
                           const Scenario& scenario, const LoaderLayout& layout,
                           const RunResult& result);

// Writes the report to `path`, or to standard output for an empty path.
// False when the file cannot be written.
bool writeReport(const nlohmann::json& report, const std::string& path);

}  // namespace host
