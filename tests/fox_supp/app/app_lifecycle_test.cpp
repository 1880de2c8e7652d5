// The application base from construction to destruction: what each step
// leaves behind, the order of the steps, and what destruction releases. The
// program constructs its application itself (one at a time, as FOX allows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/locale_state.h"
#include "fox_supp/app/FXKResourceManagerImpl.h"
#include "fox_supp/app/FXVelmoraApp.h"

namespace {

std::vector<std::string>* steps = nullptr;

class LoggingApp : public FXVelmoraApp {
public:
  LoggingApp() : FXVelmoraApp("Lifecycle", "Velmora", 0, 5) {}
  void init(int& argc, char** argv, bool connect = true) override {
    steps->push_back("init");
    FXVelmoraApp::init(argc, argv, connect);
  }
  void create() override {
    steps->push_back("create");
    FXVelmoraApp::create();
  }
  FXint run() override {
    steps->push_back("run");
    return FXVelmoraApp::run();
  }
  void destroy() override {
    steps->push_back("destroy");
    FXVelmoraApp::destroy();
  }
  void pushCurrentApp() override {
    steps->push_back("push");
    FXVelmoraApp::pushCurrentApp();
  }
  void popCurrentApp() override {
    steps->push_back("pop");
    FXVelmoraApp::popCurrentApp();
  }
};

class CountingManager : public FXKResourceManagerImpl {
public:
  CountingManager(FX::FXApp* app, bool& deleted) : FXKResourceManagerImpl(app), deleted(deleted) {}
  ~CountingManager() override { deleted = true; }
  bool& deleted;
};

struct Flagged : FXKChoreParam {
  explicit Flagged(bool& deleted) : deleted(deleted) {}
  ~Flagged() override { deleted = true; }
  bool& deleted;
};

class CountingProgress final : public Processor::Progress {
public:
  bool Report(const Processor::ProgressRecord&) override { return true; }
};

// Ends a loop from inside it.
class Stopper : public FX::FXObject {
  FXDECLARE(Stopper)
public:
  enum { ID_EXIT = 1, ID_STOP_MODAL };
  long onExit(FX::FXObject*, FX::FXSelector, void*) {
    FXVelmoraApp::getCurrentApp()->exit(4);
    return 1;
  }
  long onStopModal(FX::FXObject*, FX::FXSelector, void*) {
    FXVelmoraApp* app = FXVelmoraApp::getCurrentApp();
    runningInside = app->isRunning();
    cursorInside = app->getWaitCursorNesting();
    app->stopModal(9);
    return 1;
  }
  bool runningInside = false;
  FXint cursorInside = -1;
};

FXDEFMAP(Stopper) StopperMap[] = {
    FXMAPFUNC(vfx::SEL_CHORE, Stopper::ID_EXIT, Stopper::onExit),
    FXMAPFUNC(vfx::SEL_CHORE, Stopper::ID_STOP_MODAL, Stopper::onStopModal),
};
FXIMPLEMENT(Stopper, FX::FXObject, StopperMap, ARRAYNUMBER(StopperMap))

TEST(Lifecycle, FromConstructionToDestruction) {
  std::vector<std::string> log;
  steps = &log;
  ASSERT_EQ(FXVelmoraApp::getCurrentApp(), nullptr);

  auto* app = new LoggingApp;
  // Constructed: a default resource manager, the progress object pointing
  // back, the GUI thread recorded, the toolkit's fonts and colours named;
  // not yet current, not running.
  EXPECT_NE(dynamic_cast<FXKResourceManagerImpl*>(app->getResourceManager()), nullptr);
  ASSERT_NE(app->getProgressObject(), nullptr);
  EXPECT_EQ(app->getProgressObject()->getApp(), app);
  EXPECT_TRUE(app->isGuiThread());
  EXPECT_EQ(app->registerStockFont("hugetitle", false), 17);
  EXPECT_EQ(app->registerStockColor("velmlightblue", false), 74);
  EXPECT_EQ(app->getOptions(), 5u);
  EXPECT_FALSE(app->isRunning());
  EXPECT_EQ(FXVelmoraApp::getCurrentApp(), nullptr);
  EXPECT_EQ(std::string(app->getClassName()), "FXVelmoraApp");
  EXPECT_TRUE(app->isMemberOf(FXMETACLASS(vfx::FXApp)));
  EXPECT_NE(FXVelmoraApp::getMainIconData(), nullptr);

  static char name[] = "lifecycle";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  app->init(argc, argv);
  EXPECT_EQ(FXVelmoraApp::getCurrentApp(), nullptr);
  EXPECT_FALSE(Common::HasLocaleState());

  app->create();
  EXPECT_TRUE(Common::HasLocaleState());
  EXPECT_EQ(app->getLibraryTimer(), nullptr);
  EXPECT_EQ(FXVelmoraApp::getCurrentApp(), app);

  // A modal loop for the main window is the library's own: the running
  // flag and the wait cursor stay as they are.
  auto* window = new FX::FXMainWindow(app, "Main", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 200, 100);
  window->create();
  app->setMainWindow(window);
  Stopper stopper;
  app->beginWaitCursor(1);
  app->postChore(&stopper, Stopper::ID_STOP_MODAL, nullptr, 0, false);
  EXPECT_EQ(app->runModalForStub(window), 9);
  EXPECT_FALSE(stopper.runningInside);
  EXPECT_EQ(stopper.cursorInside, 1);
  EXPECT_FALSE(app->isRunning());

  // Any other window's loop takes the wait cursor down for its time and
  // puts it back afterwards; it counts as running.
  auto* dialog = new vfx::FXDialogBox(window, "Nested");
  dialog->create();
  app->beginWaitCursor(1);
  app->postChore(&stopper, Stopper::ID_STOP_MODAL, nullptr, 0, false);
  EXPECT_EQ(app->runModalForStub(dialog), 9);
  EXPECT_TRUE(stopper.runningInside);
  EXPECT_EQ(stopper.cursorInside, 0);
  EXPECT_EQ(app->getWaitCursorNesting(), 2);
  app->endWaitCursor(2);
  EXPECT_EQ(app->getWaitCursorNesting(), 0);
  delete dialog;

  app->postChore(&stopper, Stopper::ID_EXIT, nullptr, 0, false);
  EXPECT_EQ(app->run(), 4);
  EXPECT_TRUE(app->isRunning());
  // The window events of the loops armed the library's timer, once.
  vfx::FXTimer* libraryTimer = app->getLibraryTimer();
  ASSERT_NE(libraryTimer, nullptr);
  window->show();
  app->runWhileEvents();
  EXPECT_EQ(app->getLibraryTimer(), libraryTimer);
  EXPECT_TRUE(app->isExiting());

  // What destruction must let go of.
  bool managerDeleted = false, choreDataDeleted = false;
  app->setResourceManager(new CountingManager(app, managerDeleted));
  app->postChore(window, 1, new Flagged(choreDataDeleted), 0, false);
  app->postChore(&stopper, 1, new Flagged(choreDataDeleted), 0, false);
  app->removeChores(window, 0);
  EXPECT_TRUE(choreDataDeleted);
  choreDataDeleted = false;
  auto progressInterface = Processor::MakeRef<CountingProgress>();
  app->setProgressInterface(progressInterface);
  EXPECT_EQ(progressInterface->GetRefCount(), 2);
  Processor::RefPtr<FXVelmoraAppProgress> progress(app->getProgressObject());
  app->startProgressTimer();  // armed when the application goes

  app->destroy();
  EXPECT_EQ(FXVelmoraApp::getCurrentApp(), nullptr);
  EXPECT_FALSE(Common::HasLocaleState());
  EXPECT_EQ(app->getProgressWindow(), nullptr);

  delete window;
  delete app;
  EXPECT_TRUE(managerDeleted);
  EXPECT_TRUE(choreDataDeleted);
  EXPECT_EQ(progressInterface->GetRefCount(), 1);
  // The progress object outlives the application and refuses reports.
  EXPECT_EQ(progress->getApp(), nullptr);
  EXPECT_FALSE(progress->Report(Processor::ProgressRecord()));

  const std::vector<std::string> expected = {"init", "create", "push", "run", "destroy", "pop"};
  EXPECT_EQ(log, expected);
  steps = nullptr;
}

}  // namespace
