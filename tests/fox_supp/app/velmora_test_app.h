// The one application base of a test program (FOX allows one application at
// a time), connected to the display of DISPLAY, with an error-dialog stand-in
// that records what it was shown and answers as the test asks.
#ifndef TESTS_FOX_SUPP_VELMORA_TEST_APP_H
#define TESTS_FOX_SUPP_VELMORA_TEST_APP_H

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/common/error.h"
#include "fox_supp/app/FXVelmoraApp.h"
#include "tests/platform/fox/fox_test_loop.h"

namespace velmora_test {

class TestApp : public FXVelmoraApp {
public:
  TestApp() : FXVelmoraApp("VelmoraTest", "Velmora", 0, 5) {}

  bool showErrorDialog(const Common::Error& error) override {
    shownErrors.push_back(error.GetMessage());
    shownCodes.push_back(error.GetCode());
    return errorAnswer;
  }

  /// The progress window the application makes; none unless a test says.
  FX::FXDialogBox* createProgressWindow() override {
    ++progressWindowsMade;
    return makeProgressWindow ? makeProgressWindow() : nullptr;
  }

  std::function<FX::FXDialogBox*()> makeProgressWindow;
  int progressWindowsMade = 0;
  std::vector<std::u16string> shownErrors;
  std::vector<std::uint32_t> shownCodes;
  bool errorAnswer = true;
};

inline TestApp*& appSlot() {
  static TestApp* the = nullptr;
  return the;
}

/// Takes the program's application down before the process ends, so that
/// its timeout and the threads behind it are gone by then.
class AppEnvironment : public testing::Environment {
public:
  void TearDown() override {
    if (TestApp* a = appSlot()) {
      a->destroy();
      delete a;
      appSlot() = nullptr;
    }
  }
};

/// The program's application, initialised and created on first use.
inline TestApp& app() {
  if (!appSlot()) {
    auto* a = new TestApp;
    static char name[] = "velmora-test";
    vfx_test::startApp(*a, name);
    appSlot() = a;
    testing::AddGlobalTestEnvironment(new AppEnvironment);
  }
  return *appSlot();
}

/// Runs loop steps without waiting until `done` answers true or `maxSteps`
/// steps have run; answers `done`.
inline bool runUntil(const std::function<bool()>& done, long maxSteps = 200000) {
  return vfx_test::runLoopUntil(app(), done, maxSteps);
}

/// Receives chores and timeouts for the tests: records the message ids and
/// data it got, answers with `answer`, and ends the loop on ID_EXIT.
class Recorder : public FX::FXObject {
  FXDECLARE(Recorder)
public:
  enum { ID_FIRST = 1, ID_SECOND, ID_EXIT = 30, ID_THROW_ERROR, ID_THROW_NULL, ID_THROW_OTHER };
  long onChore(FX::FXObject*, FX::FXSelector sel, void* ptr);
  long onExit(FX::FXObject*, FX::FXSelector, void*);
  long onThrowError(FX::FXObject*, FX::FXSelector, void*);
  long onThrowNull(FX::FXObject*, FX::FXSelector, void*);
  long onThrowOther(FX::FXObject*, FX::FXSelector, void*);

  struct Delivery {
    FX::FXSelector id;
    void* data;
  };
  std::vector<Delivery> deliveries;
  /// Called with each chore's data while the handler runs (the data is
  /// deleted afterwards).
  std::function<void(void*)> inspect;
  long answer = 1;
  FXint exitCode = 0;
  bool exited = false;
};

// Each test program is one source file, so the class's meta-class and map are
// defined here.
FXDEFMAP(Recorder) RecorderMap[] = {
    FXMAPFUNCS(vfx::SEL_CHORE, 0, Recorder::ID_SECOND, Recorder::onChore),
    FXMAPFUNC(vfx::SEL_CHORE, Recorder::ID_EXIT, Recorder::onExit),
    FXMAPFUNC(vfx::SEL_TIMEOUT, Recorder::ID_EXIT, Recorder::onExit),
    FXMAPFUNC(vfx::SEL_CHORE, Recorder::ID_THROW_ERROR, Recorder::onThrowError),
    FXMAPFUNC(vfx::SEL_CHORE, Recorder::ID_THROW_NULL, Recorder::onThrowNull),
    FXMAPFUNC(vfx::SEL_CHORE, Recorder::ID_THROW_OTHER, Recorder::onThrowOther),
};
FXIMPLEMENT(Recorder, FX::FXObject, RecorderMap, ARRAYNUMBER(RecorderMap))

inline long Recorder::onChore(FX::FXObject*, FX::FXSelector sel, void* ptr) {
  deliveries.push_back({FXSELID(sel), ptr});
  if (inspect) inspect(ptr);
  return answer;
}

inline long Recorder::onExit(FX::FXObject*, FX::FXSelector, void*) {
  exited = true;
  app().exit(exitCode);
  return 1;
}

inline long Recorder::onThrowError(FX::FXObject*, FX::FXSelector, void*) {
  VELMORA_THROW_ERROR(0x40001, u"The medium could not be read.");
  return 1;
}

inline long Recorder::onThrowNull(FX::FXObject*, FX::FXSelector, void*) {
  Processor::RefPtr<Processor::Progress> none;
  none->Report(Processor::ProgressRecord());
  return 1;
}

inline long Recorder::onThrowOther(FX::FXObject*, FX::FXSelector, void*) {
  throw std::invalid_argument("not a reference problem");
}

}  // namespace velmora_test

#endif
