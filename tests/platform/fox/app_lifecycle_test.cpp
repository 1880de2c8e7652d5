// The whole life of an application in one test program: the teardown after
// exit must find the display open.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/fox/vfx.h"

namespace {

class Quitter : public FX::FXObject {
  FXDECLARE(Quitter)
public:
  long onTimeout(FX::FXObject*, FXSelector, void*) {
    vfx::FXApp::instance()->exit(code);
    return 1;
  }
  FXint code = 0;
};

FXDEFMAP(Quitter) QuitterMap[] = {FXMAPFUNC(vfx::SEL_TIMEOUT, 1, Quitter::onTimeout)};
FXIMPLEMENT(Quitter, FX::FXObject, QuitterMap, ARRAYNUMBER(QuitterMap))

TEST(AppLifecycle, ConstructInitCreateRunExitDestroyDelete) {
  auto app = std::make_unique<vfx::FXApp>("Lifecycle", "Velmora");
  EXPECT_EQ(vfx::FXApp::instance(), app.get());
  static char name[] = "lifecycle";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  app->init(argc, argv);
  auto* window = new FX::FXMainWindow(app.get(), "Menu", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 800, 600);
  new FX::FXLabel(window, "Boot menu");
  FX::FXFont* bold = app->getStockFont(vfx::FXApp::FONT_BOLD);
  app->create();
  EXPECT_NE(bold->id(), FX::FXID(0)) << "stock fonts made before create are created with the application";
  window->show(vfx::PLACEMENT_SCREEN);

  // A wake-up from another thread before the loop runs is not lost.
  std::thread([&] { app->unfreeze(); }).join();

  Quitter quitter;
  quitter.code = 7;
  app->addTimeout(1, &quitter, 1);
  EXPECT_EQ(app->run(), 7);

  // After exit the display is still open: windows are taken down normally.
  ASSERT_NE(app->getDisplay(), nullptr);
  app->destroyWindow(window);
  EXPECT_EQ(window->id(), FX::FXID(0));
  delete window;
  app->destroy();
  app.reset();
  EXPECT_EQ(vfx::FXApp::instance(), nullptr);
}

}  // namespace
