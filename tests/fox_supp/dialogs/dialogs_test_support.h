// What the dialogs' test programs share: the application base of the tests
// with its progress window made by the dialogs, pixels of a window, and a
// place for screenshots.
#ifndef TESTS_FOX_SUPP_DIALOGS_DIALOGS_TEST_SUPPORT_H
#define TESTS_FOX_SUPP_DIALOGS_DIALOGS_TEST_SUPPORT_H

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "fox_supp/dialogs/FXKAppWindows.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"

namespace dialogs_test {

/// The test application, with the dialogs installed and the progress window
/// made as the application base makes it.
inline velmora_test::TestApp& app() {
  velmora_test::TestApp& a = velmora_test::app();
  Dialogs::installAppWindows();
  if (!a.makeProgressWindow) a.makeProgressWindow = [&a] { return a.FXVelmoraApp::createProgressWindow(); };
  return a;
}

/// Runs the loop for about `milliseconds`, so that the server draws.
inline void settle(int milliseconds = 80) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    app().runWhileEvents();
    app().flush(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

/// Runs the loop until `done` or about `milliseconds` have gone.
inline bool runFor(const std::function<bool()>& done, int milliseconds = 2000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    app().runWhileEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

struct Pixels {
  std::vector<FXColor> data;
  FXint width = 0;
  FXint height = 0;
  FXColor at(FXint x, FXint y) const { return data[static_cast<size_t>(y) * width + x]; }
};

inline Pixels grab(FX::FXWindow* window) {
  Pixels p;
  vfx::fxgrabwindow(window, p.data, p.width, p.height);
  return p;
}

/// The shown top window of class T among the root window's children, or null.
template <class T>
T* shownTopWindow() {
  for (FX::FXWindow* w = FX::FXApp::instance()->getRootWindow()->getFirst(); w; w = w->getNext()) {
    auto* found = dynamic_cast<T*>(w);
    if (found && found->shown()) return found;
  }
  return nullptr;
}

/// Gives a top window the keyboard focus, as a window manager would.
inline void giveFocus(FX::FXWindow* window) {
  FX::FXApp& a = *window->getApp();
  auto* display = static_cast<Display*>(a.getDisplay());
  XSetInputFocus(display, static_cast<Window>(window->id()), RevertToPointerRoot, CurrentTime);
  XFlush(display);
  vfx_test::settle(a);
}

/// Presses the keys in order, then releases them in the reverse order (a
/// chord such as {"Alt_L", "y"}).
inline void pressKeys(std::initializer_list<const char*> down) {
  FX::FXApp& a = *FX::FXApp::instance();
  for (const char* k : down) vfx_test::pressKeySym(a, k, true);
  vfx_test::settle(a);
  for (auto it = std::rbegin(down); it != std::rend(down); ++it) vfx_test::pressKeySym(a, *it, false);
  vfx_test::settle(a);
}

/// Where a test leaves the screenshot `name` (the build folder).
inline std::string shot(const std::string& name) { return std::string(VELMORA_BINARY_DIR) + "/" + name; }

}  // namespace dialogs_test

#endif
