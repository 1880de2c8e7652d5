// The boot menu end to end: the host runs the module on a copy of the sample
// medium, the scenario's script plays real key and pointer input through the
// X server, tftpd-hpa serves the network cases, and each case compares the
// block the loader gets back (all 263 bytes), the end cause, the firmware's
// requests and the screenshots of the decisive moment.
//
// The countdowns of the medium copy are shortened where a case waits for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

void replaceIn(const fs::path& file, const std::string& pattern, const std::string& with) {
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::regex_replace(text.str(), std::regex(pattern), with);
}

// The [input] section: the pointer rests over the item view (where the
// status line shows the countdown text), then the steps in order.
std::string script(const std::vector<std::string>& steps) {
  std::string out = "pointer = 400,300\n";
  for (size_t i = 0; i < steps.size(); ++i) out += "step" + std::to_string(i + 1) + " = " + steps[i] + "\n";
  return out;
}

// What the sample's zone file holds and what the cases type wrongly: none of
// it may reach the report, the trace or the host's messages.
const char* const kSecrets[] = {"Velmora", "blue", "purple"};

// One run: a medium and boot server folder of its own, a scenario, what the
// block must hold afterwards.
struct MenuRun {
  std::string loaderLine = "root=/dev/ram0";
  std::string entries = "0 = continue\n1 = linux\n2 = memtest\n";
  bool loader = true;
  std::string extra;               // further scenario sections
  std::vector<std::string> steps;  // the [input] steps
  std::function<void(const fs::path& medium, const fs::path& tftp)> prepare;

  // Expectations.
  std::string endCause = "returned";
  int chosen = -1;  // -1: nothing written
  int flags = 0;
  std::string line;           // empty: the loader's line
  bool asksPowerOff = false;  // the APM BIOS is asked to switch off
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
    scenario << "[medium]\nfolder = medium\n[run]\ntimeout_seconds = 60\n" << extra << "[input]\n" << script(steps);
    const fs::path scenarioFile = folder / "scenario.ini";
    std::ofstream(scenarioFile, std::ios::binary) << scenario.str();
    const std::string report = (folder / "report.json").string();
    return runHostWith({"--report", report, "--shots", folder.string(), scenarioFile.string(), Module}, report);
  }
};

// The trace: no refused access; the module's writes into the block are the
// one write of the whole block when something was chosen (the PXE client's
// buffers lie elsewhere); the APM BIOS is asked to switch off only where the
// case says so.
void expectTrace(const MenuRun& run, const nlohmann::json& report) {
  const unsigned block = run.loader ? report["loader"]["block_address"].get<unsigned>() : 0;
  std::vector<std::string> blockWrites;
  bool askedOff = false;
  for (const auto& entry : report["trace"]) {
    EXPECT_EQ(entry["fault"], false) << entry.dump();
    const std::string call = entry["call"], detail = entry["detail"];
    unsigned address = 0, length = 0;
    if (call == "dosmemput" && std::sscanf(detail.c_str(), "address=%x length=%x", &address, &length) == 2 &&
        run.loader && address < block + 263 && address + length > block)
      blockWrites.push_back(detail);
    if (call == "int 15h" && detail.rfind("AX=5307 BX=0001 CX=0003", 0) == 0) askedOff = true;
  }
  EXPECT_EQ(report["trace_dropped"], 0);
  std::vector<std::string> expected;
  if (run.chosen >= 0) {
    char detail[64];
    std::snprintf(detail, sizeof detail, "address=%06x length=107", block);
    expected.push_back(detail);
  }
  EXPECT_EQ(blockWrites, expected);
  EXPECT_EQ(askedOff, run.asksPowerOff);
}

void expectOutcome(const MenuRun& run, const testing_support::HostRun& result) {
  ASSERT_FALSE(result.report.is_null()) << result.errors;
  const nlohmann::json& report = result.report;
  EXPECT_EQ(report["end_cause"], run.endCause) << result.errors;
  EXPECT_TRUE(report["input"]["error"].is_null()) << report["input"].dump();
  if (run.endCause == "returned") {  // the run lasted until its last step
    EXPECT_EQ(report["input"]["played"], report["input"]["steps"]);
  }
  EXPECT_EQ(report["bytes_after_block_intact"], true);
  EXPECT_EQ(report["power_off_requests"], run.endCause == "power_off" ? 1 : 0);
  const bool reboot = run.endCause == "reboot";
  EXPECT_EQ(report["reset_requests"], reboot ? 1 : 0);
  EXPECT_EQ(report["warm_boot_flag"], reboot ? 0x1234 : 0);
  if (!run.loader) {
    EXPECT_TRUE(report["block_after"].is_null());
  } else {
    std::vector<uint8_t> expected = bytesOf(report["block_before"]["bytes"]);
    if (run.chosen >= 0) {
      expected[5] = static_cast<uint8_t>(run.chosen);
      expected[6] = static_cast<uint8_t>(run.flags);
      if (!run.line.empty()) {
        std::fill(expected.begin() + 7, expected.end(), 0);
        std::copy(run.line.begin(), run.line.end(), expected.begin() + 7);
      }
      EXPECT_GT(report["block_writes"].get<int>(), 0);
    } else {
      EXPECT_EQ(report["block_writes"], 0);
    }
    EXPECT_EQ(report["block_after"]["bytes"], hexOf(expected)) << "line " << report["block_after"]["command_line"];
  }
  expectTrace(run, report);
  nlohmann::json shown = report;
  shown.erase("scenario");  // file names hold the test's name
  shown.erase("screenshots");
  const std::string everything = shown.dump() + result.errors + result.output;
  for (const char* secret : kSecrets) EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
  std::vector<std::string> taken;
  for (const auto& shot : report["screenshots"]) {
    taken.push_back(shot["name"]);
    EXPECT_TRUE(!shot.contains("error") || shot["error"].is_null()) << shot.dump();
  }
  for (const std::string& name : run.shots)
    EXPECT_NE(std::find(taken.begin(), taken.end(), name), taken.end()) << "no screenshot " << name;
}

}  // namespace

namespace {

// The medium's linux item as the default, counting down a second: the way
// to the zone password without a key.
void linuxByCountdown(const fs::path& medium, const fs::path&) {
  replaceIn(medium / "bootmenu.xml", "name=\"continue\" default=\"1\"", "name=\"continue\"");
  replaceIn(medium / "bootmenu.xml", "name=\"linux\" kodu_default=\"1\"", "name=\"linux\" default=\"1\" timeout=\"1\"");
}

// The same for the shutdown item, whose confirmation then asks.
void shutdownByCountdown(const fs::path& medium, const fs::path&) {
  replaceIn(medium / "bootmenu.xml", "name=\"continue\" default=\"1\"", "name=\"continue\"");
  replaceIn(medium / "bootmenu.xml", "name=\"shutdown\"", "name=\"shutdown\" default=\"1\" timeout=\"1\"");
}

// A byte-order mark in front of the zone file: its first line no longer
// decodes, while the question and the answer still do.
void breakPasswordLine(const fs::path& medium, const fs::path& tftp) {
  linuxByCountdown(medium, tftp);
  const std::string zone = readFile((medium / "7E2F05~1").string());
  std::ofstream(medium / "7E2F05~1", std::ios::binary | std::ios::trunc) << std::string("\xFF\xFE", 2) << zone;
}

// The footer's language list, at the bottom right of the 800x600 menu.
const char* const kLanguageList = "705,542";

// The steps that pick French in the footer: the pointer onto the list (the
// move stops the countdown), then the wheel down to French, one notch a name.
std::vector<std::string> pickFrench() {
  // The move stops the countdown, whose pointer grab takes the wheel until
  // the menu has handled the move: the notches wait for that.
  std::vector<std::string> steps{std::string("move ") + kLanguageList, "pause 500"};
  std::istringstream codes(readFile(VELMORA_SOURCE_DIR "/resources/catalogue/locales.txt"));
  for (std::string code; std::getline(codes, code, ',') && code != "fr";) steps.push_back("click 5");
  steps.insert(steps.end(), {"pause 300", "shot footer_french"});
  return steps;
}

// Runs of steps one after the other.
std::vector<std::string> inOrder(std::initializer_list<std::vector<std::string>> runs) {
  std::vector<std::string> all;
  for (const auto& run : runs) all.insert(all.end(), run.begin(), run.end());
  return all;
}

const char* const kPxe = "[pxe]\nclient_mac = 00:1a:2b:3c:4d:5e\nserver = 127.0.0.1\n[tftp]\nfolder = tftp\n";
const char* const kRebootKey = "key ctrl+alt+Delete";
// The zone password dialog up, the right password typed and given.
const std::vector<std::string> kRightPassword{"windows 2", "type Velmora-2026", "key Return"};
// From continue, the current item after start-up, to linux, and run it.
const std::vector<std::string> kLinuxByKeys{"key Down", "key Return"};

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

// Stopping the countdown, then waiting past its end: nothing runs until the
// Return key starts the current item, continue.
void stopThenReturn(MenuRun& r, const std::string& stop) {
  r.steps = {stop, "pause 3000", "shot help_restored", "key Return"};
  r.chosen = 0;
  r.shots = {"help_restored"};
}

// A pick of French, then linux by keys and its password.
void frenchThenLinux(MenuRun& r) {
  r.steps = inOrder({pickFrench(), kLinuxByKeys, kRightPassword});
  r.chosen = 1;
  r.flags = 1;
  r.shots = {"footer_french"};
}

const Case kCases[] = {
    {"CountdownRunsOut",
     [](MenuRun& r) {
       r.steps = {"pause 600", "shot countdown"};
       r.chosen = 0;
       r.shots = {"first_frame", "countdown"};
     }},
    {"AKeyStopsTheCountdown", [](MenuRun& r) { stopThenReturn(r, "key Shift_L"); }},
    {"AOnePixelMoveStopsTheCountdown", [](MenuRun& r) { stopThenReturn(r, "move 401,300"); }},
    {"TheRebootKeyDuringTheCountdown",
     [](MenuRun& r) {
       r.steps = {kRebootKey};
       r.endCause = "reboot";
     }},
    {"ArrowsAndEnter",
     [](MenuRun& r) {
       r.steps = inOrder({{"key Down", "pause 300", "shot linux_current", "key Return", "windows 2", "pause 300",
                           "shot password_dialog"},
                          kRightPassword});
       r.chosen = 1;
       r.shots = {"linux_current", "password_dialog"};
     }},
    {"F11EditThenLinux",
     [](MenuRun& r) {
       r.steps = inOrder({{"key F11", "windows 2", "pause 300", "shot linux_dialog", "key End", "type \" single\"",
                           "pause 200", "shot line_edited", "key Return", "windows 1"},
                          kLinuxByKeys,
                          kRightPassword});
       r.chosen = 1;
       r.flags = 1;
       r.line = "vga=791 ro  root=/dev/ram0 single";
       r.shots = {"linux_dialog", "line_edited"};
     }},
    {"F11CancelThenContinue",
     [](MenuRun& r) {
       r.steps = {"key F11",   "windows 2", "type \" single\"", "key Escape",
                  "windows 1", "pause 300", "shot cancelled",   "key Return"};
       r.chosen = 0;
       r.shots = {"cancelled"};
     }},
    {"LanguagePickThenLinux",
     [](MenuRun& r) {
       frenchThenLinux(r);
       r.line = "vga=791 ro quiet lang=fr root=/dev/ram0";
     }},
    {"LanguagePickOverTheLoadersOwnLang",
     [](MenuRun& r) {
       frenchThenLinux(r);
       r.loaderLine = "root=/dev/ram0 lang=en";
       r.line = "vga=791 ro quiet lang=fr root=/dev/ram0";
     }},
    {"LanguagePickWithoutABootConfiguration",
     [](MenuRun& r) {
       frenchThenLinux(r);
       r.prepare = [](const fs::path& medium, const fs::path&) { fs::remove(medium / "bootwiz.cfg"); };
       r.line = "root=/dev/ram0 lang=fr";
     }},
    {"PerMachineDefault",
     [](MenuRun& r) {
       r.extra = kPxe;
       r.steps = inOrder({{"windows 2", "shot password_dialog"}, kRightPassword});
       r.chosen = 2;
       r.shots = {"password_dialog"};
     }},
    {"PerMachineNamesRescue",
     [](MenuRun& r) {
       r.extra = kPxe;
       r.prepare = [](const fs::path&, const fs::path& tftp) {
         replaceIn(tftp / "001A2B3C4D5E.cfg", "name=\"memtest\"", "name=\"rescue\"");
       };
       r.steps = {"pause 200"};
       r.chosen = 0;
     }},
    {"NoLoader",
     [](MenuRun& r) {
       r.loader = false;
       r.steps = {"key Return", "pause 500", "shot no_loader", kRebootKey};
       r.endCause = "reboot";
     }},
    {"AWrongPasswordIsRefused",
     [](MenuRun& r) {
       r.prepare = linuxByCountdown;
       r.steps = {"windows 2",  "type Velmora", "key Return",      "windows 2", "pause 300", "shot password_incorrect",
                  "key Return", "pause 300",    "shot menu_stays", kRebootKey};
       r.endCause = "reboot";
       r.shots = {"password_incorrect"};
     }},
    {"WrongThenRightPassword",
     [](MenuRun& r) {
       // Linux stays the current item: Return asks again.
       r.steps =
           inOrder({kLinuxByKeys,
                    {"windows 2", "type Velmora", "key Return", "pause 300", "windows 2", "shot password_incorrect",
                     "key Return", "windows 1", "pause 300", "shot menu_again", "key Return"},
                    kRightPassword});
       r.chosen = 1;
       r.shots = {"password_incorrect"};
     }},
    {"PasswordCancelled",
     [](MenuRun& r) {
       r.prepare = linuxByCountdown;
       r.steps = {"windows 2", "key Escape", "pause 500", "shot menu_stays", kRebootKey};
       r.endCause = "reboot";
     }},
    {"RightPassword",
     [](MenuRun& r) {
       r.prepare = linuxByCountdown;
       r.steps = kRightPassword;
       r.chosen = 1;
     }},
    {"SecretAnswerRight",
     [](MenuRun& r) {
       r.prepare = linuxByCountdown;
       r.steps = {"windows 2", "key alt+s", "windows 3", "pause 300", "shot secret_question",
                  "type blue", "key Return"};
       r.chosen = 1;
       r.shots = {"secret_question"};
     }},
    {"SecretAnswerWrong",
     [](MenuRun& r) {
       r.prepare = linuxByCountdown;
       r.steps = {
           "windows 2",  "key alt+s", "windows 3",  "type purple", "key Return", "pause 400", "shot answer_incorrect",
           "key Return", "pause 300", "key Escape", "pause 300",   kRebootKey};
       r.endCause = "reboot";
     }},
    {"UndecodablePasswordLineRefusesAnyPassword",
     [](MenuRun& r) {
       r.prepare = breakPasswordLine;
       r.steps = {"windows 2", "type Velmora-2026", "key Return", "pause 500",
                  "windows 2", "key Return",        "pause 300",  kRebootKey};
       r.endCause = "reboot";
     }},
    {"UndecodablePasswordLineTakesTheSecretAnswer",
     [](MenuRun& r) {
       r.prepare = breakPasswordLine;
       r.steps = {"windows 2", "key alt+s", "windows 3", "type blue", "key Return"};
       r.chosen = 1;
     }},
    {"ShutdownAnsweredNo",
     [](MenuRun& r) {
       r.prepare = shutdownByCountdown;
       r.steps = {"windows 2", "pause 300", "shot confirmation", "key Return", "pause 500", kRebootKey};
       r.endCause = "reboot";
       r.shots = {"confirmation"};
     }},
    {"ShutdownAnsweredYes",
     [](MenuRun& r) {
       r.prepare = shutdownByCountdown;
       r.steps = {"windows 2", "key alt+y"};
       r.endCause = "power_off";
       r.asksPowerOff = true;
     }},
    {"ShutdownWithAnApmThatRefuses",
     [](MenuRun& r) {
       r.prepare = shutdownByCountdown;
       r.extra = "[apm]\nbehaviour = refuses\n";
       r.steps = {"windows 2", "key alt+y", "pause 500", "shot menu_stays", kRebootKey};
       r.endCause = "reboot";
       r.asksPowerOff = true;
     }},
    {"GermanInterface",
     [](MenuRun& r) {
       r.extra = kPxe;
       r.prepare = [](const fs::path& medium, const fs::path& tftp) {
         linuxByCountdown(medium, tftp);
         fs::remove(medium / "bootwiz.cfg");
         fs::remove(tftp / "001A2B3C4D5E.cfg");
       };
       r.steps = inOrder({{"windows 2", "pause 300", "shot german_dialog"}, kRightPassword});
       r.chosen = 1;
       r.shots = {"first_frame", "german_dialog"};
     }},
};

INSTANTIATE_TEST_SUITE_P(Runs, MenuRunTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
