// Module resources: the module's own path, the once-opened resource module,
// resources by language, resource files and their stored failures, and the
// key table. This program carries the test archive appended to itself, so
// it is its own resource module.
#include "core/common/module_resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "platform/resource/resource_test_hooks.h"

namespace {

TEST(ModuleFileName, ComposesTheDosStylePath) {
  struct Case {
    const char* runtimeName;
    const char* program;
    const char* expected;
  } cases[] = {
      {"lib/bootmenu.so", "C:\\BOOT\\PROGRAM.EXE", "C:\\BOOT\\lib\\bootmenu.so"},
      {"bootmenu.so", "C:PROGRAM.EXE", "C:bootmenu.so"},
      {"bootmenu.so", "boot/program", "boot\\bootmenu.so"},
      {"bootmenu.so", "program", "bootmenu.so"},  // no folder to put in front
      {"bootmenu.so", nullptr, "bootmenu.so"},
      {"D:\\MENU\\bootmenu.so", "C:\\BOOT\\PROGRAM.EXE", "D:\\MENU\\bootmenu.so"},
      // Absolute names on the host keep their own folder.
      {"/opt/boot/bootmenu.so", "C:\\BOOT\\PROGRAM.EXE", "\\opt\\boot\\bootmenu.so"},
      {"\\boot\\bootmenu.so", "/usr/bin/program", "\\boot\\bootmenu.so"},
      {"", "C:\\BOOT\\PROGRAM.EXE", "C:\\BOOT\\"},
      {nullptr, "C:\\BOOT\\PROGRAM.EXE", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runtimeName ? c.runtimeName : "(none)");
    EXPECT_EQ(Common::ComposeModuleFileName(c.runtimeName, c.program), c.expected);
  }
}

TEST(ModuleFileName, KeepsHighBytesInThePrivateUseRange) {
  EXPECT_EQ(Common::WidenModuleFileName("C:\\caf\xE9.so"), u"C:\\caf\uF8E9.so");
  EXPECT_EQ(Common::WidenModuleFileName("\x7F\x80\xFF"), u"\x7F\uF880\uF8FF");
}

TEST(ModuleFileName, NamesThisProgramsOwnFile) {
  std::string name = Common::GetModuleFileName();
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(name.find('/'), std::string::npos);
  std::string host = name;
  for (char& c : host) {
    if (c == '\\') c = '/';
  }
  EXPECT_TRUE(std::filesystem::equivalent(host, "/proc/self/exe")) << name;
  EXPECT_EQ(GetModulePath(), Common::WidenModuleFileName(name));
  EXPECT_EQ(&GetModulePath(), &GetModulePath());
}

TEST(ResourceModule, EveryThreadGetsTheOneHandle) {
  std::vector<ResourceApi::ModuleHandle> seen(8);
  std::vector<std::thread> threads;
  for (auto& slot : seen) threads.emplace_back([&slot] { slot = Common::GetResourceModule(); });
  for (auto& t : threads) t.join();
  ASSERT_NE(seen[0], nullptr);
  EXPECT_EQ(std::set<ResourceApi::ModuleHandle>(seen.begin(), seen.end()).size(), 1u);
  EXPECT_EQ(Common::GetResourceModule(), seen[0]);
  // Threads that lost the race closed their own handle again: one open is
  // left, and asking again opens nothing.
  const ResourceTestHooks::ModuleCalls after = ResourceTestHooks::ModuleCallsSoFar();
  EXPECT_GE(after.opens, 1);
  EXPECT_EQ(after.opens - after.closes, 1);
}

class ModuleResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceTestHooks::ResetLanguage();
    ResourceTestHooks::ClearInjectedFailures();
  }
  void TearDown() override {
    ResourceTestHooks::ResetLanguage();
    ResourceTestHooks::ClearInjectedFailures();
  }
};

std::string Text(const std::unique_ptr<unsigned char[]>& bytes, uint32_t size) {
  return bytes ? std::string(reinterpret_cast<const char*>(bytes.get()), size) : "<missing>";
}

TEST_F(ModuleResourcesTest, LoadsInTheCurrentLanguageWithFallback) {
  struct Case {
    const char* language;
    const char* name;
    const char* expected;
  } cases[] = {
      {"en", "greeting.txt", "Hello"},   {"de", "greeting.txt", "Hallo"},
      {"fr", "greeting.txt", "Hello"},   {"de", "locales", "en,de,pt_BR"},
      {"de", "absent.txt", "<missing>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.name);
    ASSERT_TRUE(ResourceApi::SetLanguage(c.language));
    uint32_t size = 77;
    auto bytes = Common::LoadResourceFile(c.name, &size);
    EXPECT_EQ(Text(bytes, size), c.expected);
    if (!bytes) {
      EXPECT_EQ(size, 0u);
    }
    std::u16string wide(c.name, c.name + std::char_traits<char>::length(c.name));
    auto again = Common::LoadResourceFile(wide.c_str(), &size);
    EXPECT_EQ(Text(again, size), c.expected);
  }
}

TEST_F(ModuleResourcesTest, OpensResourcesAsFiles) {
  EXPECT_EQ(Common::OpenResourceFile("absent.txt"), nullptr);
  ASSERT_TRUE(ResourceApi::SetLanguage("de"));
  auto file = Common::OpenResourceFile(u"greeting.txt");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Size(), 5u);
  char buffer[16];
  uint32_t count = 0;
  EXPECT_TRUE(file->Read(buffer, sizeof buffer, &count));
  EXPECT_EQ(std::string(buffer, count), "Hallo");
  EXPECT_TRUE(file->Rewind());
  EXPECT_TRUE(file->Read(buffer, 2, &count));
  EXPECT_EQ(std::string(buffer, count), "Ha");
  EXPECT_FALSE(file->HasError());
}

TEST_F(ModuleResourcesTest, FailuresAreStoredAsTheLayersChainOrAnOwnRecord) {
  using ResourceTestHooks::Operation;
  struct Case {
    Operation operation;
    bool withBlob;
    uint32_t code;
    const char* function;  // of the stored record
    uint32_t messageIndex; // of an own record
  } cases[] = {
      {Operation::Read, true, 0x40001, "ReadFile", 0},
      {Operation::Read, false, 0x40001, "Read", Common::Msg::FileReadError},
      {Operation::Size, true, 0x40001, "GetFileSize", 0},
      {Operation::Size, false, 0x40001, "Size", Common::Msg::FileReadError},
      {Operation::Rewind, true, 0x40005, "RewindFile", 0},
      {Operation::Rewind, false, 0x40005, "Rewind", Common::Msg::FileSeekError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    auto file = Common::OpenResourceFile("story.txt");
    ASSERT_NE(file, nullptr);
    ResourceTestHooks::InjectFailure(c.operation, 1, c.withBlob);
    char buffer[32];
    uint32_t count = 99;
    switch (c.operation) {
      case Operation::Read: EXPECT_FALSE(file->Read(buffer, sizeof buffer, &count)); break;
      case Operation::Size: EXPECT_EQ(file->Size(), 0u); break;
      case Operation::Rewind: EXPECT_FALSE(file->Rewind()); break;
    }
    ASSERT_TRUE(file->HasError());
    Common::ErrorRecord* error = file->GetError();
    EXPECT_EQ(error->code, c.code);
    EXPECT_STREQ(error->function, c.function);
    if (c.withBlob) {
      EXPECT_NE(std::u16string(error->Message()).find(u"story.txt"), std::u16string::npos);
      EXPECT_STREQ(error->TextProperty("resource"), "story.txt");
    } else {
      EXPECT_EQ(error->Message(), std::u16string(Common::translateMessage(c.messageIndex)));
    }
    // With an error stored the file does nothing more, though the layer
    // would answer again.
    EXPECT_FALSE(file->Read(buffer, sizeof buffer, &count));
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(file->Size(), 0u);
    EXPECT_FALSE(file->Rewind());
    EXPECT_EQ(file->GetError(), error);
  }
}

TEST_F(ModuleResourcesTest, LooksKeysUpInTheResourceDocument) {
  const char16_t* title = ResourceLoader::GetXmlString("title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(std::u16string(title), u"Boot menu");
  EXPECT_EQ(ResourceLoader::GetXmlString("no such key"), nullptr);
  EXPECT_EQ(ResourceLoader::GetXmlString("title"), title);
}

}  // namespace
