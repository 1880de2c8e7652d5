// The host plays a scenario's [input] script as real X input into a plain
// window of the GUI layer (tests/fixtures/input_window), which prints what
// arrived. The report counts the steps and lists the screenshots, and never
// holds what was typed; neither does the host's standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/fixtures/png/png_file.h"
#include "tests/host/host_runner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HostRun;

// Runs the host on one small window module and compares what comes back with what the scenario
// asked for. Each test builds INI text and hands it to runWindow, which stores it as a scratch
// file, starts the host and gathers everything into one WindowRun. Delivered input is checked
// through the lines the module prints, refusals through exit status and error text. Scripts meant
// to finish end in Escape, after which the expected output closes with "bye".
const std::string kInputWindow = VELMORA_BINARY_DIR "/tests/fixtures/input_window_module.so";

struct WindowRun {
  HostRun host;
  // Path handed to the host as --shots; runWindow removes the folder before the run.
  std::string shots;
  // The report's raw text, kept beside the parsed JSON so that one search covers its keys and
  // values alike.
  std::string reportText;
};

// Extra options go in before the two positional arguments, which stay last in the order scenario,
// module.
WindowRun runWindow(const std::string& scenario, std::vector<std::string> options = {}) {
  const std::string scenarioPath = testing_support::scratchPath("scenario.ini");
  std::ofstream(scenarioPath, std::ios::binary) << scenario;
  WindowRun run;
  run.shots = testing_support::scratchPath("shots");
  // A picture left by an earlier run at this path could otherwise stand in for one the host failed
  // to write.
  fs::remove_all(run.shots);
  const std::string report = testing_support::scratchPath("report.json");
  std::vector<std::string> arguments{"--report", report, "--shots", run.shots};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(scenarioPath);
  arguments.push_back(kInputWindow);
  run.host = testing_support::runHostWith(arguments, report);
  run.reportText = testing_support::readFile(report);
  return run;
}

using velmora_test::pngSize;

// Mixes case, a digit, a space and punctuation. Step 1 wraps it in quotes, and the expected output
// shows that the quotes themselves are not typed.
const char kSecret[] = "hello W0rld!";
const char kSecretInDialog[] = "d\xc3\xa9j\xc3\xa0";  // "déjà", beyond the keyboard's map

// One script covers each kind of step in a fixed order. F2 brings up the dialog, so "windows 2"
// stands before its text and "windows 1" after the Return that closes it.
TEST(InputPlayer, KeysTextPointerAndADialogReachTheWindow) {
  WindowRun run = runWindow(std::string("[loader]\npresent = false\n[run]\ntimeout_seconds = 60\n[input]\n") +
                      "pointer = 12,34\n"
                      "step1 = type \"" + kSecret + "\"\n"
                      "step2 = key Return\n"
                      "step3 = key ctrl+alt+Delete\n"
                      "step4 = click 1 400,350\n"
                      "step5 = shot after_click\n"
                      "step6 = key F2\n"
                      "step7 = windows 2\n"
                      "step8 = type " + kSecretInDialog + "\n"
                      "step9 = key Return\n"
                      "step10 = windows 1\n"
                      "step11 = pause 50\n"
                      "step12 = key shift+Tab Escape\n");
  ASSERT_EQ(run.host.status, 0) << run.host.errors;
  std::string typed;
  // For printable ASCII the X keysym equals the character code, so 'h' becomes "key 104". The cast
  // keeps the number from going negative where char is signed.
  for (char c : std::string(kSecret)) typed += "key " + std::to_string(static_cast<unsigned char>(c)) + "\n";
  // Keysyms are printed in decimal: Return is 0xFF0D, hence 65293. The dialog's keystrokes and its
  // closing Return have no "key" lines here; the one "dialog" line stands for them.
  EXPECT_EQ(run.host.output, "pointer 12,34\n" + typed +
                                 "key 65293\n"                 // Return
                                 "field " + kSecret + "\n"
                                 "key ctrl+alt+65535\n"        // Delete with both modifiers
                                 "button\n"
                                 "key 65471\n"                 // F2
                                 "dialog 1 " + kSecretInDialog + "\n"
                                 "key 65056\n"                 // Tab with Shift is ISO_Left_Tab
                                 "key 65307\n"                 // Escape
                                 "bye\n");
  const nlohmann::json& report = run.host.report;
  EXPECT_EQ(report["end_cause"], "returned");
  EXPECT_EQ(report["input"], (nlohmann::json{{"steps", 12}, {"played", 12}, {"first_frame", true},
                                             {"error", nullptr}}));
  // Two pictures from a single shot step: first_frame is listed without being asked for. The
  // assertion stops the test before entries 0 and 1 of the const JSON are read, which must exist.
  ASSERT_EQ(report["screenshots"].size(), 2u);
  EXPECT_EQ(report["screenshots"][0]["name"], "first_frame");
  EXPECT_EQ(report["screenshots"][1]["name"], "after_click");
  for (const auto& shot : report["screenshots"])
    EXPECT_EQ(pngSize(shot["file"]), (std::pair<unsigned, unsigned>{800, 600})) << shot;
  // Nothing typed in the report or on the host's standard error.
  for (const std::string& text : {std::string(kSecret), std::string("W0rld"), std::string(kSecretInDialog)}) {
    EXPECT_EQ(run.reportText.find(text), std::string::npos) << text;
    // The part "W0rld" is searched for as well, so a message quoting only a piece of the text is
    // caught too.
    EXPECT_EQ(run.host.errors.find(text), std::string::npos) << text;
  }
}

// --keys puts its keys where the script's first key step stood; the
// script's other key steps go, its other steps stay.
TEST(InputPlayer, KeysFromTheCommandLineReplaceTheScriptsKeys) {
  WindowRun run = runWindow(
      "[loader]\npresent = false\n[run]\ntimeout_seconds = 60\n[input]\n"
      "step1 = pause 10\nstep2 = key x\nstep3 = pause 10\nstep4 = key y\n",
      {"--keys", "a b Escape"});
  EXPECT_EQ(run.host.status, 0) << run.host.errors;
  const std::string& output = run.host.output;
  // No pointer position is set in this scenario, so only the line's prefix is checked and the line
  // is then cut off.
  ASSERT_EQ(output.rfind("pointer ", 0), 0u) << output;
  // The keysyms of a, b and Escape; an x or y left over from the script would show as 120 or 121.
  EXPECT_EQ(output.substr(output.find('\n') + 1), "key 97\nkey 98\nkey 65307\nbye\n");
  // Four script steps lose two key steps and gain three keys: 4 - 2 + 3 = 5. Each key of --keys
  // therefore counts as a step of its own.
  EXPECT_EQ(run.host.report["input"]["steps"], 5);
  EXPECT_EQ(run.host.report["input"]["first_frame"], true);
}

// Past its time the watchdog takes a last screenshot and ends the run.
TEST(InputPlayer, TheWatchdogEndsARunWithALastScreenshot) {
  // With no script nothing sends Escape, so the window stays open until the one second is up.
  WindowRun run = runWindow("[loader]\npresent = false\n[run]\ntimeout_seconds = 1\n");
  EXPECT_EQ(run.host.status, 13) << run.host.errors;
  const nlohmann::json& report = run.host.report;
  EXPECT_EQ(report["end_cause"], "timed_out");
  // The module never returned, so there is no result to report; input is null as well because the
  // scenario has no [input] section.
  EXPECT_EQ(report["module_result"], nullptr);
  EXPECT_EQ(report["input"], nullptr);
  ASSERT_EQ(report["screenshots"].size(), 1u);
  EXPECT_EQ(report["screenshots"][0]["name"], "timed_out");
  EXPECT_EQ(pngSize(report["screenshots"][0]["file"]), (std::pair<unsigned, unsigned>{800, 600}));
}

// Bad scripts stop the host before anything runs; a type step's text never
// shows in the message.
TEST(InputPlayer, BadScriptsAreRefusedWithoutShowingTypedText) {
  // The step is the text after "step1 = ", the message a fragment the host's errors must contain.
  // For the move row only the step's name is checked, not the wording.
  struct Case {
    const char* step;
    const char* message;
  } cases[] = {
      {"key ctrl+Nope", "no key named \"ctrl+Nope\""},
      {"key hyper+a", "no modifier named \"hyper\""},
      {"key", "names no key"},
      {"typo s3cr3tvalue", "\"typo\" is none of key, type"},
      {"move 900,10", "input.step1"},
      {"click 0", "buttons are 1 to 5"},
      {"shot ../x", "a screenshot's name"},
  };
  for (const Case& c : cases) {
    WindowRun run = runWindow(std::string("[loader]\npresent = false\n[input]\nstep1 = ") + c.step + "\n");
    EXPECT_EQ(run.host.status, 1) << c.step;
    EXPECT_NE(run.host.errors.find(c.message), std::string::npos) << c.step << ": " << run.host.errors;
    // Only the "typo" row carries this text: the message may name the unknown verb but not what
    // follows it.
    EXPECT_EQ(run.host.errors.find("s3cr3t"), std::string::npos) << c.step;
    // Empty output shows that the module never got as far as its first "pointer" line.
    EXPECT_EQ(run.host.output, "") << c.step;
  }
  // Down is a valid key placed before the bad one, so the message has to pick out Nope and name
  // the option as its source.
  WindowRun keys = runWindow("[loader]\npresent = false\n", {"--keys", "Down Nope"});
  EXPECT_EQ(keys.host.status, 1);
  EXPECT_NE(keys.host.errors.find("--keys: no key named \"Nope\""), std::string::npos) << keys.host.errors;
}

TEST(InputPlayer, AScriptWithoutAnXServerIsRefused) {
  const char* display = std::getenv("DISPLAY");
  // Copied because the pointer from getenv may not survive the unsetenv below.
  const std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  WindowRun run = runWindow("[loader]\npresent = false\n[input]\nstep1 = key Escape\n");
  // Put back before the checks, so that later tests in this process find their display again.
  if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
  EXPECT_EQ(run.host.status, 1);
  EXPECT_NE(run.host.errors.find("[input] needs an X display"), std::string::npos) << run.host.errors;
}

}  // namespace
