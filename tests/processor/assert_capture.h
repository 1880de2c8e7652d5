// Test support: collects the safe-assertion reports made while it lives.
#ifndef VELMORA_TESTS_PROCESSOR_ASSERT_CAPTURE_H
#define VELMORA_TESTS_PROCESSOR_ASSERT_CAPTURE_H

#include "core/common/safe_assert.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace velmora_test {

// A copy would remove the file and reset the log twice, so copying is deleted.
class AssertCapture {
public:
  AssertCapture() {
    char name[] = "/tmp/velmora_assert_XXXXXX";
    // mkstemp fills in the X's inside name itself, so the path can be copied only afterwards.
    const int fd = mkstemp(name);
    if (fd >= 0)
      close(fd);
    m_path = name;
    setenv("VELMORA_SAFE_ASSERT_LOGFILE", m_path.c_str(), 1);
    OpenSafeAssertLog();
  }
  ~AssertCapture() {
    setenv("VELMORA_SAFE_ASSERT_LOGFILE", "stderr", 1);
    OpenSafeAssertLog();
    // Reports go to stderr again before the file is removed.
    std::remove(m_path.c_str());
  }
  AssertCapture(const AssertCapture&) = delete;
  AssertCapture& operator=(const AssertCapture&) = delete;

  // Every report so far, one a line.
  std::string Reports() const {
    std::ifstream in(m_path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Reported(const std::string& expression) const {
    // The comma ends the expression, so "false" matches "Assertion failed: false," but not a
    // longer expression that merely starts with it.
    return Reports().find("Assertion failed: " + expression + ",") != std::string::npos;
  }

private:
  std::string m_path;
};

} // namespace velmora_test

#endif
