#include "bootmenu/bootwiz_kernel_line.h"

#include <cctype>

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool isKernelLine(std::string_view line) {
  return line.size() >= 6 && equalsIgnoringCase(line.substr(0, 6), "KERNEL");
}

bool isKernelFile(std::string_view word) {
  return word.size() > 4 && equalsIgnoringCase(word.substr(word.size() - 4), ".DAT");
}

bool startsSection(std::string_view line, std::string_view entry) {
  return line.size() >= entry.size() + 2 && line[0] == '[' && line.substr(1, entry.size()) == entry &&
         line[entry.size() + 1] == ']';
}

std::vector<std::string> parameters(std::string_view line) {
  std::vector<std::string> words;
  bool keywordSeen = false;
  bool kernelFileSeen = false;
  size_t at = 0;
  while (at < line.size()) {
    size_t end = line.find(' ', at);
    if (end == std::string_view::npos) end = line.size();
    std::string_view word = line.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (!keywordSeen) {
      keywordSeen = true;
    } else if (!kernelFileSeen && isKernelFile(word)) {
      kernelFileSeen = true;
    } else {
      words.emplace_back(word);
    }
  }
  return words;
}

}  // namespace

std::optional<std::vector<std::string>> findKernelParameters(std::string_view text,
                                                             std::string_view entry) {
  size_t terminator = text.find('\0');
  if (terminator != std::string_view::npos) text = text.substr(0, terminator);
  bool inSection = false;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty()) continue;
    if (startsSection(line, entry)) {
      inSection = true;
    } else if (line[0] == '[') {
      if (inSection) break;
      continue;
    } else if (!inSection) {
      continue;
    }
    if (isKernelLine(line)) return parameters(line);
  }
  return std::nullopt;
}
