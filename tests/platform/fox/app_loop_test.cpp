#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx_test::app;
using vfx_test::runUntil;

// Counts the timeouts it receives; throws from them when asked to.
class Receiver : public FX::FXObject {
  FXDECLARE(Receiver)
public:
  enum { ID_TICK = 1, ID_THROW, ID_EXIT };
  long onTick(FX::FXObject*, FXSelector, void*) { ++ticks; return 1; }
  long onThrow(FX::FXObject*, FXSelector, void*) { throw std::runtime_error("from a timeout"); }
  long onExit(FX::FXObject*, FXSelector, void*) {
    exited = true;
    app().exit(exitCode);
    return 1;
  }
  int ticks = 0;
  bool exited = false;
  FXint exitCode = 0;
};

FXDEFMAP(Receiver) ReceiverMap[] = {
    FXMAPFUNC(vfx::SEL_TIMEOUT, Receiver::ID_TICK, Receiver::onTick),
    FXMAPFUNC(vfx::SEL_TIMEOUT, Receiver::ID_THROW, Receiver::onThrow),
    FXMAPFUNC(vfx::SEL_TIMEOUT, Receiver::ID_EXIT, Receiver::onExit),
    FXMAPFUNC(vfx::SEL_IO_READ, Receiver::ID_EXIT, Receiver::onExit),
};
FXIMPLEMENT(Receiver, FX::FXObject, ReceiverMap, ARRAYNUMBER(ReceiverMap))

// A dialog that records that its own execute ran.
class CountingDialog : public vfx::FXDialogBox {
public:
  CountingDialog() : vfx::FXDialogBox(&vfx_test::app(), "Counting") {}
  FXuint execute(FXuint placement) override {
    ++executes;
    return vfx::FXDialogBox::execute(placement);
  }
  int executes = 0;
};

// Allocations made while one lives are not reported as leaks (under the
// leak checker; elsewhere it does nothing).
struct LeakCheckPause {
#ifdef __SANITIZE_ADDRESS__
  LeakCheckPause() { __lsan_disable(); }
  ~LeakCheckPause() { __lsan_enable(); }
#else
  LeakCheckPause() {}
  ~LeakCheckPause() {}
#endif
  LeakCheckPause(const LeakCheckPause&) = delete;
  LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

class AppLoop : public testing::Test {
protected:
  void SetUp() override {
    app().catchErrors = false;
    app().caught.clear();
    // A loop that never ends would hang the test; this ends it instead.
    app().addTimeout(20000, &watchdog, Receiver::ID_EXIT);
    watchdog.exitCode = kWatchdog;
  }
  void TearDown() override {
    app().removeTimeout(&watchdog, Receiver::ID_EXIT);
    EXPECT_FALSE(watchdog.exited) << "the loop did not end by itself";
  }

  static constexpr FXint kWatchdog = -77;
  Receiver watchdog;
};

struct DialogCommand {
  FXSelector id;
  FXuint result;
};

TEST_F(AppLoop, DialogRunsTheApplicationsModalLoopUntilItsCommand) {
  const DialogCommand commands[] = {{vfx::FXDialogBox::ID_ACCEPT, 1}, {vfx::FXDialogBox::ID_CANCEL, 0}};
  for (const DialogCommand& command : commands) {
    CountingDialog dialog;
    const int modalRunsBefore = app().modalRuns;
    // The command arrives through the application's queue, which the modal
    // loop serves as the main loop does.
    app().post([&] { dialog.handle(&dialog, FXSEL(vfx::SEL_COMMAND, command.id), nullptr); });
    // Called through FOX's type: execute is virtual.
    FX::FXDialogBox* base = &dialog;
    EXPECT_EQ(base->execute(vfx::PLACEMENT_SCREEN), command.result);
    EXPECT_EQ(dialog.executes, 1);
    EXPECT_EQ(app().modalRuns, modalRunsBefore + 1);
    EXPECT_FALSE(dialog.shown());
  }
}

TEST_F(AppLoop, ExitEndsTheLoopsAndKeepsTheDisplay) {
  auto* window = new FX::FXMainWindow(&app(), "Main", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 200, 100);
  window->create();
  window->show();
  CountingDialog dialog;
  FXuint dialogResult = 99;
  // exit from inside a modal loop ends it and the main loop around it.
  app().post([&] {
    app().post([&] { app().exit(3); });
    dialogResult = dialog.execute(vfx::PLACEMENT_SCREEN);
  });
  EXPECT_EQ(app().run(), 3);
  EXPECT_EQ(dialogResult, 0u);
  // The display is still there: windows can still be taken down and shown.
  ASSERT_NE(app().getDisplay(), nullptr);
  EXPECT_NE(window->id(), FX::FXID(0));
  window->destroy();
  window->create();
  EXPECT_NE(window->id(), FX::FXID(0));
  delete window;
  app().flush(true);
}

TEST_F(AppLoop, OtherThreadsWakeTheWaitingLoopAndKeepTheirOrder) {
  constexpr int kThreads = 4;
  constexpr int kPosts = 200;
  const std::thread::id gui = std::this_thread::get_id();
  std::vector<int> next(kThreads, 0);
  bool inOrder = true;
  bool onGuiThread = true;
  int delivered = 0;
  std::vector<std::thread> posters;
  app().post([&] {
    // The loop is running and waiting; the posters start now.
    for (int t = 0; t < kThreads; ++t) {
      posters.emplace_back([&, t] {
        for (int i = 0; i < kPosts; ++i) {
          app().post([&, t, i] {
            onGuiThread = onGuiThread && std::this_thread::get_id() == gui;
            inOrder = inOrder && next[t] == i;
            next[t] = i + 1;
            if (++delivered == kThreads * kPosts) app().exit(1);
          });
        }
      });
    }
  });
  EXPECT_EQ(app().run(), 1);
  for (std::thread& poster : posters) poster.join();
  EXPECT_EQ(delivered, kThreads * kPosts);
  EXPECT_TRUE(inOrder);
  EXPECT_TRUE(onGuiThread);
}

TEST_F(AppLoop, APostFromAnotherThreadWakesALoopThatWaits) {
  // No timeout may end the loop's wait: only the post can. Should the post
  // not wake it, a second signal of FOX's own ends the loop and the test
  // fails instead of hanging.
  app().removeTimeout(&watchdog, Receiver::ID_EXIT);
  FX::FXGUISignal rescue(&app(), &watchdog, Receiver::ID_EXIT);
  std::atomic<bool> delivered{false};
  std::thread poster([&] {
    // Give the loop time to run out of work and wait for the display.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    app().post([&] {
      delivered = true;
      app().exit(5);
    });
    for (int i = 0; i < 1000 && !delivered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!delivered) rescue.signal();
  });
  EXPECT_EQ(app().run(), 5);
  poster.join();
}

TEST_F(AppLoop, WhatEscapesAHandlerPassesThroughTheOverridableStep) {
  app().catchErrors = true;
  Receiver receiver;
  app().post([] { throw std::invalid_argument("from a chore"); });
  {
    // FOX unlinks a timeout's record before calling its handler and recycles
    // it only when the handler returns: the record of a timeout whose handler
    // throws is lost inside FOX, out of anyone's reach. That one record is not
    // a leak of ours.
    LeakCheckPause pause;
    app().addTimeout(1, &receiver, Receiver::ID_THROW);
  }
  app().addTimeout(2, &receiver, Receiver::ID_TICK);
  ASSERT_TRUE(runUntil([&] { return receiver.ticks == 1 && app().caught.size() == 2; }));
  EXPECT_EQ(app().caught[0], "from a chore");
  EXPECT_EQ(app().caught[1], "from a timeout");
  app().catchErrors = false;
}

TEST_F(AppLoop, AChoreHandedBackForeverDoesNotStarveTimeouts) {
  Receiver receiver;
  std::function<void()> again = [&] { app().post(again); };
  app().post(again);
  app().addTimeout(5, &receiver, Receiver::ID_TICK);
  EXPECT_TRUE(runUntil([&] { return receiver.ticks == 1; }));
  // Stop the circulation.
  std::lock_guard<std::mutex> lock(app().mutex);
  app().queue.clear();
}

TEST_F(AppLoop, RunWhileEventsHandlesWhatIsWaitingAndReturns) {
  int ran = 0;
  for (int i = 0; i < 3; ++i) app().post([&] { ++ran; });
  EXPECT_EQ(app().runWhileEvents(), 1);
  EXPECT_EQ(ran, 3);
  EXPECT_FALSE(app().hasPendingChores());
}

TEST_F(AppLoop, TimeoutHandlesStayValidAfterTheyFire) {
  Receiver receiver;
  vfx::FXTimer* timer = app().addTimeout(1, &receiver, Receiver::ID_TICK);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(app().addTimeout(50, &receiver, Receiver::ID_TICK), timer);
  EXPECT_TRUE(app().hasTimeout(timer));
  app().removeTimeout(timer);
  EXPECT_FALSE(app().hasTimeout(timer));
  timer = app().addTimeout(1, &receiver, Receiver::ID_TICK);
  ASSERT_TRUE(runUntil([&] { return receiver.ticks == 1; }));
  EXPECT_FALSE(app().hasTimeout(timer));
  app().removeTimeout(timer);
  EXPECT_EQ(receiver.ticks, 1);
}

TEST_F(AppLoop, TheSettingsStoreIsTheApplicationsOwnMadeOnce) {
  FX::FXRegistry& store = app().reg();
  EXPECT_EQ(&app().reg(), &store);
  EXPECT_EQ(app().registriesMade, 1);
  EXPECT_STREQ(store.getAppKey().text(), "VelmoraTestStore");
  EXPECT_NE(&store, &static_cast<FX::FXApp&>(app()).reg());
}

TEST_F(AppLoop, MainWindowAndInputGrab) {
  EXPECT_EQ(app().getMainWindow(), nullptr);
  auto* window = new FX::FXMainWindow(&app(), "Main", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 100, 100);
  window->create();
  EXPECT_EQ(app().getMainWindow(false), window);
  EXPECT_EQ(app().getMainWindow(true), nullptr);
  window->show();
  EXPECT_EQ(app().getMainWindow(true), window);
  delete window;
  EXPECT_EQ(app().getMainWindow(), nullptr);

  app().grabInput();
  app().grabInput();
  app().ungrabInput(false);
  EXPECT_EQ(app().inputGrabCount(), 1);
  app().grabInput();
  app().ungrabInput(true);
  EXPECT_EQ(app().inputGrabCount(), 0);
  app().ungrabInput(false);
  EXPECT_EQ(app().inputGrabCount(), 0);
}

}  // namespace
