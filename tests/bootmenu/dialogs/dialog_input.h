// Real input for the boot menu's dialogs: the keyboard focus given to a
// window as a window manager would, text typed key by key, and a step run
// from inside a dialog's modal loop.
#pragma once

#include <functional>
#include <string>

#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"

namespace dialog_input {

inline void settle(int ms = 60) { vfx_test::settle(velmora_test::app(), ms); }

/// Gives `window` the keyboard focus of the X server.
inline void focus(FX::FXWindow* window) {
  auto* display = static_cast<Display*>(window->getApp()->getDisplay());
  XSetInputFocus(display, static_cast<Window>(window->id()), RevertToParent, CurrentTime);
  XFlush(display);
  settle(40);
}

inline void key(const std::string& keysym) { vfx_test::pressKey(velmora_test::app(), keysym); }

/// Types ASCII text: letters, digits, blanks, "-", "=" and "/".
inline void type(const std::string& text) {
  FX::FXApp& app = velmora_test::app();
  for (char c : text) {
    std::string sym(1, c);
    bool shift = false;
    if (c >= 'A' && c <= 'Z') {
      sym = std::string(1, static_cast<char>(c - 'A' + 'a'));
      shift = true;
    } else if (c == ' ') {
      sym = "space";
    } else if (c == '-') {
      sym = "minus";
    } else if (c == '=') {
      sym = "equal";
    } else if (c == '/') {
      sym = "slash";
    }
    if (shift) vfx_test::pressKeySym(app, "Shift_L", true);
    vfx_test::pressKeySym(app, sym, true);
    vfx_test::pressKeySym(app, sym, false);
    if (shift) vfx_test::pressKeySym(app, "Shift_L", false);
  }
  settle(80);
}

/// Runs `step` once, `ms` after the loop next turns: from inside the modal
/// loop of a dialog about to run.
class Later : public FX::FXObject {
  FXDECLARE(Later)
public:
  long onTimeout(FX::FXObject*, FX::FXSelector, void*) {
    if (step) step();
    return 1;
  }
  void after(int ms, std::function<void()> what) {
    step = std::move(what);
    velmora_test::app().addTimeout(ms, this, 1);
  }
  std::function<void()> step;
};
FXDEFMAP(Later) LaterMap[] = {FXMAPFUNC(vfx::SEL_TIMEOUT, 1, Later::onTimeout)};
FXIMPLEMENT(Later, FX::FXObject, LaterMap, ARRAYNUMBER(LaterMap))

/// An 800x600 main window on the screen, the owner of the dialogs under
/// test (one per program).
inline FX::FXMainWindow* ownerWindow() {
  static vfx::FXMainWindow* window = [] {
    auto* w = new vfx::FXMainWindow(&velmora_test::app(), "menu", nullptr, nullptr, FX::DECOR_NONE, 0, 0, 800, 600);
    w->create();
    w->show(FX::PLACEMENT_DEFAULT);
    settle();
    return w;
  }();
  return window;
}

/// The topmost shown dialog of the application other than `except`, or null.
inline FX::FXTopWindow* shownDialog(FX::FXTopWindow* except = nullptr) {
  FX::FXWindow* root = velmora_test::app().getRootWindow();
  FX::FXTopWindow* found = nullptr;
  for (FX::FXWindow* w = root->getFirst(); w; w = w->getNext()) {
    auto* top = dynamic_cast<FX::FXDialogBox*>(w);
    if (top && top != except && top->shown()) found = top;
  }
  return found;
}

}  // namespace dialog_input
