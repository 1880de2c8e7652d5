// Stock colours kept per window, so that what a layout saves and puts back
// keeps its kind.
#include <gtest/gtest.h>

#include "platform/fox/FXWindowColors.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx::FXStockColor;

class WindowColors : public testing::Test {
protected:
  void SetUp() override {
    window = new FX::FXMainWindow(&vfx_test::app(), "Colours", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 100, 50);
    label = new FX::FXLabel(window, "Text");
    // An application colour of its own, past the library's.
    stock = static_cast<FXuint>(vfx_test::app().registerStockColor("test-banner", true));
    vfx_test::app().setStockColor(stock, FXStockColor(FXRGB(10, 20, 30)));
  }
  void TearDown() override { delete window; }

  FX::FXMainWindow* window = nullptr;
  FX::FXLabel* label = nullptr;
  FXuint stock = 0;
};

TEST_F(WindowColors, AStockBackColourIsAnsweredWithItsKind) {
  const FXStockColor banner = vfx_test::app().getStockColor(stock);
  vfx::setStockBackColor(window, banner);
  EXPECT_EQ(window->getBackColor(), FXRGB(10, 20, 30));
  const FXStockColor kept = vfx::getStockBackColor(window);
  EXPECT_TRUE(kept.isStock());
  EXPECT_EQ(kept.stockIndex(), stock);

  // The application's colour moves on; the window keeps what it shows and
  // the record its kind, so putting it back takes the new value.
  vfx_test::app().setStockColor(stock, FXStockColor(FXRGB(40, 50, 60)));
  EXPECT_EQ(window->getBackColor(), FXRGB(10, 20, 30));
  EXPECT_TRUE(vfx::getStockBackColor(window).isStock());
  vfx::setStockBackColor(window, vfx::getStockBackColor(window));
  EXPECT_EQ(window->getBackColor(), FXRGB(40, 50, 60));
}

TEST_F(WindowColors, AnExplicitColourAndOneSetThroughFoxAreFixed) {
  struct Case {
    const char* name;
    bool throughFox;
  };
  for (const Case& c : {Case{"explicit", false}, Case{"through FOX", true}}) {
    vfx::setStockBackColor(window, vfx_test::app().getStockColor(stock));
    if (c.throughFox)
      window->setBackColor(0xFFFFFFFF);
    else
      vfx::setStockBackColor(window, FXStockColor(0xFFFFFFFF));
    const FXStockColor kept = vfx::getStockBackColor(window);
    EXPECT_EQ(kept.kind(), FXStockColor::FIXED) << c.name;
    EXPECT_EQ(kept.value(), 0xFFFFFFFFu) << c.name;
  }
  // An unset colour changes nothing and forgets the record.
  vfx::setStockBackColor(window, vfx_test::app().getStockColor(stock));
  vfx::setStockBackColor(window, FXStockColor());
  EXPECT_EQ(window->getBackColor(), FXRGB(10, 20, 30));
  EXPECT_EQ(vfx::getStockBackColor(window).kind(), FXStockColor::FIXED);
  EXPECT_FALSE(vfx::getStockBackColor(nullptr).isSet());
}

TEST_F(WindowColors, TextColoursAreKeptForWindowsThatHaveOne) {
  EXPECT_TRUE(vfx::setStockTextColor(label, vfx_test::app().getStockColor(stock)));
  EXPECT_EQ(label->getTextColor(), FXRGB(10, 20, 30));
  EXPECT_EQ(vfx::getStockTextColor(label).stockIndex(), stock);
  // The back colour of the same window is a record of its own.
  EXPECT_EQ(vfx::getStockBackColor(label).kind(), FXStockColor::FIXED);

  auto* pane = new FX::FXMenuPane(window);
  auto* command = new FX::FXMenuCommand(pane, "Run");
  auto* status = new FX::FXStatusLine(window);
  for (FX::FXWindow* w : {static_cast<FX::FXWindow*>(command), static_cast<FX::FXWindow*>(status)}) {
    EXPECT_TRUE(vfx::setStockTextColor(w, vfx_test::app().getStockColor(stock)));
    EXPECT_TRUE(vfx::getStockTextColor(w).isStock());
  }
  delete pane;

  auto* frame = new FX::FXHorizontalFrame(window);
  EXPECT_FALSE(vfx::setStockTextColor(frame, FXStockColor(FXRGB(1, 2, 3))));
  EXPECT_FALSE(vfx::getStockTextColor(frame).isSet());
}

}  // namespace
