// What every GUI test program does with its one application, whichever class
// it is: start it on the display of DISPLAY, and step its loop until a
// condition holds.
#ifndef TESTS_PLATFORM_FOX_FOX_TEST_LOOP_H
#define TESTS_PLATFORM_FOX_FOX_TEST_LOOP_H

#include <functional>

#include "platform/fox/vfx.h"

namespace vfx_test {

/// Initialises `app` as the program `programName` (which must outlive the
/// application, as a real argv does) and creates it.
inline void startApp(vfx::FXApp& app, char* programName) {
  static char* argv[2];
  argv[0] = programName;
  argv[1] = nullptr;
  int argc = 1;
  app.init(argc, argv);
  app.create();
}

/// Runs steps of `app`'s loop without waiting until `done` answers true or
/// `maxSteps` steps have run; answers `done`.
inline bool runLoopUntil(vfx::FXApp& app, const std::function<bool()>& done, long maxSteps) {
  for (long i = 0; i < maxSteps; ++i) {
    if (done()) return true;
    app.runOneEvent(false);
  }
  return done();
}

}  // namespace vfx_test

#endif
