/*
 * Treats the command line as plain text and edits it word by word. Searching and parameter removal
 * share small tests for where a word may begin or end, while whole-word removal walks the text
 * once. The editing functions return new strings and leave the caller's text alone.
 */
#include "bootmenu/kernel_command_line_words.h"

#include <cctype>

namespace {

bool space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool startsWord(const std::string& text, size_t at) { return at == 0 || space(text[at - 1]); }
bool endsWord(const std::string& text, size_t end) { return end == text.size() || space(text[end]); }

}  // namespace

size_t findWord(const std::string& text, const std::string& word) {
  if (word.empty()) return std::string::npos;
  // A refused hit moves the search on by one character: in "quietly quiet" the match at 0 fails
  // the end test and the one at 8 is returned.
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    if (startsWord(text, at) && endsWord(text, at + word.size())) return at;
  return std::string::npos;
}

std::string removeWord(const std::string& text, const std::string& word) {
  if (word.empty()) return text;
  // One pass over the words: the blanks around a removed word stay, so no
  // two words can meet and none needs a second look.
  std::string result;
  result.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    if (space(text[at])) {
      result += text[at++];
      continue;
    }
    size_t end = at;
    while (end < text.size() && !space(text[end])) ++end;
    if (text.compare(at, end - at, word) != 0) result.append(text, at, end - at);
    at = end;
  }
  return result;
}

std::string removeParameter(const std::string& text, const std::string& key) {
  if (key.empty()) return text;
  std::string result;
  size_t at = 0;
  while (at < text.size()) {
    // The test looks back at the source text, not at the result, so earlier removals cannot create
    // a false word start. With key "lang=", "lang=de quiet" becomes " quiet".
    if (startsWord(text, at) && text.compare(at, key.size(), key) == 0) {
      while (at < text.size() && !space(text[at])) ++at;
      continue;
    }
    result += text[at++];
  }
  return result;
}

std::string fitCommandLine(std::string line, size_t maximum) {
  if (line.size() <= maximum) return line;
  // The search begins at index maximum itself, so a word ending exactly at the limit survives: "ab
  // cd" cut to 2 gives "ab".
  size_t cut = line.rfind(' ', maximum);
  if (cut == std::string::npos) return std::string();
  line.erase(cut);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string toUpper(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}
