// The module run by the host on the sample medium: the countdown (shortened
// to a second) starts "continue", bootmenu_main returns 0, only the chosen
// entry changes in the hand-off block, and no settings file appears on the
// medium or in an empty home folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <set>
#include <string>

#include "tests/host/host_runner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::runHostWith;
using testing_support::scratchPath;

// Lets the host run the built module on a private copy of the sample medium and judges the run by
// the JSON report. The test first shortens the countdown in the copied menu, then lists the
// medium's files, writes a scenario naming the medium and an empty home folder, and starts the
// host. Afterwards it compares the hand-off block and both folders with their state before the
// run.
const std::string Module = VELMORA_BINARY_DIR "/bin/bootmenu.so";

// Lists folders as well as files, as paths relative to the given folder, so a new empty folder
// would show up too.
std::set<std::string> filesBelow(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.insert(fs::relative(entry.path(), folder).string());
  return names;
}

TEST(ModuleRun, TheCountdownStartsContinueAndLeavesNoSettings) {
  const fs::path home = scratchPath("home");
  const fs::path medium = scratchPath("medium");
  fs::remove_all(home);
  fs::remove_all(medium);
  fs::create_directories(home);
  fs::copy(VELMORA_SOURCE_DIR "/examples/medium", medium, fs::copy_options::recursive);
  {
    std::stringstream menu;
    // The whole file is in memory, and the reading stream closed, before the next statement
    // truncates the same file.
    menu << std::ifstream(medium / "bootmenu.xml", std::ios::binary).rdbuf();
    // Changes the copy only; the sample in the source tree keeps its ten seconds.
    std::ofstream(medium / "bootmenu.xml", std::ios::binary | std::ios::trunc)
        << std::regex_replace(menu.str(), std::regex("timeout=\"10\""), "timeout=\"1\"");
  }
  // Taken after the menu was edited and before the run, so a difference later on comes from the
  // run.
  const std::set<std::string> mediumFiles = filesBelow(medium);
  ASSERT_FALSE(mediumFiles.empty());
  const std::string scenario = scratchPath("scenario.ini");
  // The temporary stream is closed at the end of this statement, so the scenario is complete on
  // disk when the host starts. Its limit of 60 seconds leaves ample room for the countdown of one
  // second.
  std::ofstream(scenario, std::ios::binary) << "[loader]\n"
                                               "reserved = 0xBEEF\n"
                                               "flags = 0x00\n"
                                               "command_line = \"root=/dev/ram0\"\n"
                                               "[entries]\n"
                                               "0 = continue\n"
                                               "1 = linux\n"
                                               "2 = memtest\n"
                                               "[medium]\n"
                                               "folder = "
                                            << medium.string()
                                            << "\n"
                                               "[run]\n"
                                               "timeout_seconds = 60\n"
                                               "[environment]\n"
                                               "HOME = "
                                            << home.string() << "\n";
  const std::string report = scratchPath("report.json");
  testing_support::HostRun run = runHostWith({"--report", report, scenario, Module}, report);
  // Stops here with the host's error output, since the checks below need the report of a finished
  // run.
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.report["end_cause"], "returned");
  EXPECT_EQ(run.report["module_result"], 0);
  EXPECT_EQ(run.report["chosen"]["entry"], "continue");
  EXPECT_EQ(run.report["block_after"]["command_line"], "root=/dev/ram0");
  EXPECT_EQ(run.report["block_after"]["flags"], 0);
  std::string before = run.report["block_before"]["bytes"], after = run.report["block_after"]["bytes"];
  // The dump uses two characters for each byte, so position 10 is byte 5. The value 00 is the
  // index of "continue" in the scenario's entries. With that byte replaced, any other change in
  // the block makes the comparison fail.
  before.replace(10, 2, "00");  // the chosen entry's byte
  EXPECT_EQ(after, before);
  EXPECT_EQ(run.report["bytes_after_block_intact"], true);
  // The module has to give back the DOS memory it allocated before it returns.
  EXPECT_EQ(run.report["dos_memory_in_use"]["blocks"], 0);
  EXPECT_TRUE(fs::is_empty(home));
  // Compares names only, so this finds added or removed files but not changed contents.
  EXPECT_EQ(filesBelow(medium), mediumFiles);
  fs::remove_all(home);
  fs::remove_all(medium);
}

}  // namespace
