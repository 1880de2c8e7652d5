// A module that carries no archive: every resource is missing, and the
// missing resource document is reported once.
#include "core/common/module_resources.h"
#include "core/common/safe_assert.h"
#include "platform/resource/resource_test_hooks.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(ModuleWithoutResources, EverythingIsMissingAndTheDocumentIsReportedOnce) {
  char log[] = "/tmp/velmora_no_resources_XXXXXX";
  int fd = mkstemp(log);
  ASSERT_GE(fd, 0);
  close(fd);
  // OpenSafeAssertLog reads this variable when it is called, so the path is set first. mkstemp has
  // already put a unique name into log.
  setenv("VELMORA_SAFE_ASSERT_LOGFILE", log, 1);
  OpenSafeAssertLog();

  const ResourceTestHooks::ModuleCalls before = ResourceTestHooks::ModuleCallsSoFar();
  EXPECT_EQ(Common::GetResourceModule(), nullptr);
  EXPECT_EQ(Common::GetResourceModule(), nullptr);  // tried again, still none
  // The missing module is not remembered: two requests cost two opens, and with nothing opened
  // there is nothing to close.
  EXPECT_EQ(ResourceTestHooks::ModuleCallsSoFar().opens - before.opens, 2);
  EXPECT_EQ(ResourceTestHooks::ModuleCallsSoFar().closes, before.closes);
  // Starts nonzero, so the zero expected below proves that the failed load wrote it.
  uint32_t size = 5;
  EXPECT_EQ(Common::LoadResourceFile("locales", &size), nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(Common::OpenResourceFile(u"locales"), nullptr);
  EXPECT_EQ(ResourceLoader::GetXmlString("title"), nullptr);
  EXPECT_EQ(ResourceLoader::GetXmlString("other"), nullptr);

  // Later reports must not go to the temporary file, which is read and removed next.
  setenv("VELMORA_SAFE_ASSERT_LOGFILE", "stderr", 1);
  OpenSafeAssertLog();
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(log);
  std::string reports = text.str();
  size_t first = reports.find("Assertion failed: ResourceLoader,");
  EXPECT_NE(first, std::string::npos) << reports;
  // Two different strings were asked for, so a report per request would show up as a second match
  // here.
  EXPECT_EQ(reports.find("Assertion failed: ResourceLoader,", first + 1), std::string::npos);
}

}  // namespace
