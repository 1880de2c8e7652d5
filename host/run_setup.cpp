/*
 * Reads the parts of a scenario file that concern the run rather than the simulated PC and turns
 * them into a RunSetup. Each numbered input line goes through one parser that splits off a verb
 * and checks its arguments, so a bad step is reported with its key while loading. Key names are
 * only checked here and stay text in the step. The key steps of a loaded script can afterwards be
 * swapped for others, which pass the same check.
 */
#include "host/run_setup.h"

#include <X11/Xlib.h>

#include <boost/property_tree/ptree.hpp>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "host/input_keys.h"
#include "host/scenario.h"
#include "host/scenario_values.h"

namespace host {

namespace {

using boost::property_tree::ptree;

// The unit separator joins the path because ptree's default '.' would split a key that contains a
// dot. An absent key gives nullopt, an empty value an empty string.
std::optional<std::string> value(const ptree& tree, const std::string& section, const std::string& key) {
  auto child = tree.get_child_optional(ptree::path_type(section + '\x1f' + key, '\x1f'));
  if (!child) return std::nullopt;
  return scenarioText(child->data());
}

// The limits are inclusive: "799,599" is the last point accepted.
std::pair<int, int> point(const std::string& key, const std::string& text) {
  size_t comma = text.find(',');
  if (comma == std::string::npos) throw ScenarioError(key + ": \"" + text + "\" is no X,Y point");
  return {static_cast<int>(scenarioNumber(key, text.substr(0, comma), 799)),
          static_cast<int>(scenarioNumber(key, text.substr(comma + 1), 599))};
}

void checkKeys(const std::string& key, const std::string& names) {
  bool any = false;
  for (const std::string& word : scenarioWords(names)) {
    KeyCombo combo;
    std::string why;
    if (!parseKeyCombo(word, combo, why)) throw ScenarioError(key + ": " + why);
    any = true;
  }
  if (!any) throw ScenarioError(key + ": a key step names no key");
}

// "click 3 120,80" splits into the verb "click" and the rest "3 120,80". A verb alone leaves the
// rest empty, which only click and type accept.
InputStep step(const std::string& key, const std::string& text) {
  std::string verb = text.substr(0, text.find(' '));
  std::string rest = text.size() > verb.size() ? text.substr(verb.size() + 1) : std::string();
  InputStep step;
  if (verb == "key") {
    checkKeys(key, rest);
    step.kind = InputStep::Kind::Key;
    step.text = rest;
  } else if (verb == "type") {
    // The value may be quoted to keep blanks; what it holds is never shown.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    step.kind = InputStep::Kind::Type;
    step.text = rest;
  } else if (verb == "move") {
    step.kind = InputStep::Kind::Move;
    std::tie(step.x, step.y) = point(key, rest);
  } else if (verb == "click") {
    step.kind = InputStep::Kind::Click;
    // Button and point may come in either order, and a later word of the same sort wins. With
    // neither, button 1 is kept and `at` stays false.
    for (const std::string& word : scenarioWords(rest)) {
      if (word.find(',') != std::string::npos) {
        std::tie(step.x, step.y) = point(key, word);
        step.at = true;
      } else {
        step.button = static_cast<int>(scenarioNumber(key, word, 5));
        if (step.button == 0) throw ScenarioError(key + ": buttons are 1 to 5");
      }
    }
  } else if (verb == "pause") {
    step.kind = InputStep::Kind::Pause;
    step.number = scenarioNumber(key, rest, 600000);
  } else if (verb == "shot") {
    step.kind = InputStep::Kind::Shot;
    bool plain = !rest.empty() && rest.size() <= 64;
    for (char c : rest)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') plain = false;
    if (!plain) throw ScenarioError(key + ": a screenshot's name is 1 to 64 letters, digits, _ or -");
    step.text = rest;
  } else if (verb == "windows") {
    step.kind = InputStep::Kind::Windows;
    step.number = scenarioNumber(key, rest, 64);
  } else {
    // Only the first word: the value may be text meant for typing.
    throw ScenarioError(key + ": \"" + verb +
                        "\" is none of key, type, move, click, pause, shot, windows");
  }
  return step;
}

std::string besideScenario(const std::string& path, const std::string& key, const std::string& name,
                           bool folder) {
  namespace fs = std::filesystem;
  fs::path full = fs::path(name).is_absolute() ? fs::path(name) : fs::path(path).parent_path() / name;
  std::error_code error;
  // The error_code overloads make a failed lookup count as missing, so the caller gets a
  // ScenarioError naming the key and not a filesystem_error.
  if (folder ? !fs::is_directory(full, error) : !fs::is_regular_file(full, error))
    throw ScenarioError(key + ": no " + (folder ? "folder " : "file ") + full.string());
  return fs::absolute(full, error).lexically_normal().string();
}

}  // namespace

RunSetup loadRunSetup(const std::string& path) {
  const ptree tree = readScenarioFile(path);
  RunSetup setup;
  // The reader drops empty sections, so a bare [input] gives no script, while one with only
  // `pointer` gives a script without steps.
  if (tree.get_child_optional("input")) {
    InputScript script;
    if (auto rest = value(tree, "input", "pointer")) script.pointerRest = point("input.pointer", *rest);
    // Steps are taken by number, not by file order, and the first missing number ends the script:
    // of step1, step2 and step4, two are taken.
    for (int n = 1;; ++n) {
      const std::string key = "step" + std::to_string(n);
      auto text = value(tree, "input", key);
      if (!text) break;
      script.steps.push_back(step("input." + key, *text));
    }
    setup.input = std::move(script);
  }
  if (auto seconds = value(tree, "run", "timeout_seconds"))
    setup.timeoutSeconds = scenarioNumber("run.timeout_seconds", *seconds, 86400);
  if (auto folder = value(tree, "tftp", "folder"))
    setup.tftpFolder = besideScenario(path, "tftp.folder", *folder, true);
  if (auto program = value(tree, "runtime", "program"))
    setup.programModule = besideScenario(path, "runtime.program", *program, false);
  return setup;
}

// With the steps shot, key, type, key and `keys` "Down Return", the result is shot, Down, Return,
// type. Blank `keys` removes every key step. All words are checked before the list changes, so a
// bad name leaves the old steps in place.
void replaceKeys(RunSetup& setup, const std::string& keys) {
  if (!setup.input) setup.input = InputScript{};
  std::vector<InputStep>& steps = setup.input->steps;
  std::vector<InputStep> replaced;
  for (const std::string& word : scenarioWords(keys)) {
    checkKeys("--keys", word);
    InputStep key;
    key.kind = InputStep::Kind::Key;
    key.text = word;
    replaced.push_back(key);
  }
  std::vector<InputStep> result;
  bool placed = false;
  for (const InputStep& step : steps) {
    if (step.kind != InputStep::Kind::Key) {
      result.push_back(step);
      continue;
    }
    if (!placed) result.insert(result.end(), replaced.begin(), replaced.end());
    placed = true;
  }
  if (!placed) result.insert(result.end(), replaced.begin(), replaced.end());
  steps = std::move(result);
}

}  // namespace host
