// The one application of a GUI test program (FOX allows one per process),
// connected to the display of DISPLAY, with hooks the loop tests set.
#ifndef TESTS_PLATFORM_FOX_FOX_TEST_APP_H
#define TESTS_PLATFORM_FOX_FOX_TEST_APP_H

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/fox/vfx.h"
#include "tests/platform/fox/fox_test_loop.h"

namespace vfx_test {

class TestApp : public vfx::FXApp {
public:
  TestApp() : vfx::FXApp("VelmoraTest", "Velmora") {}

  // A queue of work that any thread may add to, as an application's chore
  // queue would be.
  void post(std::function<void()> work) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      queue.push_back(std::move(work));
    }
    unfreeze();
  }

  bool hasPendingChores() override {
    std::lock_guard<std::mutex> lock(mutex);
    return !queue.empty();
  }

  bool dispatchChores() override {
    std::function<void()> work;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (queue.empty()) return vfx::FXApp::dispatchChores();
      work = std::move(queue.front());
      queue.pop_front();
    }
    ++choresRun;
    work();
    return true;
  }

  bool runOneEvent(bool blocking) override {
    ++steps;
    if (!catchErrors) return vfx::FXApp::runOneEvent(blocking);
    try {
      return vfx::FXApp::runOneEvent(blocking);
    } catch (const std::exception& e) {
      caught.push_back(e.what());
      return true;
    }
  }

  vfx::FXRegistry* createRegistry() override {
    ++registriesMade;
    return new vfx::FXRegistry("VelmoraTestStore", "Velmora");
  }

  FXint runModalForStub(vfx::FXWindow* window) override {
    ++modalRuns;
    return vfx::FXApp::runModalForStub(window);
  }

  std::mutex mutex;
  std::deque<std::function<void()>> queue;
  int choresRun = 0;
  long steps = 0;
  int modalRuns = 0;
  int registriesMade = 0;
  bool catchErrors = false;
  std::vector<std::string> caught;
};

/// The program's application, initialised and created on first use.
inline TestApp& app() {
  static TestApp* the = [] {
    auto* a = new TestApp;
    static char name[] = "vfx-test";
    startApp(*a, name);
    return a;
  }();
  return *the;
}

/// Runs the loop without waiting until `done` answers true or `maxSteps`
/// steps have run; answers `done`.
inline bool runUntil(const std::function<bool()>& done, long maxSteps = 200000) {
  return runLoopUntil(app(), done, maxSteps);
}

}  // namespace vfx_test

#endif
