// The bootwiz.cfg scan over any text: the section and kernel-line search,
// the "lang=" code and the command line built from what it finds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bootmenu/bootwiz_kernel_line.h"
#include "bootmenu/bootwiz_text.h"
#include "bootmenu/kernel_command_line.h"
#include "bootmenu/kernel_command_line_words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first line of the input names the entry; the rest is the file.
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t newline = input.find('\n');
  std::string entry(newline == std::string_view::npos ? std::string_view("linux") : input.substr(0, newline));
  std::string text(newline == std::string_view::npos ? input : input.substr(newline + 1));

  std::optional<std::vector<std::string>> words = findKernelParameters(text, entry);
  std::string line;
  if (words) {
    for (const std::string& word : *words) line += (line.empty() ? "" : " ") + word;
  }
  std::string fitted = fitCommandLine(removeWord(line, "quiet"), kKernelCommandLineMax);
  if (fitted.size() > kKernelCommandLineMax) __builtin_trap();
  (void)removeParameter(text, "lang=");
  (void)findWord(text, "quiet");
  (void)bootwizLanguageCode(text.c_str());
  (void)bootwizHasInKodu(text.c_str());
  return 0;
}
