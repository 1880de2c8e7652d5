// The scenario's [medium] section: the folder that plays the boot medium
// reaches the module's file layer, found from the scenario file's own folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/host/host_runner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::runHost;
using testing_support::scratchPath;

// Follows the medium folder from the scenario to the module, which sees it as the environment
// variable VELMORA_BOOT_MEDIUM and prints it when given an env= argument. The tests cover a folder
// that exists, a scenario without the section, and a folder the host must refuse.
const char kLoader[] = "[loader]\npresent = true\n[entries]\n0 = linux\n";

TEST(MediumScenario, FolderReachesTheModuleAbsoluteWhetherGivenRelativeOrAbsolute) {
  const fs::path folder = scratchPath("medium");
  fs::create_directories(folder);
  // The prefix and the line break make the search match the complete value, not just part of a
  // longer path.
  const std::string expected = "env " + fs::absolute(folder).lexically_normal().string() + "\n";

  struct Case {
    const char* what;
    std::string folderValue;
  };
  // The bare folder name works because scratchPath puts the folder and runHost's scenario file in
  // the same directory.
  const Case cases[] = {
      {"relative to the scenario file", folder.filename().string()},
      {"absolute", folder.string()},
  };
  for (const Case& c : cases) {
    testing_support::HostRun run =
        runHost(std::string(kLoader) + "[medium]\nfolder = " + c.folderValue + "\n", {"env=VELMORA_BOOT_MEDIUM"});
    ASSERT_EQ(run.status, 0) << c.what << ": " << run.errors;
    EXPECT_NE(run.output.find(expected), std::string::npos) << c.what << ": " << run.output;
  }
  fs::remove_all(folder);
}

TEST(MediumScenario, WithoutTheSectionTheModuleFindsNoMedium) {
  testing_support::HostRun run = runHost(kLoader, {"env=VELMORA_BOOT_MEDIUM"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("env (unset)\n"), std::string::npos) << run.output;
}

TEST(MediumScenario, AMissingFolderIsRefusedBeforeTheModuleRuns) {
  testing_support::HostRun run = runHost(std::string(kLoader) + "[medium]\nfolder = no_such_medium_folder\n", {});
  // Status 1 marks a refused scenario.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("medium.folder"), std::string::npos) << run.errors;
}

}  // namespace
