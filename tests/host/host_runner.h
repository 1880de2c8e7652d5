// Runs velmora_host as a child process on a scenario written for the test,
// with the hand-off test module, and collects its exit status, its report and
// what the module printed.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline const std::string HostProgram = VELMORA_BINARY_DIR "/bin/velmora_host";
inline const std::string HandOffModule = VELMORA_BINARY_DIR "/tests/fixtures/handoff_test_module.so";

struct HostRun {
  int status = -1;  // the exit status, or -1 when the host did not exit
  nlohmann::json report;
  std::string output;  // the module's standard output
  std::string errors;  // the host's standard error
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string scratchPath(const std::string& name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string unique = std::string(test->test_suite_name()) + "_" + test->name() + "_" + name;
  for (char& c : unique)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
  return ::testing::TempDir() + "velmora_host_" + std::to_string(getpid()) + "_" + unique;
}

// Runs the host with an explicit argument vector (after the program name).
inline HostRun runHostWith(const std::vector<std::string>& arguments, const std::string& reportPath) {
  const std::string outPath = reportPath + ".out";
  const std::string errPath = reportPath + ".err";
  std::remove(reportPath.c_str());

  std::vector<std::string> all{HostProgram};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);

  HostRun run;
  pid_t child = fork();
  if (child == 0) {
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int wstatus = 0;
  if (child > 0 && waitpid(child, &wstatus, 0) == child && WIFEXITED(wstatus))
    run.status = WEXITSTATUS(wstatus);
  run.output = readFile(outPath);
  run.errors = readFile(errPath);
  const std::string report = readFile(reportPath);
  if (!report.empty()) run.report = nlohmann::json::parse(report, nullptr, false);
  return run;
}

// Writes `scenario` to a file of its own and runs the module on it with
// `moduleArguments`.
inline HostRun runHost(const std::string& scenario, const std::vector<std::string>& moduleArguments) {
  const std::string scenarioPath = scratchPath("scenario.ini");
  std::ofstream(scenarioPath, std::ios::binary) << scenario;
  std::vector<std::string> arguments{"--report", scratchPath("report.json"), scenarioPath, HandOffModule};
  arguments.insert(arguments.end(), moduleArguments.begin(), moduleArguments.end());
  return runHostWith(arguments, scratchPath("report.json"));
}

// Trace entries whose call is `call`.
inline std::vector<nlohmann::json> traced(const nlohmann::json& report, const std::string& call) {
  std::vector<nlohmann::json> found;
  for (const auto& entry : report["trace"])
    if (entry["call"] == call) found.push_back(entry);
  return found;
}

}  // namespace testing_support
