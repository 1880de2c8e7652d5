// Whole runs of the host: the loader's block and table laid out, the module
// choosing, powering off or rebooting, and the report telling what happened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/host_runner.h"

namespace {

using nlohmann::json;
using testing_support::runHost;
using testing_support::traced;

// Checks complete host runs from the outside. A test composes scenario text, usually through
// withLoader, and hands it to runHost with the module's arguments; the child process leaves a JSON
// report, its standard output and its error text, and the assertions read those. A parameterised
// suite compares the outcome fields row by row, while the separate tests look deeper into block
// bytes, traced calls, memory faults and runtime settings. The exit status tells how a run ended:
// 0 when the module returned, 10 after a power off, 11 after a reboot, 12 after an exception.
const char* const Entries = R"(
[entries]
0 = continue
1 = linux
2 = "                "
3 = ABCDEFGHIJKLMNOP
)";

// The four entries, with these lines in the loader's section.
std::string withLoader(const std::string& loaderLines) {
  // The extra lines land in [loader] because Entries opens with a line break and its own section
  // header. Text appended to the result must start a new section, or it would be read under
  // [entries].
  return "[loader]\nreserved = 0xBEEF\n" + loaderLines + "\n" + Entries;
}

// Initialised at program start from Entries, so it has to stay below both Entries and withLoader.
const std::string FourEntries = withLoader("command_line = \"root=/dev/ram0 vga=788\"");

// The scenario and arguments go into the run; the fields after them are expectations. Rows fill
// the fields by position, so a new or moved field means editing the rows as well.
struct RunCase {
  // Also the source of the test's name, so two rows must still differ after punctuation and blanks
  // have become underscores.
  const char* what;
  std::string scenario;
  std::vector<std::string> arguments;
  int status;
  const char* endCause;
  // 1 when a choice was handed back, 0 when nothing was chosen.
  int blockWrites;
  int chosenIndex;  // -1: nothing chosen
  // Compared only when chosenIndex is not negative. For the blank entry the empty string is a real
  // expectation, since index 2 is reported as ""; in rows with -1 it is a filler.
  const char* chosenEntry;
  // Counts requests, not successes: an APM BIOS whose power off returns still gives 1, with exit
  // status 0.
  unsigned powerOffRequests;
  unsigned resetRequests;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RunCase's namespace;
// otherwise a failing row would be printed as raw bytes.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.what; }

class HostRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(HostRunTest, ReportsTheOutcome) {
  const RunCase& c = GetParam();
  testing_support::HostRun run = runHost(c.scenario, c.arguments);
  ASSERT_EQ(run.status, c.status) << run.errors << run.output;
  // The runner leaves the report null when no file was written and discarded when it does not
  // parse, so this must hold before any key is looked up.
  ASSERT_TRUE(run.report.is_object()) << run.errors;
  const json& report = run.report;
  EXPECT_EQ(report["end_cause"], c.endCause);
  EXPECT_EQ(report["block_writes"], c.blockWrites);
  // With nothing chosen, "chosen" is null and has no index or entry to compare.
  if (c.chosenIndex < 0) {
    EXPECT_TRUE(report["chosen"].is_null()) << report["chosen"];
  } else {
    EXPECT_EQ(report["chosen"]["index"], c.chosenIndex);
    EXPECT_EQ(report["chosen"]["entry"], c.chosenEntry);
  }
  EXPECT_EQ(report["power_off_requests"], c.powerOffRequests);
  EXPECT_EQ(report["reset_requests"], c.resetRequests);
  EXPECT_EQ(report["memory"]["faults"], 0) << report["trace"];
}

// A count of 101 gives indices 0 to 100, and only the last is named. The APM behaviour is a
// parameter so that index 100 can be tried with a BIOS that does power off: taking it for a
// shutdown would then end in status 10 instead of 0.
std::string hundredAndOneEntries(const std::string& apm) {
  return "[entries]\ncount = 101\n100 = memtest\n[apm]\nbehaviour = " + apm + "\n";
}

// The rows vary letter case on purpose: "LINUX" must find "linux", and "abcdefghijklmnop" the
// upper-case entry that fills 16 characters. Flags 0x80 is 1 << 7, and with it the same "Continue"
// that otherwise yields index 0 and one write yields no choice and no write. A shutdown is never a
// chosen entry, so its rows expect -1 whatever the APM BIOS does.
INSTANTIATE_TEST_SUITE_P(
    Choices, HostRunTest,
    ::testing::Values(
        RunCase{"an entry of the table", FourEntries, {"choose=LINUX"}, 0, "returned", 1, 1, "linux", 0, 0},
        RunCase{"continue when allowed", FourEntries, {"choose=Continue"}, 0, "returned", 1, 0, "continue", 0, 0},
        RunCase{"continue forbidden by bit 7", withLoader("flags = 0x80"), {"choose=Continue"}, 0,
                "returned", 0, -1, "", 0, 0},
        RunCase{"the blank entry", FourEntries, {"choose="}, 0, "returned", 1, 2, "", 0, 0},
        RunCase{"a 16-character name", FourEntries, {"choose=abcdefghijklmnop"}, 0, "returned", 1, 3,
                "ABCDEFGHIJKLMNOP", 0, 0},
        RunCase{"a name the table lacks", FourEntries, {"choose=memtest"}, 0, "returned", 0, -1, "", 0, 0},
        RunCase{"index 100 boots", hundredAndOneEntries("powers_off"), {"choose=memtest"}, 0, "returned", 1,
                100, "memtest", 0, 0},
        RunCase{"shutdown with an empty table", "[apm]\nbehaviour = powers_off\n", {"choose=SHUTDOWN"}, 10,
                "power_off", 0, -1, "", 1, 0},
        RunCase{"shutdown whose power off returns", "[apm]\nbehaviour = returns\n", {"choose=shutdown"}, 0,
                "returned", 0, -1, "", 1, 0},
        RunCase{"shutdown refused by the APM BIOS", "[apm]\nbehaviour = refuses\n", {"choose=shutdown"}, 0,
                "returned", 0, -1, "", 0, 0},
        RunCase{"shutdown without an APM BIOS", "[apm]\nbehaviour = absent\n", {"choose=shutdown"}, 0,
                "returned", 0, -1, "", 0, 0},
        RunCase{"a reboot the firmware honours", FourEntries, {"reboot"}, 11, "reboot", 0, -1, "", 0, 1},
        RunCase{"a reboot that returns", "[reset]\nbehaviour = returns\n", {"reboot"}, 0, "returned", 0, -1,
                "", 0, 1},
        RunCase{"an exception out of the module", FourEntries, {"throw"}, 12, "exception", 0, -1, "", 0, 0},
        RunCase{"arguments from the scenario", FourEntries + "[module]\narg1 = choose=linux\n", {},
                0, "returned", 1, 1, "linux", 0, 0}),
    [](const auto& info) {
      std::string name;
      // GoogleTest accepts only letters, digits and underscores here, so "a 16-character name"
      // becomes "a_16_character_name". The cast is needed because isalnum is undefined for
      // negative char values.
      for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(HostRun, TheBlockGoesBackByteForByteWithoutTheMenusOwnField) {
  testing_support::HostRun run = runHost(FourEntries, {"quiet_missing", "choose=linux"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const json& report = run.report;
  std::string before = report["block_before"]["bytes"];
  std::string after = report["block_after"]["bytes"];
  // The bytes are reported as hexadecimal text, two digits each, so 263 bytes make 526 characters.
  ASSERT_EQ(before.size(), 263u * 2);
  ASSERT_EQ(after.size(), 263u * 2);
  std::string expected = before;
  // Byte 5 sits at characters 10 and 11, and "01" is the index of linux.
  expected.replace(5 * 2, 2, "01");  // the chosen entry and nothing else
  EXPECT_EQ(after, expected);
  EXPECT_TRUE(report["bytes_after_block_intact"]);
  EXPECT_EQ(report["block_after"]["reserved"], 0xBEEF);

  std::vector<json> puts = traced(report, "dosmemput");
  // A single transfer carries the whole block; the changed byte is not written on its own.
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(puts[0]["detail"], "address=090010 length=107");  // 263 bytes
}

TEST(HostRun, AnEditedCommandLineTravelsWithFlagBitZero) {
  testing_support::HostRun run =
      runHost(withLoader("flags = 0x84\ncommand_line = old"), {"cmdline=quiet lang=de", "choose=linux"});
  ASSERT_EQ(run.status, 0) << run.errors;
  // 0x84 | 0x01 = 0x85: the edit sets bit 0 and leaves the loader's bits 2 and 7 alone.
  EXPECT_EQ(run.report["flags"], 0x85);
  EXPECT_EQ(run.report["command_line"], "quiet lang=de");
  EXPECT_EQ(run.report["block_before"]["command_line"], "old");
}

TEST(HostRun, ALoaderLineWithoutNulComesBackTerminated) {
  testing_support::HostRun run =
      runHost(withLoader("command_line = " + std::string(256, 'x')), {"choose=linux"});
  ASSERT_EQ(run.status, 0) << run.errors;
  // 256 characters fill the field and leave no room for a NUL. On the way back the last one gives
  // way to the terminator, so 255 remain and the byte after the block stays untouched.
  EXPECT_FALSE(run.report["block_before"]["command_line_terminated"]);
  EXPECT_TRUE(run.report["block_after"]["command_line_terminated"]);
  EXPECT_EQ(run.report["block_after"]["command_line"], std::string(255, 'x'));
  EXPECT_TRUE(run.report["bytes_after_block_intact"]);
}

TEST(HostRun, WithoutTheLoaderNothingIsWritten) {
  testing_support::HostRun run =
      runHost("[loader]\npresent = false\ndos_version = 7.10\n[apm]\nbehaviour = powers_off\n",
              {"version", "choose=linux", "choose=shutdown"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const json& report = run.report;
  // The major version is the high byte and the minor the low one: 7.10 gives 07h and 0Ah, not 10h.
  EXPECT_NE(run.output.find("version 0x070A"), std::string::npos) << run.output;
  EXPECT_EQ(report["end_cause"], "returned");
  EXPECT_TRUE(report["block_before"].is_null());
  EXPECT_TRUE(report["block_after"].is_null());
  EXPECT_EQ(report["block_writes"], 0);
  EXPECT_EQ(report["memory"]["writes"], 0);
  EXPECT_EQ(report["memory"]["reads"], 0);
  EXPECT_TRUE(traced(report, "dosmemput").empty());
  // "shutdown" finds nothing without a block: no APM call at all.
  EXPECT_TRUE(traced(report, "int 15h").empty());
  EXPECT_EQ(report["power_off_requests"], 0);
}

TEST(HostRun, AnOldApmBiosIsNotUsedForPowerOff) {
  testing_support::HostRun run = runHost("[apm]\nbehaviour = version_1_0\n", {"poweroff"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.report["end_cause"], "returned");
  std::vector<json> apm = traced(run.report, "int 15h");
  // Exactly one call, the APM installation check 5300h, shows that the module stopped once it had
  // learned the version. The rfind with position 0 is a prefix test.
  ASSERT_EQ(apm.size(), 1u);
  EXPECT_EQ(apm[0]["detail"].get<std::string>().rfind("AX=5300", 0), 0u);
  EXPECT_NE(run.output.find("power off returned"), std::string::npos);
}

TEST(HostRun, PowerOffAndRebootAreTracedUpToTheCallThatEndedTheRun) {
  testing_support::HostRun off = runHost(FourEntries, {"choose=shutdown"});
  ASSERT_EQ(off.status, 10) << off.errors;
  const json& trace = off.report["trace"];
  // The sizes are unsigned, so without two entries the index size() - 2 would wrap around.
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[trace.size() - 1]["call"], "power off");
  EXPECT_NE(trace[trace.size() - 2]["detail"].get<std::string>().find("AX=5307"), std::string::npos);
  EXPECT_TRUE(traced(off.report, "int 16h").size() == 1) << "the keyboard is polled first";
  // Nothing the module would have done after the power off happened.
  EXPECT_EQ(off.output.find("power off returned"), std::string::npos);

  testing_support::HostRun reboot = runHost(FourEntries, {"reboot"});
  ASSERT_EQ(reboot.status, 11) << reboot.errors;
  EXPECT_EQ(reboot.report["warm_boot_flag"], 0x1234);
  EXPECT_EQ(traced(reboot.report, "far call").at(0)["detail"], "F000:FFF0");
}

TEST(HostRun, OutOfRangeAccessesAreReportedAndTheRunGoesOn) {
  testing_support::HostRun run = runHost(FourEntries, {"out_of_range", "choose=linux"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const json& report = run.report;
  EXPECT_EQ(report["end_cause"], "returned");
  EXPECT_EQ(report["memory"]["faults"], 6);
  EXPECT_EQ(report["chosen"]["entry"], "linux");
  size_t faults = 0;
  // Adds the per-call fault flags as 0 or 1, so that the trace is checked against the memory
  // counter.
  for (const auto& entry : report["trace"]) faults += entry["fault"].get<bool>();
  EXPECT_EQ(faults, 6u);
  EXPECT_NE(run.errors.find("refused"), std::string::npos) << "refusals are loud";
  EXPECT_NE(run.output.find("first byte 0, peek 0, free -1"), std::string::npos) << run.output;
}

TEST(HostRun, ABlockBeyondConventionalMemoryIsRefusedNotCrashed) {
  testing_support::HostRun run =
      runHost(withLoader("block_segment = 0xFFFF\nblock_offset = 0xFFF0"), {"choose=linux", "lookup=linux"});
  // FFFF:FFF0 is linear FFFF0h + FFF0h = 10FFE0h, far above the 640 KiB of conventional memory.
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_FALSE(run.report["loader"]["block_in_memory"]);
  // The refused read leaves an empty copy: no entries, so nothing to write.
  EXPECT_EQ(run.report["memory"]["faults"], 1);
  EXPECT_EQ(traced(run.report, "dosmemget").at(0)["fault"], true);
  EXPECT_EQ(run.report["memory"]["writes"], 0);
  EXPECT_NE(run.output.find("lookup linux -> -1"), std::string::npos) << run.output;
}

TEST(HostRun, ReportsDosMemoryTheModuleLeftAllocated) {
  testing_support::HostRun run = runHost(FourEntries, {"alloc=3", "alloc=4096"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.report["dos_memory_in_use"]["blocks"], 2);
  // The requests are in paragraphs and simply add up: 3 + 4096 = 4099, held in two blocks.
  EXPECT_EQ(run.report["dos_memory_in_use"]["paragraphs"], 4099);
}

TEST(HostRun, TheModuleSeesTheScenariosRuntime) {
  testing_support::HostRun run = runHost(FourEntries +
                                             "[runtime]\nargv0 = C:\\BOOT\\PROGRAM.EXE\n"
                                             "[environment]\nVELMORA_TEST_SETTING = on\n",
                                         {"runtime", "env=VELMORA_TEST_SETTING"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("argv0 C:\\BOOT\\PROGRAM.EXE\n"), std::string::npos) << run.output;
  // The program name and the two module arguments make 3.
  EXPECT_NE(run.output.find("argc 3 3\n"), std::string::npos) << run.output;
  // The simulated argv0 does not hide the module's real file name, which still ends a line of the
  // output.
  EXPECT_NE(run.output.find("handoff_test_module.so\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("env on\n"), std::string::npos) << run.output;
}

}  // namespace
