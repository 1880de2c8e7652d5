#include "platform/fox/fxtransparent.h"

namespace vfx {

namespace {

// FOX's flags word is protected; a member pointer formed through a derived
// class reaches it without touching the window in any other way.
struct FlagsWord : FX::FXWindow {
  static FXuint FX::FXWindow::*get() { return &FlagsWord::flags; }
};

// Above every flag FOX uses.
constexpr FXuint kTransparentFlag = 0x20000000;

}  // namespace

void fxsettransparent(FX::FXWindow* window, bool transparent) {
  if (!window) return;
  if (transparent)
    window->*FlagsWord::get() |= kTransparentFlag;
  else
    window->*FlagsWord::get() &= ~kTransparentFlag;
}

bool fxistransparent(const FX::FXWindow* window) {
  return window && (window->*FlagsWord::get() & kTransparentFlag) != 0;
}

}  // namespace vfx
