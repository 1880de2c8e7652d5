// What a scenario asks of the run around the module, beside the PC it plays:
// the input script played as real X input ([input]), the watchdog ([run]),
// the TFTP folder served for the run ([tftp]) and the loader's program
// module ([runtime] program).
//
//   [input]
//   pointer = 400,300       ; where the pointer rests before the module starts
//   step1 = shot menu       ; a screenshot, menu.png
//   step2 = key Down        ; key presses by X key name, modifiers joined by +
//   step3 = key ctrl+alt+Delete
//   step4 = type "some text" ; typed text (never reported)
//   step5 = move 120,80     ; the pointer, in the menu's 800x600 area
//   step6 = click 1 120,80  ; a button (1 left, 3 right), where given
//   step7 = pause 500       ; milliseconds
//   step8 = windows 2       ; waits until that many top-level windows show
//
//   [run]
//   timeout_seconds = 30    ; the watchdog; 0 or absent: none
//
//   [tftp]
//   folder = tftp           ; served by tftpd-hpa for the run (beside this file)
//
//   [runtime]
//   program = program.zip   ; plays the loader's program, "PROGRAM.EXE"
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

struct InputStep {
  enum class Kind { Key, Type, Move, Click, Pause, Shot, Windows };
  Kind kind = Kind::Pause;
  std::string text;  // key names, typed text or the screenshot's name
  int x = 0, y = 0;  // Move, and Click when `at`
  bool at = false;
  int button = 1;
  unsigned number = 0;  // Pause milliseconds, Windows count
};

struct InputScript {
  std::optional<std::pair<int, int>> pointerRest;
  std::vector<InputStep> steps;
};

struct RunSetup {
  std::optional<InputScript> input;  // none: no X input, no screenshots
  unsigned timeoutSeconds = 0;
  std::optional<std::string> tftpFolder;     // absolute
  std::optional<std::string> programModule;  // absolute
};

// Throws ScenarioError naming the key for a bad value; the error of a type
// step never holds its text.
RunSetup loadRunSetup(const std::string& path);

// --keys: the script's key steps are replaced by one key step per blank-
// separated word of `keys`, played where the first key step stood (at the
// end when there was none). Makes a script when the scenario has none.
// Throws ScenarioError for a key name that X does not know.
void replaceKeys(RunSetup& setup, const std::string& keys);

}  // namespace host
