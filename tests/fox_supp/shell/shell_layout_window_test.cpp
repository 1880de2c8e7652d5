// The menu layout in force on a whole shell window: where its parts go,
// what the window looks like (screenshots in the build folder), the status
// bar verb, layout switches and the window's own close through Exit.
#include <gtest/gtest.h>

#include <string>

#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"
#include "fox_supp/shell/layouts/FXKTopMenuFrame.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

using velmora_test::app;

// The pixels of a window, read back from the server.
struct Pixels {
  // Row after row without gaps, so the pixel at (10, 10) of a window 800 wide has index 10 * 800 +
  // 10 = 8010. The index is widened before the multiplication, and coordinates are not checked
  // against the size.
  std::vector<FXColor> data;
  FXint width = 0;
  FXint height = 0;
  FXColor at(FXint x, FXint y) const { return data[static_cast<size_t>(y) * width + x]; }
};

Pixels grab(FX::FXWindow* window) {
  Pixels p;
  vfx::fxgrabwindow(window, p.data, p.width, p.height);
  return p;
}

std::string shot(const std::string& name) { return std::string(VELMORA_BINARY_DIR) + "/" + name; }

// The condition is never true, so this runs the event loop for the whole time given and lets
// pending layout and painting happen. The result is ignored because running out of time is the
// purpose.
void settle() { velmora_test::runUntil([] { return false; }, 30000); }

class ShellMenuLayoutWindow : public testing::Test {
protected:
  // Deleting a null pointer does nothing, so a test may delete the window itself as long as it
  // then resets the pointer.
  void TearDown() override { delete window; }

  // An 800 by 600 window of every part under a menu layout of `options`.
  void open(vfx::FXuint options, bool show = true) {
    window = new FXKShellWindow(&app(), "Menu", nullptr, nullptr, SHELL_ALLPARTS | vfx::DECOR_ALL, 0, 0, 800, 600);
    // The window's own layouts go first, so that the menu layout added under the empty name is the
    // one in force when the window is created.
    window->deleteLayouts();
    layout = new FXKShellLayoutMenu(window, vfx::DECOR_NONE, options);
    window->addLayout("", layout);
    window->create();
    // Tests that look only at the window's state stop here and need no mapped window.
    if (!show) return;
    window->show(vfx::PLACEMENT_DEFAULT);
    // Waits until the window is both shown and has a server id, because grabbing its pixels needs
    // a real window on the display.
    ASSERT_TRUE(velmora_test::runUntil([&] { return window->shown() && window->id(); }));
    app().flush(true);
    settle();
  }

  FXColor banner() { return app().getStockColorValue(FXVelmoraApp::COLOR_BANNERGRADIENT2); }
  FXColor panel() { return app().getStockColorValue(FXVelmoraApp::COLOR_BANNERGRADIENT1); }

  FXKShellWindow* window = nullptr;
  FXKShellLayoutMenu* layout = nullptr;
};

TEST_F(ShellMenuLayoutWindow, PartsTakeTheirPlaces) {
  open(0);
  FX::FXWindow* top = window->getTopPart();
  ASSERT_NE(dynamic_cast<FXKTopMenuFrame*>(top), nullptr);
  EXPECT_GE(top->getHeight(), FXKTopMenuFrame::MINIMAL_HEIGHT);
  // Right-aligned at its own width.
  EXPECT_EQ(top->getX() + top->getWidth(), window->getWidth());
  FX::FXWindow* left = window->getLeftPart();
  FX::FXWindow* centre = window->getCentrePart();
  FX::FXWindow* bottom = window->getBottomPart();
  ASSERT_TRUE(left && centre && bottom);
  // At a width of 800 the left part gets 400 pixels, and the centre has to start exactly where it
  // ends.
  EXPECT_EQ(left->getWidth(), window->getWidth() / 2);
  EXPECT_EQ(centre->getX(), left->getX() + left->getWidth());
  EXPECT_EQ(bottom->getY() + bottom->getHeight(), window->getHeight());
  EXPECT_EQ(bottom->getWidth(), window->getWidth());
  // The status line is the whole bottom bar, and it shows the hint.
  EXPECT_EQ(window->getStatusBar(), bottom);
  auto* line = dynamic_cast<vfx::FXStatusline*>(static_cast<FX::FXComposite*>(bottom)->getLast());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getText(), FXString("To start, click a task"));

  const Pixels pixels = grab(window);
  ASSERT_EQ(pixels.width, 800);
  // The top part is aligned to the right at its own width, so this point near the left edge is
  // expected to show the window's own background.
  EXPECT_EQ(pixels.at(10, 10), banner());                       // the window's banner colour above
  // Taken relative to the top part's actual height, which is only known to be at least
  // MINIMAL_HEIGHT.
  EXPECT_EQ(pixels.at(5, top->getHeight() + 5), panel());        // the logo panel
  EXPECT_TRUE(vfx::fxsavewindowpng(window, shot("velmora-menu-layout-0.png")));
}

TEST_F(ShellMenuLayoutWindow, TurnOffVersionAndExitLooks) {
  struct Case {
    vfx::FXuint options;
    const char* file;
  };
  const Case cases[] = {
      {MENULAYOUT_TURNOFF | MENULAYOUT_VERSION, "velmora-menu-layout-5.png"},
      {MENULAYOUT_MAXIMIZED, "velmora-menu-layout-2.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    open(c.options);
    // The window must be maximized exactly when the option asks for it, so the first case also
    // checks that it is not.
    EXPECT_EQ(window->isMaximized(), (c.options & MENULAYOUT_MAXIMIZED) != 0);
    // The button is reached by position, as the first child of the bottom bar's first child, so a
    // change in the order of creation breaks this lookup.
    auto* button = dynamic_cast<vfx::FXButton*>(
        static_cast<FX::FXComposite*>(static_cast<FX::FXComposite*>(window->getBottomPart())->getFirst())->getFirst());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->shown());
    EXPECT_GT(button->getWidth(), 24);
    if (c.options & MENULAYOUT_VERSION) {
      auto* label = dynamic_cast<vfx::FXLabel*>(static_cast<FX::FXComposite*>(window->getTopPart())->getFirst());
      ASSERT_NE(label, nullptr);
      // The comparison is exact and includes the trailing blank.
      EXPECT_EQ(label->getText(), FXString("15.0.27493 "));
      EXPECT_GT(label->getWidth(), 0);
    }
    EXPECT_TRUE(vfx::fxsavewindowpng(window, shot(c.file)));
    // Each case opens a new window. The pointer is reset so that TearDown does not delete this one
    // a second time.
    delete window;
    window = nullptr;
  }
}

// One verb does both directions, and it answers true each time. The bar is hidden and not
// destroyed, so the pointer taken at the start is used throughout.
TEST_F(ShellMenuLayoutWindow, ToggleStatusbarHidesAndShowsTheWholeBottomBar) {
  open(MENULAYOUT_TURNOFF);
  FX::FXWindow* bottom = window->getBottomPart();
  ASSERT_TRUE(bottom->shown());
  EXPECT_TRUE(window->executeVerb("toggle_statusbar"));
  settle();
  EXPECT_FALSE(bottom->shown());
  EXPECT_TRUE(vfx::fxsavewindowpng(window, shot("velmora-menu-layout-no-statusbar.png")));
  EXPECT_TRUE(window->executeVerb("toggle_statusbar"));
  settle();
  EXPECT_TRUE(bottom->shown());
}

TEST_F(ShellMenuLayoutWindow, AClickOnExitClosesTheWindowThroughItsOwnClose) {
  open(MENULAYOUT_MAXIMIZED);
  // The click is sent as real input, so without test input on this display the test stops here and
  // does not wait for a close that cannot come.
  ASSERT_TRUE(vfx_test::hasTestInput(app()));
  FX::FXWindow* button =
      static_cast<FX::FXComposite*>(static_cast<FX::FXComposite*>(window->getBottomPart())->getFirst())->getFirst();
  vfx_test::clickWindow(button, settle);
  // The close is handled by the event loop, so the test polls for it with a much longer limit than
  // settle() uses. Closing only hides the window.
  EXPECT_TRUE(velmora_test::runUntil([&] { return !window->shown(); }, 2000000));
  // The window is still ours to delete (TearDown).
}

TEST_F(ShellMenuLayoutWindow, SwitchingBackToTheBaseLayoutRestoresTheWindow) {
  open(MENULAYOUT_MAXIMIZED, false);
  EXPECT_TRUE(window->isMaximized());
  // The layout's decorations replace the DECOR_ALL that the window was constructed with.
  EXPECT_EQ(window->getDecorations(), static_cast<vfx::FXuint>(vfx::DECOR_NONE));
  window->addLayout("base", new FXKShellLayoutBase(window, FXKShellLayoutBase::DEFAULT_DECORATIONS));
  window->setLayoutByName("base");
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->getDecorations(), static_cast<vfx::FXuint>(vfx::DECOR_ALL));
  EXPECT_NE(vfx::getStockBackColor(window).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERGRADIENT2));
  // The menu layout stays registered under the empty name while the other is in force, and
  // choosing it again must apply its maximized option anew.
  window->setLayoutByName("");
  EXPECT_TRUE(window->isMaximized());
}

}  // namespace
