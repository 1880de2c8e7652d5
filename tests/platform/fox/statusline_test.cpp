// The layer's status line shows the help of the window under the pointer,
// also while another window holds the pointer grab; FOX's own line then
// shows its normal text. Real pointer input through the X server.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <type_traits>

#include "tests/platform/fox/fox_test_app.h"
#include "tests/platform/fox/fox_test_focus.h"

namespace {

using vfx_test::app;

static_assert(std::is_base_of_v<FX::FXStatusLine, vfx::FXStatusline>);

// A frame that answers the status line's question with its help text.
class HelpFrame : public FX::FXFrame {
  FXDECLARE(HelpFrame)
public:
  HelpFrame(FX::FXComposite* parent, const char* help)
      : FX::FXFrame(parent, vfx::LAYOUT_FIX_WIDTH | vfx::LAYOUT_FIX_HEIGHT, 0, 0, 200, 60), help_(help) {}
  long onQueryHelp(FX::FXObject* sender, FXSelector, void*) {
    sender->handle(this, FXSEL(vfx::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE), &help_);
    return 1;
  }

protected:
  HelpFrame() = default;

private:
  FXString help_;
};

FXDEFMAP(HelpFrame) HelpFrameMap[] = {
    FXMAPFUNC(vfx::SEL_QUERY_HELP, 0, HelpFrame::onQueryHelp),
};
FXIMPLEMENT(HelpFrame, FX::FXFrame, HelpFrameMap, ARRAYNUMBER(HelpFrameMap))

// Steps the loop, its idle updates included, until `done` or a few seconds.
bool waitFor(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    vfx_test::runLoopUntil(app(), done, 200);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A window with a frame that has help, one without, the layer's line and
// FOX's own.
class StatusLineHelp : public testing::Test {
protected:
  void SetUp() override {
    if (!vfx_test::hasTestInput(app())) GTEST_SKIP() << "no test extension";
    window = new FX::FXMainWindow(&app(), "Help", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 300);
    helped = new HelpFrame(window, "help of the frame");
    plain = new FX::FXFrame(window, vfx::LAYOUT_FIX_WIDTH | vfx::LAYOUT_FIX_HEIGHT, 0, 0, 200, 60);
    line = new vfx::FXStatusline(window);
    line->setNormalText("normal text");
    foxLine = new FX::FXStatusLine(window);
    foxLine->setNormalText("normal text");
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settleQueue(app());
  }
  void TearDown() override {
    if (window && window->grabbed()) window->ungrab();
    delete window;
  }
  void pointAt(FX::FXWindow* target) {
    vfx_test::moveTo(target, target->getWidth() / 2, target->getHeight() / 2);
  }
  std::string text(FX::FXStatusLine* of) { return of->getText().text(); }

  FX::FXMainWindow* window = nullptr;
  HelpFrame* helped = nullptr;
  FX::FXFrame* plain = nullptr;
  vfx::FXStatusline* line = nullptr;
  FX::FXStatusLine* foxLine = nullptr;
};

TEST_F(StatusLineHelp, TheWindowUnderThePointerIsAskedWithAndWithoutAGrab) {
  struct Case {
    bool grabbed;
    bool overHelp;
    const char* layerText;
    const char* foxText;
  };
  const Case cases[] = {
      {false, true, "help of the frame", "help of the frame"},
      {false, false, "normal text", "normal text"},
      // The grab makes the window FOX's cursor window: FOX's line no longer
      // sees the frame, the layer's still does.
      {true, true, "help of the frame", "normal text"},
      {true, false, "normal text", "normal text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.grabbed ? "grabbed, " : "") + (c.overHelp ? "over the frame" : "over the plain one"));
    pointAt(c.overHelp ? helped : plain);
    if (c.grabbed) window->grab();
    vfx_test::settleQueue(app());
    EXPECT_TRUE(waitFor([&] { return text(line) == c.layerText && text(foxLine) == c.foxText; }))
        << text(line) << " / " << text(foxLine);
    if (c.grabbed) window->ungrab();
    vfx_test::settleQueue(app());
  }
}

TEST_F(StatusLineHelp, TheWindowUnderThePointer) {
  pointAt(helped);
  EXPECT_EQ(vfx::fxwindowunderpointer(window), helped);
  EXPECT_EQ(vfx::fxwindowunderpointer(helped), helped);
  EXPECT_EQ(vfx::fxwindowunderpointer(plain), nullptr);  // outside it
  plain->hide();
  window->layout();
  vfx_test::settleQueue(app());
  pointAt(line);
  EXPECT_EQ(vfx::fxwindowunderpointer(window), line);
  EXPECT_EQ(vfx::fxwindowunderpointer(nullptr), nullptr);
  auto* unmade = new FX::FXFrame(window);  // not on the screen
  EXPECT_EQ(vfx::fxwindowunderpointer(unmade), nullptr);
  delete unmade;
}

}  // namespace
