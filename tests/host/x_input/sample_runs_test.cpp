// The menu's sample runs (examples/runs) are scenarios the host takes: each
// is read whole, its TFTP folder served and its input player readied, before
// the host finds that the module given here is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/host/host_runner.h"

namespace {

TEST(SampleRuns, EveryRunIsAScenarioTheHostTakes) {
  const std::filesystem::path folder = VELMORA_SOURCE_DIR "/examples/runs";
  std::vector<std::string> runs;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".ini") runs.push_back(entry.path().string());
  ASSERT_GE(runs.size(), 3u);
  for (const std::string& run : runs) {
    const std::string report = testing_support::scratchPath("report.json");
    testing_support::HostRun host = testing_support::runHostWith(
        {"--report", report, "--shots", testing_support::scratchPath("shots"), run, "/no/such/module.so"}, report);
    EXPECT_EQ(host.status, 2) << run << ": " << host.errors;  // the module, not the scenario
    EXPECT_NE(host.errors.find("/no/such/module.so"), std::string::npos) << host.errors;
  }
}

}  // namespace
