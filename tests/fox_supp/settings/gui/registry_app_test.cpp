// The application reads its settings store once when it is initialised and
// writes it once, when modified, when it is destroyed; the store is the
// toolkit's, bound to a file of a test medium.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/settings/FXKRegistry.h"
#include "platform/osfiles/control/medium_control.h"
#include "tests/platform/fox/fox_test_loop.h"

namespace fs = std::filesystem;

namespace {

// The test body owns these counts and both the application and its store hold references to them.
// They are declared before the application is created, so they can still be read after it has been
// destroyed.
struct Calls {
  int reads = 0;
  int writes = 0;
};

class MediumRegistry : public FXKRegistry {
public:
  MediumRegistry(const vfx::FXWString& app, const vfx::FXWString& vendor, Calls& calls)
      : FXKRegistry(app, vendor), calls_(calls) {}
  vfx::FXWString getFileName() override { return u"\\velmora.ini"; }
  bool read() override {
    // Counted before the base class runs, so an attempt that fails counts as well.
    ++calls_.reads;
    return FXKRegistry::read();
  }
  bool write() override {
    ++calls_.writes;
    return FXKRegistry::write();
  }

private:
  Calls& calls_;
};

class MediumApp : public FXVelmoraApp {
public:
  explicit MediumApp(Calls& calls) : FXVelmoraApp("RegistryTest", "Velmora"), calls_(calls) {}
  vfx::FXRegistry* createRegistry() override {
    // The toolkit's own factory, bound to the test medium.
    std::unique_ptr<vfx::FXRegistry> toolkits(FXVelmoraApp::createRegistry());
    // The toolkit's store is asked only for its type and its two keys. The keys go into new
    // strings while it still exists, then the unique_ptr destroys it and the caller gets the store
    // bound to the medium.
    EXPECT_NE(nullptr, dynamic_cast<FXKRegistry*>(toolkits.get()));
    return new MediumRegistry(vfx::FXWString(toolkits->getAppKey()), vfx::FXWString(toolkits->getVendorKey()),
                              calls_);
  }

private:
  Calls& calls_;
};

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ApplicationSettings, AreReadAtInitAndWrittenAtDestroy) {
  const fs::path medium = fs::path(testing::TempDir()) / ("registry_app_medium_" + std::to_string(getpid()));
  fs::create_directories(medium);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the application starts and reads it.
  std::ofstream(medium / "velmora.ini", std::ios::binary) << "[MAIN]\r\nLAYOUTMODE=menu\r\n";
  OSFilesControl::SetMediumRoot(medium.string());
  OSFilesControl::SetMediumWritable(true);

  Calls calls;
  auto* app = new MediumApp(calls);
  static char name[] = "registry-app-test";
  vfx_test::startApp(*app, name);
  EXPECT_EQ(1, calls.reads);
  EXPECT_EQ(0, calls.writes);
  FX::FXRegistry& store = app->reg();
  EXPECT_STREQ("RegistryTest", store.getAppKey().text());
  // The default here is empty, so "menu" can only have come from the file.
  EXPECT_STREQ("menu", store.readStringEntry("MAIN", "LAYOUTMODE", ""));
  EXPECT_FALSE(store.isModified());

  // Marks the store as modified, without which destroy() would have nothing to write.
  store.writeStringEntry("MAIN", "LAYOUTMODE", "list");
  app->exit(0);  // the loop's end writes nothing
  EXPECT_EQ(0, calls.writes);
  app->destroy();
  EXPECT_EQ(1, calls.reads);
  EXPECT_EQ(1, calls.writes);
  delete app;
  EXPECT_NE(std::string::npos, contents(medium / "velmora.ini").find("LAYOUTMODE=list\r\n"));

  // The medium is detached only now because destroy() still had to write to it.
  OSFilesControl::SetMediumWritable(false);
  OSFilesControl::SetMediumRoot("");
  fs::remove_all(medium);
}

}  // namespace
