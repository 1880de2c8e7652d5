/*
 * Edits the command line inside the loader's block without needing a window. An edit in the dialog
 * goes through acceptEditedCommandLine, whose flag and quietMissing mark are read later by
 * composeExecuteCommandLine when a boot choice is carried out.
 */
#include "bootmenu/execute_command_line.h"

#include <cstring>

#include "bootmenu/kernel_command_line.h"
#include "bootmenu/kernel_command_line_words.h"
#include "bootmenu/loader_block.h"

namespace {

constexpr char kLanguageKey[] = "lang=";

std::string trimmedBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// For example, a kept line "splash lang=en", an entry whose rebuilt line is "quiet" and the chosen
// code "de" give "quiet lang=de splash".
bool composeExecuteCommandLine(LoaderBlock& copy, const char* entryName) {
  const bool languageChosen = !isLanguageUnchosen();
  if (!languageChosen && !(copy.flags & LoaderFlagCommandLineSet)) return false;
  // Copied out first because the rebuild overwrites the field.
  std::string saved(copy.commandLine, strnlen(copy.commandLine, LoaderCommandLineSize));
  const bool replaced = buildKernelCommandLine(&copy, entryName, copy.quietMissing != 0);
  // The loader's own "lang=" would stand behind the chosen one, and the
  // booted system might take it.
  if (languageChosen) {
    const std::string withoutLanguage = removeParameter(saved, kLanguageKey);
    if (withoutLanguage != saved) saved = trimmedBlanks(withoutLanguage);
  }
  applyLanguage(copy.commandLine, LoaderCommandLineSize);
  const size_t length = strnlen(copy.commandLine, LoaderCommandLineSize);
  // The limit less 1 leaves room for the joining blank. With 255 characters, 200 and 54 fit, while
  // 200 and 55 do not, and the kept line is then dropped whole.
  if (replaced && length + saved.size() <= kKernelCommandLineMax - 1) {
    copy.commandLine[length] = ' ';
    std::memcpy(copy.commandLine + length + 1, saved.data(), saved.size());
    copy.commandLine[length + 1 + saved.size()] = '\0';
  }
  copy.flags |= LoaderFlagCommandLineSet;
  return true;
}

void acceptEditedCommandLine(LoaderBlock& copy, const std::string& line) {
  copy.flags |= LoaderFlagCommandLineSet;
  const size_t kept = std::min(line.size(), kKernelCommandLineMax);
  std::memset(copy.commandLine, 0, sizeof copy.commandLine);
  std::memcpy(copy.commandLine, line.data(), kept);
  // Searches the kept part, so a "quiet" cut off by the length limit counts as missing.
  if (findWord(std::string(copy.commandLine, kept), "quiet") == std::string::npos) copy.quietMissing = 1;
}
