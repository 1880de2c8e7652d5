// The boot menu's application in this process: what its constructor sets
// up, its fonts and colours, the menu window its create makes, settings that
// last for the run and leave no file, and the resource manager's fallback to the boot medium.
#include "bootmenu/module/bootmenu_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bootmenu/bootmenu_stock.h"
#include "bootmenu/medium_pictures.h"
#include "bootmenu/module/bootmenu_registry.h"
#include "bootmenu/module/bootmenu_resource_manager.h"
#include "bootmenu/shell/bootmenu_shell.h"
#include "platform/osfiles/control/medium_control.h"
#include "tests/platform/fox/fox_test_loop.h"

namespace {

namespace fs = std::filesystem;

// Checks the boot menu's application object inside the test process. The tests share one
// application, which the first call of app() makes and keeps in the slot of appSlot(); an
// environment registered at that moment destroys it after the tests have run. HOME points at an
// empty scratch folder before the application exists, so a settings file written there would be
// noticed. The resource tests build a small medium of good and bad pictures for each test, make it
// the medium root and ask the application's resource manager for names. Scratch names carry the
// process id, so that test processes running side by side keep apart.
fs::path scratch(const std::string& name) {
  return fs::path(::testing::TempDir()) / ("bootmenu_app_" + std::to_string(getpid()) + "_" + name);
}

// The settings folder of the whole program: empty, made before the
// application reads any settings.
const fs::path& homeFolder() {
  // The initializer runs on the first call alone, so the folder is emptied and HOME set once;
  // later calls just return the path.
  static const fs::path home = [] {
    fs::path folder = scratch("home");
    // Leftovers of an earlier process with the same id would break the emptiness check of the
    // settings test.
    fs::remove_all(folder);
    fs::create_directories(folder);
    setenv("HOME", folder.c_str(), 1);
    return folder;
  }();
  return home;
}

// Returns a reference to the pointer itself, so that app() can fill the slot and the environment
// can clear it. Null means that no application exists.
bootmenu_app*& appSlot() {
  static bootmenu_app* the = nullptr;
  return the;
}

class AppEnvironment : public testing::Environment {
public:
  void TearDown() override {
    // The slot is null if no application was made, and it is cleared after the delete so that
    // nothing can reach the dead object through it.
    if (bootmenu_app* a = appSlot()) {
      a->destroy();
      delete a;
      appSlot() = nullptr;
    }
    fs::remove_all(homeFolder());
  }
};

// One application per program, as the library allows.
bootmenu_app& app() {
  // Makes the application on the first call and returns the same one afterwards, so a test may run
  // alone or in any order.
  if (!appSlot()) {
    // Called for its effect: HOME has to be changed before the constructor on the next line runs.
    homeFolder();
    auto* a = new bootmenu_app;
    // Static and writable: the name outlives this call, so a pointer to it stays valid for as long
    // as the application runs.
    static char name[] = "bootmenu-app-test";
    vfx_test::startApp(*a, name);
    appSlot() = a;
    // Googletest takes ownership of the environment. It is added while a test is already running,
    // so it has work in TearDown and none in SetUp.
    testing::AddGlobalTestEnvironment(new AppEnvironment);
  }
  return *appSlot();
}

TEST(BootmenuApp, ConstructorSetsUpTheMenusApplication) {
  bootmenu_app& a = app();
  EXPECT_EQ(a.getOptions(), bootmenu_app::APP_OPTIONS);
  const vfx::FXVideoMode& mode = a.getDefaultVideoMode();
  EXPECT_EQ(mode.width, 800);
  EXPECT_EQ(mode.height, 600);
  EXPECT_EQ(mode.depth, 24);
  EXPECT_EQ(mode.refresh, 0);
  EXPECT_TRUE(vfx::GrIsFreeTypeEnabled());
  // The cast gives null for a manager of another type as well as for none, so this proves that the
  // menu's own manager is in place.
  EXPECT_NE(dynamic_cast<bootmenu_resource_manager*>(a.getResourceManager()), nullptr);
  ASSERT_NE(a.getToolTip(), nullptr);
  EXPECT_EQ(a.getToolTip()->getApp(), &a);
  EXPECT_EQ(a.getToolTip()->getParent(), a.getRootWindow());

  // The names are looked up by id, the kind of each atom choosing between the font and the colour
  // table.
  for (const BootmenuStock::Atom& atom : BootmenuStock::atoms()) {
    const std::string name =
        atom.kind == vfx::FXAppBase::STOCK_FONT ? a.getStockFontName(atom.id) : a.getStockColorName(atom.id);
    EXPECT_EQ(name, atom.name) << atom.id;
  }
  // Registering a name that is already known must give back its existing id. A new id here would
  // mean that the constructor had not registered the menu's names under the constants the menu
  // uses.
  EXPECT_EQ(a.registerStockFont("bootmenu_title", false), int(BootmenuStock::FONT_TITLE));
  EXPECT_EQ(a.registerStockColor("shellborderbackground", false), int(BootmenuStock::COLOR_SHELLBORDERBACKGROUND));
}

TEST(BootmenuApp, ColoursOfTheMenuAndTheBasesForOthers) {
  bootmenu_app& a = app();
  // Zero can serve as the mark for "ask the base" because none of the menu's three colours is 0.
  // For those rows even the question whether the id is known is settled by the base class at run
  // time.
  struct Case {
    vfx::FXuint id;
    vfx::FXColor colour;  // 0: the base's answer
  } cases[] = {
      {BootmenuStock::COLOR_SHELLBACKGROUND, FXRGB(0, 142, 222)},
      {BootmenuStock::COLOR_SHELLFOREGROUND, FXRGB(255, 255, 255)},
      {BootmenuStock::COLOR_SHELLBORDERBACKGROUND, FXRGB(0, 75, 150)},
      {FXVelmoraApp::COLOR_BANNERTITLE, 0},
      {FXVelmoraApp::COLOR_VELMBLUE, 0},
      {vfx::FXApp::COLOR_BASE, 0},
      {500, 0},
  };
  for (const Case& c : cases) {
    // Both start at 1, which is none of the menu's colours, so a call that claims success without
    // writing a menu colour is caught.
    vfx::FXColor got = 1, base = 1;
    const bool known = a.getSystemDefaultColor(c.id, got);
    if (c.colour) {
      EXPECT_TRUE(known) << c.id;
      EXPECT_EQ(got, c.colour) << c.id;
      EXPECT_EQ(a.getStockColorValue(c.id), c.colour) << c.id;
    } else {
      // The qualified name calls the base class's version directly and passes by the override,
      // which gives the answer to compare with.
      EXPECT_EQ(known, a.FXVelmoraApp::getSystemDefaultColor(c.id, base)) << c.id;
      if (known) {
        EXPECT_EQ(got, base) << c.id;
      }
    }
  }
}

TEST(BootmenuApp, FontsFromTheNormalFontAndTheBasesForOthers) {
  bootmenu_app& a = app();
  // The menu's fonts are derived from this description. The expected values come from the same
  // defaultFont, so the test checks that the application starts from the normal font, not which
  // sizes or weights result.
  const vfx::FXFontDesc normal = vfx::FXFontDesc::fromFont(a.getStockFont(vfx::FXApp::FONT_NORMAL));
  for (vfx::FXuint id : {BootmenuStock::FONT_TITLE, BootmenuStock::FONT_COMMENT}) {
    vfx::FXFontDesc got, expected;
    ASSERT_TRUE(BootmenuStock::defaultFont(id, normal, expected));
    ASSERT_TRUE(a.getSystemDefaultFont(id, got)) << id;
    EXPECT_EQ(got.size, expected.size) << id;
    EXPECT_EQ(got.weight, expected.weight) << id;
    EXPECT_EQ(got.flags, expected.flags) << id;
    EXPECT_EQ(got.face, expected.face) << id;
    EXPECT_NE(a.getStockFont(id), nullptr) << id;
  }
  // The casts give the list a single element type; without them the enumerators and 400u would
  // differ and the loop would not compile.
  for (vfx::FXuint id : {vfx::FXuint(FXVelmoraApp::FONT_SMALL), vfx::FXuint(FXVelmoraApp::FONT_HEADER), 400u}) {
    vfx::FXFontDesc got, base;
    const bool known = a.getSystemDefaultFont(id, got);
    EXPECT_EQ(known, a.FXVelmoraApp::getSystemDefaultFont(id, base)) << id;
    if (known) {
      EXPECT_EQ(got.size, base.size) << id;
    }
  }
}

TEST(BootmenuApp, CreateMakesTheMenuWindowAfterTheBase) {
  bootmenu_app& a = app();
  // A missing shell and a window of another type both end as null here, so the assertion below
  // covers both.
  auto* shell = dynamic_cast<bootmenu_shell*>(a.getShell());
  ASSERT_NE(shell, nullptr);
  EXPECT_TRUE(shell->id() != 0) << "created on the display";
  EXPECT_FALSE(shell->shown()) << "run shows it";
  EXPECT_EQ(shell->getParent(), a.getRootWindow());
}

TEST(BootmenuApp, SettingsLastForTheRunAndLeaveNoFile) {
  bootmenu_app& a = app();
  const fs::path medium = scratch("settings_medium");
  fs::remove_all(medium);
  fs::create_directories(medium);
  // The medium root is an empty folder of this test, so that a settings file written to the medium
  // would be seen as well.
  OSFilesControl::SetMediumRoot(medium.string());

  auto* store = dynamic_cast<bootmenu_registry*>(&a.reg());
  ASSERT_NE(store, nullptr);
  // The value differs from the default "0" used when reading, so getting "2" back after write()
  // and read() shows that read() did not drop the entry.
  store->writeStringEntry("SETTINGS", "layout", "2");
  EXPECT_TRUE(store->write());
  EXPECT_TRUE(store->read());
  EXPECT_STREQ(store->readStringEntry("SETTINGS", "layout", "0"), "2");
  // The next run's store starts from the defaults.
  bootmenu_registry next;
  EXPECT_TRUE(next.read());
  EXPECT_STREQ(next.readStringEntry("SETTINGS", "layout", "0"), "0");

  // Checked after write() has reported success: it succeeds without putting anything into either
  // folder.
  EXPECT_TRUE(fs::is_empty(homeFolder()));
  EXPECT_TRUE(fs::is_empty(medium));
  // The root is reset before its folder goes, so that later tests do not inherit a path that no
  // longer exists.
  OSFilesControl::SetMediumRoot("");
  fs::remove_all(medium);
}

// Gives each test its own folder, named after the test. The medium is a subfolder of it, which
// leaves room beside the medium for outside.png, the target of names that try to climb out.
class BootmenuResources : public ::testing::Test {
protected:
  void SetUp() override {
    app();
    base = scratch("medium_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(base);
    medium = base / "medium";
    fs::create_directories(medium / "icons");
    fs::copy_file(VELMORA_SOURCE_DIR "/examples/medium/menulogo.png", medium / "menulogo.png");
    fs::copy_file(VELMORA_SOURCE_DIR "/examples/medium/menulogo.png", medium / "icons" / "logo_copy.png");
    fs::copy_file(VELMORA_SOURCE_DIR "/examples/medium/menulogo.png", base / "outside.png");
    // The temporary stream creates the file and closes it at the end of the statement, leaving it
    // at zero bytes.
    std::ofstream(medium / "empty.png");
    // The PNG signature is right and the rest is text, so looking at the first bytes alone would
    // take this for a picture.
    std::ofstream(medium / "damaged.png") << "\x89PNG\r\n\x1a\nnot the rest of a picture";
    // One byte above the bound; never read, so it may be sparse.
    std::ofstream(medium / "huge.png");
    fs::resize_file(medium / "huge.png", kMaxMediumPictureBytes + 1);
    OSFilesControl::SetMediumRoot(medium.string());
  }
  void TearDown() override {
    OSFilesControl::SetMediumRoot("");
    fs::remove_all(base);
  }
  FXKResourceManager& manager() { return *app().getResourceManager(); }

  fs::path base, medium;
};

TEST_F(BootmenuResources, WhatEachNameGives) {
  // Names may use backslashes for folders on the medium. The climbing names would reach a real
  // picture if followed: "icons\..\..\outside.png" goes into icons, up to the medium, up to its
  // parent, and there lies outside.png.
  struct Case {
    const char* name;
    bool found;
  } cases[] = {
      {"bootmenu_logo.png", true},  // the module carries none: the medium's menulogo.png
      {"menulogo.png", true},
      {"icons\\logo_copy.png", true},
      {"BOOTMENU_LOGO.PNG", false},  // only the exact name stands for the logo
      {"empty.png", false},
      {"damaged.png", false},
      {"huge.png", false},
      {"missing.png", false},
      {"", false},
      {"..\\outside.png", false},
      {"icons\\..\\..\\outside.png", false},
      {"/outside.png", false},
  };
  const std::string outside = (base / "outside.png").string();
  for (const Case& c : cases) {
    // Pictures read from the medium belong to the caller, hence the unique_ptr; the module's own
    // pictures are not to be deleted this way.
    std::unique_ptr<FX::FXImage> image(manager().getImage(c.name, 0));
    std::unique_ptr<FX::FXIcon> icon(manager().getIcon(c.name, 0, 0));
    EXPECT_EQ(image != nullptr, c.found) << c.name;
    EXPECT_EQ(icon != nullptr, c.found) << c.name;
    if (image) {
      EXPECT_EQ(image->getWidth(), 240) << c.name;
      EXPECT_EQ(image->getHeight(), 72) << c.name;
    }
  }
  // This absolute path names a picture that exists on the host, so null means the name was refused
  // and not merely that the file was missing.
  std::unique_ptr<FX::FXImage> host(manager().getImage(outside.c_str(), 0));
  EXPECT_EQ(host, nullptr);
  EXPECT_EQ(manager().getImage(nullptr, 0), nullptr);
  EXPECT_EQ(manager().getIcon(nullptr, 0, 0), nullptr);
}

TEST_F(BootmenuResources, MediumPicturesAreReadAgainForEachRequest) {
  // Both images are alive at the same time, so different addresses prove two separate objects.
  std::unique_ptr<FX::FXImage> first(manager().getImage("bootmenu_logo.png", 0));
  std::unique_ptr<FX::FXImage> second(manager().getImage("bootmenu_logo.png", 0));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  std::unique_ptr<FX::FXIcon> icon(manager().getIcon("menulogo.png", 0, 0));
  ASSERT_NE(icon, nullptr);

  // A picture replaced on the medium shows in the next request.
  fs::remove(medium / "menulogo.png");
  // No earlier result may stand in for the removed file, although two images made from it still
  // exist.
  std::unique_ptr<FX::FXImage> gone(manager().getImage("bootmenu_logo.png", 0));
  EXPECT_EQ(gone, nullptr);
}

TEST_F(BootmenuResources, TheModulesOwnPicturesComeFirstAndAreShared) {
  // The medium's file of the same name is never read.
  fs::copy_file(medium / "menulogo.png", medium / "bootmenu_separator.png");
  // Held by a plain pointer because the manager keeps this picture and hands out the same one
  // again. The size tells the source: the module's separator is 2 by 360, while the medium's file
  // of that name is a copy of the 240 by 72 logo.
  FX::FXImage* separator = manager().getImage("bootmenu_separator.png", 0);
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(separator->getWidth(), 2);
  EXPECT_EQ(separator->getHeight(), 360);
  EXPECT_EQ(manager().getImage("bootmenu_separator.png", 0), separator);
  FX::FXIcon* banner = manager().getIcon("bootmenu_banner.png", 0, 0);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getWidth(), 320);
  EXPECT_EQ(manager().getIcon("bootmenu_banner.png", 0, 0), banner);
}

}  // namespace
