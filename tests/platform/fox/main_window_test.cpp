// The layer's main window: its own close, maximising without a window
// manager, and the floors of its size.
#include <gtest/gtest.h>

#include <string>

#include "platform/fox/FXMainWindow.h"
#include "tests/platform/fox/fox_test_app.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

// A window that handles its close itself, as a derived shell does.
class OwnClose : public vfx::FXMainWindow {
  FXDECLARE(OwnClose)
public:
  // Answers 1 without hiding or deleting anything, so whatever happens to the window afterwards is
  // up to the test.
  long onClose(FX::FXObject*, FXSelector, void*) {
    ++closes;
    return 1;
  }
  OwnClose(FX::FXApp* app) : vfx::FXMainWindow(app, "Own", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 100, 80) {}
  int closes = 0;

protected:
  // FXIMPLEMENT generates a factory that calls the default constructor, so one must exist even
  // though the tests never use it.
  OwnClose() = default;
};

// FOX searches the most derived map first, so this entry takes the close message before the base
// class map is looked at.
FXDEFMAP(OwnClose) OwnCloseMap[] = {FXMAPFUNC(vfx::SEL_CLOSE, 0, OwnClose::onClose)};
FXIMPLEMENT(OwnClose, vfx::FXMainWindow, OwnCloseMap, ARRAYNUMBER(OwnCloseMap))

// A window with floors of its size, as the boot menu's shell has.
class Floored : public vfx::FXMainWindow {
public:
  Floored(FX::FXApp* app, FXint w, FXint h)
      : vfx::FXMainWindow(app, "Floored", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, w, h) {}
  FXint getMinimalWidth() override { return 300; }
  FXint getMinimalHeight() override { return 200; }
};

// Answers SEL_CLOSE with an objection.
class Objecting : public FX::FXObject {
  FXDECLARE(Objecting)
public:
  // A nonzero answer from a window's target to SEL_CLOSE tells FOX that the window must stay open.
  long onClose(FX::FXObject*, FXSelector, void*) {
    ++asked;
    return 1;
  }
  int asked = 0;
};

FXDEFMAP(Objecting) ObjectingMap[] = {FXMAPFUNC(vfx::SEL_CLOSE, 0, Objecting::onClose)};
FXIMPLEMENT(Objecting, FX::FXObject, ObjectingMap, ARRAYNUMBER(ObjectingMap))

vfx::FXMainWindow* shownWindow(const char* title) {
  // Callers rely on this geometry: the maximising test expects 10, 20, 200 and 100 back after
  // restoring.
  auto* window = new vfx::FXMainWindow(&vfx_test::app(), title, nullptr, nullptr, vfx::DECOR_NONE, 10, 20, 200, 100);
  window->setBackColor(FXRGB(0, 90, 160));
  window->create();
  window->show();
  vfx_test::runUntil([&] { return window->shown(); });
  return window;
}

TEST(LayerMainWindow, ADerivedCloseHandlerRuns) {
  auto* window = new OwnClose(&vfx_test::app());
  window->create();
  window->show();
  window->handle(window, FXSEL(vfx::SEL_CLOSE, 0), nullptr);
  EXPECT_EQ(window->closes, 1);
  // Still shown, since the derived handler ran in place of the base one, which would have hidden
  // the window.
  EXPECT_TRUE(window->shown());
  delete window;
}

TEST(LayerMainWindow, TheMainWindowHidesAndEndsTheLoopWithZeroWithoutDeletingItself) {
  vfx_test::TestApp& app = vfx_test::app();
  struct Case {
    const char* name;
    FXSelector message;
  };
  const Case cases[] = {
      {"close sent to itself", FXSEL(vfx::SEL_CLOSE, 0)},
      {"the close command", FXSEL(vfx::SEL_COMMAND, vfx::FXMainWindow::ID_CLOSE)},
  };
  for (const Case& c : cases) {
    vfx::FXMainWindow* window = shownWindow("Main");
    app.setMainWindow(window);
    // run() blocks until the loop ends, so the close is queued beforehand and handled inside the
    // loop. The captured reference stays valid because run() returns before the round ends.
    app.post([window, &c] { window->handle(window, c.message, nullptr); });
    EXPECT_EQ(app.run(), 0) << c.name;
    EXPECT_FALSE(window->shown()) << c.name;
    // Cleared before the delete so the application, which outlives the window, keeps no pointer to
    // it.
    app.setMainWindow(nullptr);
    delete window;  // still the test's: a second delete would show under ASan
  }
}

TEST(LayerMainWindow, AnotherWindowOnlyHidesAndATargetMayObject) {
  vfx::FXMainWindow* window = shownWindow("Other");
  vfx::FXMainWindow* main = shownWindow("Main");
  vfx_test::app().setMainWindow(main);
  EXPECT_TRUE(window->close(true));
  EXPECT_FALSE(window->shown());
  bool ranOn = false;
  // Closing a window that is not the main one must not stop the loop: the posted call still has to
  // run.
  vfx_test::app().post([&] { ranOn = true; });
  EXPECT_TRUE(vfx_test::runUntil([&] { return ranOn; }));  // the loop goes on

  Objecting objecting;
  main->setTarget(&objecting);
  EXPECT_FALSE(main->close(true));
  EXPECT_EQ(objecting.asked, 1);
  EXPECT_TRUE(main->shown());
  // Detached so that the teardown below cannot send messages to the target.
  main->setTarget(nullptr);
  vfx_test::app().setMainWindow(nullptr);
  delete main;
  delete window;
}

TEST(LayerMainWindow, MaximisingCoversTheRootWithoutAWindowManager) {
  vfx::FXMainWindow* window = shownWindow("Big");
  FX::FXWindow* root = vfx_test::app().getRootWindow();
  ASSERT_TRUE(window->maximize());
  EXPECT_TRUE(window->isMaximized());
  EXPECT_EQ(window->getX(), 0);
  EXPECT_EQ(window->getY(), 0);
  EXPECT_EQ(window->getWidth(), root->getWidth());
  EXPECT_EQ(window->getHeight(), root->getHeight());
  // Waits for the display to work through the drawing requests; the grab reads the screen, not
  // FOX's state.
  vfx_test::app().flush(true);
  vfx_test::WindowPicture picture = vfx_test::grabPicture(window);
  ASSERT_TRUE(picture.grabbed);
  EXPECT_TRUE(vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/velmora-maximised.png"));
  EXPECT_EQ(picture.width, root->getWidth());
  EXPECT_EQ(picture.height, root->getHeight());

  ASSERT_TRUE(window->restore());
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->getX(), 10);
  EXPECT_EQ(window->getY(), 20);
  EXPECT_EQ(window->getWidth(), 200);
  EXPECT_EQ(window->getHeight(), 100);
  vfx_test::app().flush(true);
  picture = vfx_test::grabPicture(window);
  EXPECT_EQ(picture.width, 200);
  delete window;
}

TEST(LayerMainWindow, TheMinimalSizeIsAFloor) {
  auto* window = new Floored(&vfx_test::app(), 100, 50);
  EXPECT_GE(window->getDefaultWidth(), 300);
  EXPECT_GE(window->getDefaultHeight(), 200);
  window->create();
  // The 100 by 50 asked for is raised to 300 by 200 on creation.
  EXPECT_EQ(window->getWidth(), 300);
  EXPECT_EQ(window->getHeight(), 200);
  // Each side is held separately: 10 becomes 300 while 400 is kept.
  window->resize(10, 400);
  EXPECT_EQ(window->getWidth(), 300);
  EXPECT_EQ(window->getHeight(), 400);
  // The other way round: 350 passes, 10 becomes 200.
  window->position(5, 5, 350, 10);
  EXPECT_EQ(window->getWidth(), 350);
  EXPECT_EQ(window->getHeight(), 200);
  delete window;
}

}  // namespace
