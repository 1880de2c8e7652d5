/*
 * Turns scenario files, and the values in them, into checked pieces. A file is read whole into
 * memory, split into lines and stored as a tree of sections and keys whose values stay raw. Quotes
 * and trailing comments are dealt with later, when a caller passes a value through scenarioText;
 * words, parts and numbers are then parsed from plain strings.
 */
#include "host/scenario_values.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/scenario.h"

namespace host {

namespace {

using boost::property_tree::ptree;

// The blanks of the C locale; the INI grammar trims them from lines, keys
// and values.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string trimmed(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

[[noreturn]] void badIni(const std::string& path, unsigned long line, const std::string& message) {
  throw ScenarioError(path + (line ? "(" + std::to_string(line) + ")" : std::string()) + ": " + message);
}

bool readWhole(const std::string& path, std::string& text) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return false;
  char block[4096];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) text.append(block, got);
  // fread returns 0 both at the end of the file and on an error; ferror tells them apart.
  return !std::ferror(file.get());
}

}  // namespace

// The INI grammar of Boost's reader (comment lines starting with ';' or '#',
// "[section]", "key = value", everything trimmed, no duplicates, empty
// sections dropped), read without C++ streams: their locale set-up would
// take the host's memory and time before the module even starts.
boost::property_tree::ptree readScenarioFile(const std::string& path) {
  std::string text;
  if (!readWhole(path, text)) badIni(path, 0, "cannot open file");
  ptree local;
  ptree* section = nullptr;
  unsigned long lineNumber = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // Once a section is open, keys go into it, so it is still the tree's last child and pop_back
      // removes just that one. This precedes the duplicate check, so the name of an empty section
      // can be used again.
      if (section && section->empty()) local.pop_back();
      const size_t close = line.find(']');
      if (close == std::string::npos) badIni(path, lineNumber, "unmatched '['");
      const std::string name = trimmed(line.substr(1, close - 1));
      if (local.find(name) != local.not_found()) badIni(path, lineNumber, "duplicate section name");
      section = &local.push_back(std::make_pair(name, ptree()))->second;
      continue;
    }
    ptree& container = section ? *section : local;
    // The first '=' splits the line; later ones belong to the value.
    const size_t equals = line.find('=');
    if (equals == std::string::npos) badIni(path, lineNumber, "'=' character not found in line");
    if (equals == 0) badIni(path, lineNumber, "key expected");
    const std::string key = trimmed(line.substr(0, equals));
    if (container.find(key) != container.not_found()) badIni(path, lineNumber, "duplicate key name");
    container.push_back(std::make_pair(key, ptree(trimmed(line.substr(equals + 1)))));
  }
  if (section && section->empty()) local.pop_back();
  return local;
}

std::vector<std::string> scenarioWords(const std::string& text) {
  std::vector<std::string> words;
  for (size_t at = 0; at < text.size();) {
    while (at < text.size() && isBlank(text[at])) ++at;
    size_t end = at;
    while (end < text.size() && !isBlank(text[end])) ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// Unlike scenarioWords, this keeps empty parts between separators: "a::b" split at ':' gives "a",
// "" and "b". A trailing separator adds no part.
std::vector<std::string> scenarioParts(const std::string& text, char separator) {
  std::vector<std::string> parts;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find(separator, at);
    if (end == std::string::npos) end = text.size();
    parts.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

// A closing quote ends the value and drops what follows: `"a ; b" ; note` gives `a ; b`. Without
// one the value is returned as it stands, opening quote included.
std::string scenarioText(const std::string& value) {
  if (!value.empty() && value.front() == '"') {
    size_t close = value.find('"', 1);
    if (close != std::string::npos) return value.substr(1, close - 1);
    return value;
  }
  // A ';' starts a comment only after a blank, so "a;b" stays whole. npos is the largest size_t,
  // so min picks whichever form was found, or the earlier of the two.
  size_t comment = std::min(value.find(" ;"), value.find("\t;"));
  std::string text = comment == std::string::npos ? value : value.substr(0, comment);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

// Base 0 reads "0x10" as 16 and "010" as octal 8. `maximum` is inclusive.
uint32_t scenarioNumber(const std::string& key, const std::string& text, uint32_t maximum) {
  errno = 0;
  char* end = nullptr;
  unsigned long long value = std::strtoull(text.c_str(), &end, 0);
  // strtoull takes an empty string as 0 and wraps a negative number round, so both are refused
  // here. Overflow shows in errno, which is why it is cleared beforehand.
  if (text.empty() || *end != '\0' || errno != 0 || text[0] == '-' || value > maximum)
    throw ScenarioError(key + ": \"" + text + "\" is not a number from 0 to " + std::to_string(maximum));
  return static_cast<uint32_t>(value);
}

}  // namespace host
