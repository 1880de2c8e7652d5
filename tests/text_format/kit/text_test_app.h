// The one application of a rich-text test program, with the fake fonts as
// stock fonts 0 to 3 and fixed document colours, and an owner window for the
// layouts that is never created.
//
// headless() starts it without a display (the document and object tests);
// onDisplay() connects it to the display of DISPLAY (the screen tests). A
// program uses one of the two: FOX allows one application per process.
#ifndef TESTS_TEXT_FORMAT_KIT_TEXT_TEST_APP_H
#define TESTS_TEXT_FORMAT_KIT_TEXT_TEST_APP_H

#include <memory>
#include <vector>

#include "platform/fox/vfx.h"
#include "tests/platform/fox/fox_test_loop.h"
#include "tests/text_format/kit/fake_fonts.h"

namespace text_test {

/// The document colours the application gives every layout.
constexpr FXColor kWindowColour = 0xFFF0F0F0;
constexpr FXColor kWindowTextColour = 0xFF101010;

class TextTestApp : public vfx::FXApp {
public:
  TextTestApp() : vfx::FXApp("VelmoraTextTest", "Velmora") {}

  /// Puts the fake fonts and the document colours in place.
  void installFakes() {
    fonts[0] = std::make_unique<FakeFont>(this, kUnitWidth);
    fonts[1] = std::make_unique<FakeFont>(this, kBoldUnitWidth);
    fonts[2] = std::make_unique<FakeFont>(this, kUnitWidth);
    fonts[3] = std::make_unique<FakeFont>(this, kUnitWidth);
    for (FXuint i = 0; i < 4; ++i) setStockFont(FONT_NORMAL + i, fonts[i].get());
    setWindowColor(vfx::FXStockColor(kWindowColour));
    setWindowTextColor(vfx::FXStockColor(kWindowTextColour));
  }

  /// Records the request instead of showing help.
  bool handleHelpRequest(const vfx::FXAppBase::showHelpParams& params) override {
    helpRequests.push_back(params);
    return true;
  }

  std::unique_ptr<FakeFont> fonts[4];
  std::vector<vfx::FXAppBase::showHelpParams> helpRequests;
};

inline TextTestApp*& appSlot() {
  static TextTestApp* the = nullptr;
  return the;
}

/// The application without a display.
inline TextTestApp& headless() {
  if (!appSlot()) {
    auto* a = new TextTestApp;
    static char name[] = "text-test";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    a->init(argc, argv, false);
    a->installFakes();
    appSlot() = a;
  }
  return *appSlot();
}

/// The application on the display of DISPLAY, created.
inline TextTestApp& onDisplay() {
  if (!appSlot()) {
    auto* a = new TextTestApp;
    static char name[] = "text-screen-test";
    vfx_test::startApp(*a, name);
    appSlot() = a;
  }
  return *appSlot();
}

/// An owner window of the application for layouts, never created.
inline FX::FXMainWindow* ownerWindow() {
  static FX::FXMainWindow* owner = new FX::FXMainWindow(appSlot() ? appSlot() : &headless(), "owner");
  return owner;
}

}  // namespace text_test

#endif
