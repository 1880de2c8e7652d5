#include "host/scenario_values.h"

#include <boost/property_tree/ini_parser.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "host/scenario.h"

namespace host {

boost::property_tree::ptree readScenarioFile(const std::string& path) {
  boost::property_tree::ptree tree;
  try {
    boost::property_tree::ini_parser::read_ini(path, tree);
  } catch (const boost::property_tree::ini_parser_error& error) {
    throw ScenarioError(error.what());
  }
  return tree;
}

std::string scenarioText(const std::string& value) {
  if (!value.empty() && value.front() == '"') {
    size_t close = value.find('"', 1);
    if (close != std::string::npos) return value.substr(1, close - 1);
    return value;
  }
  size_t comment = std::min(value.find(" ;"), value.find("\t;"));
  std::string text = comment == std::string::npos ? value : value.substr(0, comment);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

uint32_t scenarioNumber(const std::string& key, const std::string& text, uint32_t maximum) {
  errno = 0;
  char* end = nullptr;
  unsigned long long value = std::strtoull(text.c_str(), &end, 0);
  if (text.empty() || *end != '\0' || errno != 0 || text[0] == '-' || value > maximum)
    throw ScenarioError(key + ": \"" + text + "\" is not a number from 0 to " + std::to_string(maximum));
  return static_cast<uint32_t>(value);
}

}  // namespace host
