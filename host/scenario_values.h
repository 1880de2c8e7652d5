// How a scenario file's values are read, shared by every section's reader:
// the INI file itself, the text of a value, and numbers with their range.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// The whole file; throws ScenarioError when it is no INI file.
boost::property_tree::ptree readScenarioFile(const std::string& path);

// The words of `text` between blanks, as `>>` reads them.
std::vector<std::string> scenarioWords(const std::string& text);

// The parts of `text` between `separator`s, as getline reads them: a
// separator at the end starts no further part, and empty text has none.
std::vector<std::string> scenarioParts(const std::string& text, char separator);

// The INI reader trims values and knows no comments after a value. A value
// in double quotes keeps its blanks (and may hold ';'); after an unquoted
// value, a ';' that follows a blank starts a comment.
std::string scenarioText(const std::string& value);

// A number in C notation (decimal, 0x hex, 0 octal) from 0 to `maximum`;
// throws ScenarioError naming `key` otherwise.
uint32_t scenarioNumber(const std::string& key, const std::string& text, uint32_t maximum);

}  // namespace host
