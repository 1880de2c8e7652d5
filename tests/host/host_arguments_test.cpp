// What the host does with bad arguments, scenarios it cannot play and
// modules it cannot load: a message and an exit status of its own, no run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/host_runner.h"

namespace {

using testing_support::HandOffModule;
using testing_support::runHostWith;
using testing_support::scratchPath;

// Starts the host with chosen argument vectors and checks how it refuses or accepts them. Status 1
// stands for bad arguments or scenarios and status 2 for a module that will not load; in both
// cases the error text must not be empty. The later tests cover accepted input: module paths, the
// report on standard output, quoting and the sample scenarios. Input files and captured output get
// names from scratchPath, which includes the process id and test name, so separate tests do not
// overwrite one another.
TEST(HostArguments, BadScenariosAreRefusedWithTheKeyNamed) {
  struct Case {
    const char* what;
    const char* scenario;
    // Section and key as the error text must spell them, so that a user can find the line to
    // correct.
    const char* named;
  };
  // Several rows sit just past a limit: 0x100 is 256 where a byte ends at 255, the name has 17
  // bytes where 16 fit, and index 255 follows the last allowed 254. With count = 2 only indices 0
  // and 1 exist, so 5 is refused.
  const Case cases[] = {
      {"an unknown APM behaviour", "[apm]\nbehaviour = sleeps\n", "apm.behaviour"},
      {"an unknown reset behaviour", "[reset]\nbehaviour = sometimes\n", "reset.behaviour"},
      {"flags beyond a byte", "[loader]\nflags = 0x100\n", "loader.flags"},
      {"a negative segment", "[loader]\ntable_segment = -1\n", "loader.table_segment"},
      {"text for a number", "[loader]\nreserved = lots\n", "loader.reserved"},
      {"a name of 17 bytes", "[entries]\n0 = ABCDEFGHIJKLMNOPQ\n", "entries.0"},
      {"an index past the table", "[entries]\ncount = 2\n5 = linux\n", "entries.5"},
      {"an index past 254", "[entries]\n255 = linux\n", "entries.255"},
      {"presence that is no flag", "[loader]\npresent = maybe\n", "loader.present"},
      {"a version without a dot", "[loader]\npresent = false\ndos_version = 7\n", "loader.dos_version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = scratchPath("bad.ini");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the host opens it. Each row overwrites the previous scenario.
    std::ofstream(path) << c.scenario;
    testing_support::HostRun run =
        runHostWith({"--report", scratchPath("report.json"), path, HandOffModule}, scratchPath("report.json"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(c.named), std::string::npos) << run.errors;
    // The runner deletes any earlier report before starting the host, so a null here cannot hide
    // one left by the previous row.
    EXPECT_TRUE(run.report.is_null()) << "no run, no report";
  }
}

TEST(HostArguments, MissingFilesAndArguments) {
  // A valid scenario, so that the rows using it fail for the argument or module under test and not
  // for its content.
  const std::string scenario = scratchPath("good.ini");
  std::ofstream(scenario) << "[loader]\npresent = true\n";
  const std::string report = scratchPath("report.json");
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    int status;
  };
  // The last row passes the scenario as the module: the file exists but cannot be loaded, and
  // gives the same status 2 as a missing one.
  const Case cases[] = {
      {"no arguments", {}, 1},
      {"no module", {scenario}, 1},
      {"--report without a file", {"--report"}, 1},
      {"a scenario that does not exist", {"--report", report, scenario + ".missing", HandOffModule}, 1},
      {"a module that does not exist", {"--report", report, scenario, HandOffModule + ".missing"}, 2},
      {"a file that is no module", {"--report", report, scenario, scenario}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The path is needed even for rows without --report, because the runner derives the names of
    // its output and error captures from it.
    testing_support::HostRun run = runHostWith(c.arguments, report);
    EXPECT_EQ(run.status, c.status) << run.errors;
    EXPECT_FALSE(run.errors.empty());
  }
}

// Started as the README shows, with paths relative to the working folder,
// the module still finds its own file and reads its resources.
TEST(HostArguments, AModuleNamedByARelativePathReadsItsOwnResources) {
  const std::string scenario = scratchPath("good.ini");
  std::ofstream(scenario) << "[loader]\npresent = true\n";
  const std::string module = VELMORA_BINARY_DIR "/tests/fixtures/resource_probe_module.so";
  // The child inherits this process's working folder, so a path made relative to it here means the
  // same file there.
  const std::string relative =
      std::filesystem::relative(module, std::filesystem::current_path()).string();
  ASSERT_NE(relative.front(), '/');
  for (const std::string& path : {relative, module}) {
    SCOPED_TRACE(path);
    testing_support::HostRun run =
        runHostWith({"--report", scratchPath("report.json"), scenario, path, "probe.txt", "nothere.txt"},
                    scratchPath("report.json"));
    EXPECT_EQ(run.status, 0) << run.errors;
    // The whole output is compared, which works because the report goes to a file. A resource that
    // is not there is an answer from the module, not a failed run.
    EXPECT_EQ(run.output, "probe.txt: read from the module itself\nnothere.txt: missing\n");
  }
}

TEST(HostArguments, WithoutReportFileTheReportGoesToStandardOutput) {
  const std::string scenario = scratchPath("good.ini");
  std::ofstream(scenario) << "[entries]\n0 = linux\n";
  // Without --report the last path only names the capture files, so run.report stays null and the
  // report has to be taken from run.output.
  testing_support::HostRun run = runHostWith({scenario, HandOffModule}, scratchPath("unused.json"));
  ASSERT_EQ(run.status, 0) << run.errors;
  // Passing false turns parse exceptions off; malformed text gives a discarded value, which the
  // next check rejects. Any other text mixed into standard output would fail here too.
  nlohmann::json report = nlohmann::json::parse(run.output, nullptr, false);
  ASSERT_TRUE(report.is_object()) << run.output;
  EXPECT_EQ(report["end_cause"], "returned");
}

TEST(HostArguments, QuotedValuesKeepBlanksAndCommentsAreDropped) {
  const std::string scenario = scratchPath("comments.ini");
  std::ofstream(scenario) << "[loader]\n"
                             "flags = 0x04   ; carried back unchanged\n"
                             "command_line = \"a ; b  \"  ; the quotes keep all of it\n"
                             "[entries]\n"
                             "0 = \"linux\"\n";
  const std::string report = scratchPath("report.json");
  testing_support::HostRun run = runHostWith({"--report", report, scenario, HandOffModule, "choose=linux"}, report);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.report["flags"], 0x04);
  // The semicolon and both trailing blanks survive inside the quotes, while the text after the
  // closing quote is gone.
  EXPECT_EQ(run.report["command_line"], "a ; b  ");
  EXPECT_EQ(run.report["chosen"]["index"], 0);
}

TEST(HostArguments, EverySampleScenarioPlays) {
  const std::string folder = VELMORA_SOURCE_DIR "/examples/scenarios";
  std::vector<std::string> samples;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".ini") samples.push_back(entry.path().string());
  // With an empty folder the loop below would check nothing and still pass.
  ASSERT_FALSE(samples.empty());
  for (const std::string& sample : samples) {
    SCOPED_TRACE(sample);
    const std::string report = scratchPath("report.json");
    testing_support::HostRun run = runHostWith({"--report", report, sample, HandOffModule, "version"}, report);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.report["end_cause"], "returned");
  }
}

}  // namespace
