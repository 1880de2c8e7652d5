/*
 * Builds the description of the simulated PC and its loader from an INI file. The file is parsed
 * into a tree once; settings are then looked up as text, many with a default in the same written
 * form, and converted by helpers that check range or spelling. The first bad value ends loading
 * with an exception, so a caller gets a complete Scenario or none.
 */
#include "host/scenario.h"

#include <boost/property_tree/ptree.hpp>
#include <filesystem>
#include <system_error>

#include "host/scenario_values.h"

namespace host {

namespace {

using boost::property_tree::ptree;

// Spellings are matched exactly; "True" is an error.
bool flag(const std::string& key, const std::string& text) {
  if (text == "true" || text == "yes" || text == "1") return true;
  if (text == "false" || text == "no" || text == "0") return false;
  throw ScenarioError(key + ": \"" + text + "\" is neither true nor false");
}

// The two halves are separate numbers, not a decimal fraction: "7.10" has minor 10 and "7.1" minor
// 1. A leading zero makes a half octal, so "7.010" has minor 8.
std::optional<DosVersion> dosVersion(const std::string& text) {
  if (text == "none") return std::nullopt;
  size_t dot = text.find('.');
  if (dot == std::string::npos) throw ScenarioError("loader.dos_version: expected major.minor or none");
  return DosVersion{static_cast<uint8_t>(scenarioNumber("loader.dos_version", text.substr(0, dot), 255)),
                    static_cast<uint8_t>(scenarioNumber("loader.dos_version", text.substr(dot + 1), 255))};
}

dos_sim::ApmBehaviour apmBehaviour(const std::string& text) {
  using dos_sim::ApmBehaviour;
  static const std::pair<const char*, ApmBehaviour> names[] = {
      {"absent", ApmBehaviour::Absent},       {"version_1_0", ApmBehaviour::Version10},
      {"no_connect", ApmBehaviour::NoConnect}, {"refuses", ApmBehaviour::Refuses},
      {"powers_off", ApmBehaviour::PowersOff}, {"returns", ApmBehaviour::Returns}};
  for (const auto& [name, behaviour] : names)
    if (text == name) return behaviour;
  throw ScenarioError("apm.behaviour: \"" + text +
                      "\" is none of absent, version_1_0, no_connect, refuses, powers_off, returns");
}

dos_sim::ResetBehaviour resetBehaviour(const std::string& text) {
  if (text == "reboots") return dos_sim::ResetBehaviour::Reboots;
  if (text == "returns") return dos_sim::ResetBehaviour::Returns;
  throw ScenarioError("reset.behaviour: \"" + text + "\" is neither reboots nor returns");
}

// The fallback stands in only for an absent key. A key with nothing after its '=' gives an empty
// string, which the number and choice parsers reject.
std::string value(const ptree& tree, const std::string& section, const std::string& key,
                  const std::string& fallback) {
  auto child = tree.get_child_optional(ptree::path_type(section + '\x1f' + key, '\x1f'));
  return child ? scenarioText(child->data()) : fallback;
}

// Without `count` the table reaches to the highest index named: keys 0 and 3 give four entries,
// with "entry1" and "entry2" filled in. An explicit `count` holds wherever it stands in the
// section, even below the names.
void readEntries(const ptree& tree, Scenario& scenario) {
  auto section = tree.get_child_optional("entries");
  if (!section) return;
  size_t count = 0;
  std::vector<std::pair<size_t, std::string>> named;
  for (const auto& [key, child] : *section) {
    if (key == "count") {
      count = scenarioNumber("entries.count", scenarioText(child.data()), 255);
      continue;
    }
    // The key itself is the number. With 254 as the highest index the table has at most 255
    // entries, which still fits a one-byte count.
    size_t index = scenarioNumber("entries." + key, key, 254);
    std::string name = scenarioText(child.data());
    if (name.size() > 16) throw ScenarioError("entries." + key + ": a name has at most 16 bytes");
    named.emplace_back(index, name);
    if (index + 1 > count && !section->get_child_optional("count")) count = index + 1;
  }
  // Entries the file leaves out get names of their own, so a long table
  // needs only the entries a run is about.
  scenario.entries.clear();
  for (size_t index = 0; index < count; ++index) scenario.entries.push_back("entry" + std::to_string(index));
  for (const auto& [index, name] : named) {
    // Checked only now because `count` may follow the names it limits.
    if (index >= count) throw ScenarioError("entries." + std::to_string(index) + ": beyond entries.count");
    scenario.entries[index] = name;
  }
}

}  // namespace

Scenario loadScenario(const std::string& path) {
  const ptree tree = readScenarioFile(path);

  Scenario scenario;
  scenario.loaderPresent = flag("loader.present", value(tree, "loader", "present", "true"));
  scenario.dosVersion = dosVersion(value(tree, "loader", "dos_version", "7.10"));
  // Here and below the maximum matches the field's width, so narrowing to 16 or 8 bits loses
  // nothing.
  scenario.reserved = scenarioNumber("loader.reserved", value(tree, "loader", "reserved", "0"), 0xFFFF);
  scenario.flags = scenarioNumber("loader.flags", value(tree, "loader", "flags", "0"), 0xFF);
  scenario.commandLine = value(tree, "loader", "command_line", "");
  scenario.blockSegment = scenarioNumber("loader.block_segment", value(tree, "loader", "block_segment", "0x9000"), 0xFFFF);
  scenario.blockOffset = scenarioNumber("loader.block_offset", value(tree, "loader", "block_offset", "0x0010"), 0xFFFF);
  scenario.tableSegment = scenarioNumber("loader.table_segment", value(tree, "loader", "table_segment", "0x9100"), 0xFFFF);
  // Kept apart from the table's real length, so the announced count can be higher or lower than
  // the number of entries.
  std::string announced = value(tree, "loader", "entry_count", "");
  if (!announced.empty()) scenario.announcedCount = scenarioNumber("loader.entry_count", announced, 255);
  readEntries(tree, scenario);

  scenario.apm = apmBehaviour(value(tree, "apm", "behaviour", "powers_off"));
  scenario.reset = resetBehaviour(value(tree, "reset", "behaviour", "reboots"));

  std::string argv0 = value(tree, "runtime", "argv0", "");
  if (!argv0.empty()) scenario.argv0 = argv0;
  // The first missing number ends the list, but an argument present with an empty value is kept as
  // an empty string.
  for (int n = 1;; ++n) {
    auto child = tree.get_child_optional("module.arg" + std::to_string(n));
    if (!child) break;
    scenario.moduleArguments.push_back(scenarioText(child->data()));
  }
  if (auto section = tree.get_child_optional("environment"))
    for (const auto& [key, child] : *section) scenario.environment.emplace_back(key, scenarioText(child.data()));

  // A relative medium folder is taken from the scenario file's own folder, so
  // a scenario and its medium can travel together.
  std::string medium = value(tree, "medium", "folder", "");
  if (!medium.empty()) {
    namespace fs = std::filesystem;
    // An absolute `medium` replaces the left side of `/` altogether.
    fs::path folder = fs::path(path).parent_path() / medium;
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw ScenarioError("medium.folder: no folder " + folder.string());
    // Made absolute, so a later change of working directory does not alter its meaning. The
    // variable is added after those the file sets.
    scenario.mediumFolder = fs::absolute(folder, error).lexically_normal().string();
    scenario.environment.emplace_back("VELMORA_BOOT_MEDIUM", *scenario.mediumFolder);
  }
  return scenario;
}

}  // namespace host
