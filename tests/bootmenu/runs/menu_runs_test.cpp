// The boot menu end to end: the host runs the module on a copy of the sample
// medium, the scenario's script plays real key and pointer input through the
// X server, tftpd-hpa serves the network cases, and each case compares the
// block the loader gets back (all 263 bytes), the end cause, the firmware's
// requests and the screenshots of the decisive moment.
//
// The countdowns of the medium copy are shortened where a case waits for one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/host/host_runner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::runHostWith;
using testing_support::scratchPath;

const std::string Module = VELMORA_BINARY_DIR "/bin/bootmenu.so";
const std::string Sample = VELMORA_SOURCE_DIR "/examples";

std::string hexOf(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::vector<uint8_t> bytesOf(const std::string& hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

void replaceIn(const fs::path& file, const std::string& pattern, const std::string& with) {
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::regex_replace(text.str(), std::regex(pattern), with);
}

// One run: a medium and boot server folder of its own, a scenario, what the
// block must hold afterwards.
struct MenuRun {
  std::string loaderLine = "root=/dev/ram0";
  std::string entries = "0 = continue\n1 = linux\n2 = memtest\n";
  bool loader = true;
  std::string extra;   // further scenario sections
  std::string input;   // the [input] steps
  std::function<void(const fs::path& medium, const fs::path& tftp)> prepare;

  // Expectations.
  std::string endCause = "returned";
  int chosen = -1;           // -1: nothing written
  int flags = 0;
  std::string line;          // empty: the loader's line
  std::vector<std::string> shots;

  testing_support::HostRun play() {
    const fs::path folder = scratchPath("run");
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(Sample + "/medium", folder / "medium", fs::copy_options::recursive);
    fs::copy(Sample + "/tftp", folder / "tftp", fs::copy_options::recursive);
    // Short countdowns: continue 2 seconds, the per-machine file 2.
    replaceIn(folder / "medium" / "bootmenu.xml", "timeout=\"10\"", "timeout=\"2\"");
    replaceIn(folder / "tftp" / "001A2B3C4D5E.cfg", "timeout=\"5\"", "timeout=\"2\"");
    if (prepare) prepare(folder / "medium", folder / "tftp");
    std::ostringstream scenario;
    if (loader)
      scenario << "[loader]\nreserved = 0xBEEF\nflags = 0x00\ncommand_line = \"" << loaderLine << "\"\n[entries]\n"
               << entries;
    else
      scenario << "[loader]\npresent = false\n";
    scenario << "[medium]\nfolder = medium\n[run]\ntimeout_seconds = 60\n" << extra << "[input]\n" << input;
    const fs::path scenarioFile = folder / "scenario.ini";
    std::ofstream(scenarioFile, std::ios::binary) << scenario.str();
    const std::string report = (folder / "report.json").string();
    return runHostWith({"--report", report, "--shots", folder.string(), scenarioFile.string(), Module}, report);
  }
};

void expectOutcome(const MenuRun& run, const testing_support::HostRun& result) {
  ASSERT_FALSE(result.report.is_null()) << result.errors;
  EXPECT_EQ(result.report["end_cause"], run.endCause) << result.errors;
  EXPECT_TRUE(result.report["input"]["error"].is_null()) << result.report["input"].dump();
  EXPECT_EQ(result.report["bytes_after_block_intact"], true);
  if (!run.loader) {
    EXPECT_TRUE(result.report["block_after"].is_null());
  } else {
    std::vector<uint8_t> expected = bytesOf(result.report["block_before"]["bytes"]);
    if (run.chosen >= 0) {
      expected[5] = static_cast<uint8_t>(run.chosen);
      expected[6] = static_cast<uint8_t>(run.flags);
      if (!run.line.empty()) {
        std::fill(expected.begin() + 7, expected.end(), 0);
        std::copy(run.line.begin(), run.line.end(), expected.begin() + 7);
      }
      EXPECT_EQ(result.report["block_writes"].get<int>() > 0, true);
    } else {
      EXPECT_EQ(result.report["block_writes"], 0);
    }
    EXPECT_EQ(result.report["block_after"]["bytes"], hexOf(expected))
        << "line " << result.report["block_after"]["command_line"];
  }
  std::vector<std::string> taken;
  for (const auto& shot : result.report["screenshots"]) {
    taken.push_back(shot["name"]);
    EXPECT_TRUE(!shot.contains("error") || shot["error"].is_null()) << shot.dump();
  }
  for (const std::string& name : run.shots)
    EXPECT_NE(std::find(taken.begin(), taken.end(), name), taken.end()) << "no screenshot " << name;
}

}  // namespace

namespace {

// The medium's linux item as the default, counting down a second: the way
// to the zone password without the keys of the item view.
void linuxByCountdown(const fs::path& medium, const fs::path&) {
  replaceIn(medium / "bootmenu.xml", "name=\"continue\" default=\"1\"", "name=\"continue\"");
  replaceIn(medium / "bootmenu.xml", "name=\"linux\" kodu_default=\"1\"", "name=\"linux\" default=\"1\" timeout=\"1\"");
}

// A byte-order mark in front of the zone file: its first line no longer
// decodes, while the question and the answer still do.
void breakPasswordLine(const fs::path& medium, const fs::path& tftp) {
  linuxByCountdown(medium, tftp);
  const std::string zone = readFile((medium / "7E2F05~1").string());
  std::ofstream(medium / "7E2F05~1", std::ios::binary | std::ios::trunc) << std::string("\xFF\xFE", 2) << zone;
}

const char* const kPxe = "[pxe]\nclient_mac = 00:1a:2b:3c:4d:5e\nserver = 127.0.0.1\n[tftp]\nfolder = tftp\n";
const char* const kRebootKey = "key ctrl+alt+Delete\n";

struct Case {
  const char* name;
  std::function<void(MenuRun&)> set;
};

class MenuRunTest : public testing::TestWithParam<Case> {};

TEST_P(MenuRunTest, TheLoaderGetsWhatTheCaseSays) {
  MenuRun run;
  GetParam().set(run);
  const testing_support::HostRun result = run.play();
  expectOutcome(run, result);
}

const Case kCases[] = {
    {"CountdownRunsOut",
     [](MenuRun& r) {
       r.input = "pointer = 400,300\nstep1 = pause 600\nstep2 = shot countdown\n";
       r.chosen = 0;
       r.shots = {"first_frame", "countdown"};
     }},
    {"AKeyStopsTheCountdown",
     [](MenuRun& r) {
       r.input = "pointer = 400,300\nstep1 = key Shift_L\nstep2 = pause 3000\nstep3 = shot help_restored\nstep4 = " +
                 std::string(kRebootKey);
       r.endCause = "reboot";
       r.shots = {"help_restored"};
     }},
    {"AOnePixelMoveStopsTheCountdown",
     [](MenuRun& r) {
       r.input = "pointer = 400,300\nstep1 = move 401,300\nstep2 = pause 3000\nstep3 = shot help_restored\nstep4 = " +
                 std::string(kRebootKey);
       r.endCause = "reboot";
     }},
    {"TheRebootKeyDuringTheCountdown",
     [](MenuRun& r) {
       r.input = "pointer = 400,300\nstep1 = " + std::string(kRebootKey);
       r.endCause = "reboot";
     }},
    {"PerMachineDefault",
     [](MenuRun& r) {
       r.extra = kPxe;
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = shot password_dialog\nstep3 = type Velmora-2026\n"
                 "step4 = key Return\n";
       r.chosen = 2;
       r.shots = {"password_dialog"};
     }},
    {"PerMachineNamesRescue",
     [](MenuRun& r) {
       r.extra = kPxe;
       r.prepare = [](const fs::path&, const fs::path& tftp) {
         replaceIn(tftp / "001A2B3C4D5E.cfg", "name=\"memtest\"", "name=\"rescue\"");
       };
       r.input = "pointer = 400,300\nstep1 = pause 200\n";
       r.chosen = 0;
     }},
    {"NoLoader",
     [](MenuRun& r) {
       r.loader = false;
       r.input = "pointer = 400,300\nstep1 = key Return\nstep2 = pause 500\nstep3 = shot no_loader\nstep4 = " +
                 std::string(kRebootKey);
       r.endCause = "reboot";
     }},
    {"AWrongPasswordIsRefused",
     [](MenuRun& r) {
       r.prepare = linuxByCountdown;
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = type Velmora\nstep3 = key Return\nstep4 = windows 2\n"
                 "step5 = pause 300\nstep6 = shot password_incorrect\nstep7 = key Return\nstep8 = pause 300\n"
                 "step9 = shot menu_stays\nstep10 = " + std::string(kRebootKey);
       r.endCause = "reboot";
       r.shots = {"password_incorrect"};
     }},
    {"PasswordCancelled",
     [](MenuRun& r) {
       r.prepare = linuxByCountdown;
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = key Escape\nstep3 = pause 500\nstep4 = shot menu_stays\n"
                 "step5 = " + std::string(kRebootKey);
       r.endCause = "reboot";
     }},
    {"RightPassword",
     [](MenuRun& r) {
       r.prepare = linuxByCountdown;
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = type Velmora-2026\nstep3 = key Return\n";
       r.chosen = 1;
     }},
    {"SecretAnswerRight",
     [](MenuRun& r) {
       r.prepare = linuxByCountdown;
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = key alt+s\nstep3 = windows 3\nstep4 = pause 300\n"
                 "step5 = shot secret_question\nstep6 = type blue\nstep7 = key Return\n";
       r.chosen = 1;
       r.shots = {"secret_question"};
     }},
    {"SecretAnswerWrong",
     [](MenuRun& r) {
       r.prepare = linuxByCountdown;
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = key alt+s\nstep3 = windows 3\nstep4 = type red\n"
                 "step5 = key Return\nstep6 = pause 400\nstep7 = shot answer_incorrect\nstep8 = key Return\n"
                 "step9 = pause 300\nstep10 = key Escape\nstep11 = pause 300\nstep12 = " + std::string(kRebootKey);
       r.endCause = "reboot";
     }},
    {"UndecodablePasswordLineRefusesAnyPassword",
     [](MenuRun& r) {
       r.prepare = breakPasswordLine;
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = type Velmora-2026\nstep3 = key Return\n"
                 "step4 = pause 500\nstep5 = windows 2\nstep6 = key Return\nstep7 = pause 300\nstep8 = " +
                 std::string(kRebootKey);
       r.endCause = "reboot";
     }},
    {"UndecodablePasswordLineTakesTheSecretAnswer",
     [](MenuRun& r) {
       r.prepare = breakPasswordLine;
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = key alt+s\nstep3 = windows 3\nstep4 = type blue\n"
                 "step5 = key Return\n";
       r.chosen = 1;
     }},
    {"ShutdownAnsweredNo",
     [](MenuRun& r) {
       r.prepare = [](const fs::path& medium, const fs::path&) {
         replaceIn(medium / "bootmenu.xml", "name=\"continue\" default=\"1\"", "name=\"continue\"");
         replaceIn(medium / "bootmenu.xml", "name=\"shutdown\"", "name=\"shutdown\" default=\"1\" timeout=\"1\"");
       };
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = pause 300\nstep3 = shot confirmation\nstep4 = key Return\n"
                 "step5 = pause 500\nstep6 = " + std::string(kRebootKey);
       r.endCause = "reboot";
       r.shots = {"confirmation"};
     }},
    {"ShutdownAnsweredYes",
     [](MenuRun& r) {
       r.prepare = [](const fs::path& medium, const fs::path&) {
         replaceIn(medium / "bootmenu.xml", "name=\"continue\" default=\"1\"", "name=\"continue\"");
         replaceIn(medium / "bootmenu.xml", "name=\"shutdown\"", "name=\"shutdown\" default=\"1\" timeout=\"1\"");
       };
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = key alt+y\n";
       r.endCause = "power_off";
     }},
    {"ShutdownWithAnApmThatRefuses",
     [](MenuRun& r) {
       r.prepare = [](const fs::path& medium, const fs::path&) {
         replaceIn(medium / "bootmenu.xml", "name=\"continue\" default=\"1\"", "name=\"continue\"");
         replaceIn(medium / "bootmenu.xml", "name=\"shutdown\"", "name=\"shutdown\" default=\"1\" timeout=\"1\"");
       };
       r.extra = "[apm]\nbehaviour = refuses\n";
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = key alt+y\nstep3 = pause 500\nstep4 = shot menu_stays\n"
                 "step5 = " + std::string(kRebootKey);
       r.endCause = "reboot";
     }},
    {"GermanInterface",
     [](MenuRun& r) {
       r.extra = kPxe;
       r.prepare = [](const fs::path& medium, const fs::path& tftp) {
         linuxByCountdown(medium, tftp);
         fs::remove(medium / "bootwiz.cfg");
         fs::remove(tftp / "001A2B3C4D5E.cfg");
       };
       r.input = "pointer = 400,300\nstep1 = windows 2\nstep2 = pause 300\nstep3 = shot german_dialog\n"
                 "step4 = type Velmora-2026\nstep5 = key Return\n";
       r.chosen = 1;
       r.shots = {"first_frame", "german_dialog"};
     }},
};

INSTANTIATE_TEST_SUITE_P(Runs, MenuRunTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
