/*
 * Rebuilds the kernel command line from the entry's configured parameters and puts the chosen
 * language into it. The language choice and the one-time rebuild mark are shared by the whole
 * process and outlive single calls. buildKernelCommandLine should come before applyLanguage, since
 * storing a rebuilt line would erase a "lang=" word added earlier.
 */
#include "bootmenu/kernel_command_line.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "bootmenu/bootwiz_config.h"
#include "bootmenu/bootwiz_kernel_line.h"
#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/kernel_command_line_words.h"
#include "bootmenu/loader_block.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

namespace {

constexpr char kQuiet[] = "quiet";
constexpr char kLanguageKey[] = "lang=";

// True until the first call that names an entry; after that a rebuild is refused until the reset
// below.
bool buildPending = true;
std::u16string chosenLanguage;
std::string chosenCode;

// The code of the chosen language: the one kept with it, else the first
// whose catalogue gives the chosen name.
std::string chosenLanguageCode() {
  if (!chosenCode.empty()) return chosenCode;
  for (const std::string& code : Common::GetAvailableLanguages())
    if (Common::GetMessageForLanguage(Common::Msg::LanguageName, code.c_str()) == chosenLanguage) return code;
  return std::string();
}

// Zeroing the whole field first leaves no tail of a longer old line behind the new one.
void store(LoaderBlock& copy, const std::string& line) {
  std::memset(copy.commandLine, 0, sizeof copy.commandLine);
  std::memcpy(copy.commandLine, line.data(), std::min(line.size(), kKernelCommandLineMax));
}

}  // namespace

bool buildKernelCommandLine(LoaderBlock* copy, const char* name, bool quietMissing) {
  if (!copy) return false;
  // Without a name the call only fills an empty line with "quiet" and leaves buildPending alone,
  // so a later call with a name can still rebuild.
  if (!name || !*name) {
    if (copy->commandLine[0] == '\0') store(*copy, kQuiet);
    return false;
  }
  if (!buildPending) return false;
  // Cleared before the configuration is read, so a failed read also uses up the one attempt.
  buildPending = false;
  const char* text = readBootwizConfig();
  if (!text) return false;

  // An entry that is not found counts as having no parameters, and the line then becomes just
  // "quiet" unless quietMissing is set.
  std::vector<std::string> words = findKernelParameters(text, name).value_or(std::vector<std::string>{});
  std::string line;
  bool hasQuiet = false;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    line += word;
    hasQuiet = hasQuiet || word == kQuiet;
  }
  // quietMissing takes precedence over the entry's own parameters, so a "quiet" the user removed
  // does not return from the configuration.
  if (quietMissing) {
    if (!hasQuiet) line += line.empty() ? "quiet" : " quiet";
    line = fitCommandLine(removeWord(line, kQuiet), kKernelCommandLineMax);
  } else if (hasQuiet) {
    line = fitCommandLine(line, kKernelCommandLineMax);
  } else {
    // The parameters give way before the added "quiet" does.
    line = fitCommandLine(line, kKernelCommandLineMax - 6);
    line += line.empty() ? "quiet" : " quiet";
  }
  store(*copy, line);
  return true;
}

// Replaces the language rather than adding a second one: "quiet lang=en" with the code "de"
// becomes "quiet lang=de". With no language chosen or no code found for it, the buffer is not
// touched.
void applyLanguage(char* buffer, size_t size) {
  if (!buffer || size == 0 || chosenLanguage.empty()) return;
  const std::string code = chosenLanguageCode();
  if (code.empty()) return;
  std::string line(buffer, strnlen(buffer, size));
  line = removeParameter(line, kLanguageKey);
  if (!line.empty()) line += ' ';
  line += kLanguageKey + code;
  // Strictly less, to leave room for the terminating zero. A line that does not fit is not cut;
  // the buffer keeps its old content.
  if (line.size() < size) {
    std::memset(buffer, 0, size);
    std::memcpy(buffer, line.data(), line.size());
  }
}

std::u16string getChosenLanguage() { return chosenLanguage; }
std::string getChosenLanguageCode() { return chosenLanguageCode(); }
void setChosenLanguage(const std::u16string& name, const std::string& code) {
  chosenLanguage = name;
  // Clearing the name drops the code too, or chosenLanguageCode would go on returning it.
  chosenCode = name.empty() ? std::string() : code;
}
// With no code given, it is looked up by name in the catalogues each time it is needed.
void setChosenLanguage(const std::u16string& name) { setChosenLanguage(name, std::string()); }
bool isLanguageUnchosen() { return chosenLanguage.empty(); }

void ResetKernelCommandLineRunForTesting() {
  buildPending = true;
  chosenLanguage.clear();
  chosenCode.clear();
}
