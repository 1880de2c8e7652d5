// The resource data loader: the program's own module or a named one, the
// fallback module of "GlobalResourceFileName", and the loader's path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fox_supp/app/ResourceDataLoader.h"

namespace {

std::u16string wide(const std::string& text) {
  std::u16string out;
  for (unsigned char c : text) out += char16_t(c);
  return out;
}

std::string textOf(const LoadedResource& found) {
  return found ? std::string(reinterpret_cast<const char*>(found.data.get()), found.size) : std::string();
}

const std::u16string kOtherModule = wide(OTHER_MODULE);

// Records which modules a loader opens by name.
class CountingLoader : public ResourceDataLoaderImpl {
public:
  using ResourceDataLoaderImpl::ResourceDataLoaderImpl;
  std::vector<std::u16string> opened;

protected:
  LoadedResource loadFromModule(const std::u16string& module) override {
    opened.push_back(module);
    return ResourceDataLoaderImpl::loadFromModule(module);
  }
};

class Loader : public testing::Test {
protected:
  void SetUp() override { unsetenv("GlobalResourceFileName"); }
  void TearDown() override { unsetenv("GlobalResourceFileName"); }
  void setFallback(const std::string& module) { setenv("GlobalResourceFileName", module.c_str(), 1); }
};

struct LoadCase {
  const char* name;
  const char16_t* module;  // null: the program's own
  bool fallbackToOther;
  const char* expected;    // null: nothing found
};

TEST_F(Loader, LooksInItsModuleThenInTheFallbackModule) {
  const std::u16string other = kOtherModule;
  const LoadCase cases[] = {
      {"shared.txt", nullptr, false, "from the program"},
      {"shared.txt", other.c_str(), false, "from the other module"},
      {"shared.txt", nullptr, true, "from the program"},  // found first: no fallback
      {"elsewhere.png", nullptr, false, nullptr},
      {"elsewhere.png", nullptr, true, "fallback"},
      // A named module that lacks the resource does not fall back on the
      // program's own module.
      {"picture.png", other.c_str(), false, nullptr},
      {"nowhere.txt", other.c_str(), true, nullptr},
      {"shared.txt", u"/no/such/module.so", false, nullptr},
      {"shared.txt", u"/no/such/module.so", true, "from the other module"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.fallbackToOther ? " with fallback" : ""));
    if (c.fallbackToOther)
      setFallback(OTHER_MODULE);
    else
      unsetenv("GlobalResourceFileName");
    auto loader = createResourceDataLoader(c.name, c.module);
    LoadedResource found = loader->load();
    if (!c.expected) {
      EXPECT_FALSE(found);
      EXPECT_EQ(found.size, 0u);
    } else if (std::string(c.expected) == "fallback") {
      ASSERT_TRUE(found);
      EXPECT_GT(found.size, 8u);
    } else {
      EXPECT_EQ(textOf(found), c.expected);
    }
  }
}

TEST_F(Loader, OpensModulesByNameOnlyWhenItMust) {
  {
    // The program's own module is not opened by name, and without the
    // variable nothing else is either.
    CountingLoader loader(u"nowhere.txt", u"");
    EXPECT_FALSE(loader.load());
    EXPECT_TRUE(loader.opened.empty());
  }
  {
    // The fallback naming the loader's own module: that module once.
    setFallback(OTHER_MODULE);
    CountingLoader loader(u"nowhere.txt", kOtherModule);
    EXPECT_FALSE(loader.load());
    EXPECT_EQ(loader.opened, std::vector<std::u16string>{kOtherModule});
  }
  {
    CountingLoader loader(u"nowhere.txt", u"");
    EXPECT_FALSE(loader.load());
    EXPECT_EQ(loader.opened, std::vector<std::u16string>{kOtherModule});
  }
  {
    // The variable is read on every load.
    CountingLoader loader(u"nowhere.txt", u"");
    unsetenv("GlobalResourceFileName");
    EXPECT_FALSE(loader.load());
    setFallback(OTHER_MODULE);
    EXPECT_FALSE(loader.load());
    EXPECT_EQ(loader.opened.size(), 1u);
  }
}

TEST_F(Loader, PathIsModuleSlashName) {
  struct {
    const char* name;
    const char16_t* module;
    std::u16string path;
  } cases[] = {
      {"logo.png", u"C:\\BOOT\\RES.SO", u"C:\\BOOT\\RES.SO/logo.png"},
      {"logo.png", nullptr, u"/logo.png"},
      {"logo.png", u"", u"/logo.png"},
      {nullptr, u"M", u"M/"},
      {"a b.png", u"M", u"M/a b.png"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(createResourceDataLoader(c.name, c.module)->getPath(), c.path);
  }
}

TEST_F(Loader, NamesKeepTheLowByteOfEachUnit) {
  // "shared.txt" with high bits set in each unit reads the same resource.
  std::u16string name;
  for (char c : std::string("shared.txt")) name += char16_t(0x4100 | static_cast<unsigned char>(c));
  ResourceDataLoaderImpl loader(name, u"");
  EXPECT_EQ(loader.name(), "shared.txt");
  EXPECT_EQ(textOf(loader.load()), "from the program");
}

TEST_F(Loader, NoImageFactoryIsInstalled) {
  for (const char* name : {"picture.png", "nothere.png"}) {
    EXPECT_EQ(createImageFromLoader(createResourceDataLoader(name, nullptr), 0, 0), nullptr);
  }
}

}  // namespace
