// The progress dialog and the splash dialog: the clock, the bar, growing
// with the text, the close box, animations, and the splash picture.
#include <gtest/gtest.h>

#include "browser_views/widgets/FXKIconAnimation.h"
#include "fox_supp/dialogs/FXKSplashDialog.h"
#include "tests/fox_supp/dialogs/dialogs_test_support.h"

namespace {

using dialogs_test::app;
using dialogs_test::grab;
using dialogs_test::settle;
using dialogs_test::shot;

// A strip of `frames` square frames of `size` pixels, each a flat colour of
// its own.
FX::FXImage* makeStrip(FXint frames, FXint size) {
  // The image keeps its pixels in client memory, which setPixel needs. It owns them too, so they
  // are freed with it.
  auto* strip = new FX::FXImage(&app(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, frames * size, size);
  // The integer division x / size is the frame number. With size 24, columns 0 to 23 get red 0 and
  // columns 24 to 47 get red 30; the eighth frame reaches 210, still within a byte.
  for (FXint x = 0; x < frames * size; ++x)
    for (FXint y = 0; y < size; ++y) strip->setPixel(x, y, FXRGB(30 * (x / size), 200, 100));
  return strip;
}

class ProgressDialog : public testing::Test {
protected:
  // Builds the dialog but does not show it. A test that needs it on screen calls showIt first.
  void SetUp() override {
    dialog = new FXKProgressDialog(&app(), nullptr, vfx::FXWString(u"Processing..."), PROGRESS_DEFAULT, 0, 0, 250);
  }
  void TearDown() override {
    delete dialog;
    settle(20);
  }
  void showIt() {
    dialog->create();
    dialog->show(FX::PLACEMENT_SCREEN);
    settle();
  }
  FXKProgressDialog* dialog = nullptr;
};

TEST_F(ProgressDialog, ANewDialogTurnsTheClockBesideItsTextWithNoBar) {
  showIt();
  FXKIconAnimation* clock = dialog->getAnimationWidget();
  ASSERT_NE(dialog->getDefaultAnimation(), nullptr);
  EXPECT_EQ(clock->getIcon(), dialog->getDefaultAnimation());
  EXPECT_TRUE(clock->shown());
  EXPECT_EQ(clock->getFrameCount(), 12);
  EXPECT_EQ(clock->getFrameWidth(), 32);
  EXPECT_EQ(clock->getDelay(), 200);
  EXPECT_FALSE(dialog->getProgressBar()->shown());
  EXPECT_EQ(dialog->getWidth(), 250);
  EXPECT_STREQ(dialog->getTextLabel()->getText().text(), "Processing...");

  // Two pictures a frame apart differ only where the clock is.
  const FXint frame = clock->getFrame();
  const dialogs_test::Pixels before = grab(dialog);
  vfx::fxsavewindowpng(dialog, shot("progress-clock-1.png"));
  // Waits for the frame to change instead of sleeping for a fixed time, so a slow machine does not
  // fail the test.
  ASSERT_TRUE(dialogs_test::runFor([&] { return clock->getFrame() != frame; }));
  // Long enough for the new frame to be painted, yet well below the delay of 200 ms, so the
  // following frame is not due yet.
  settle(30);
  const dialogs_test::Pixels after = grab(dialog);
  vfx::fxsavewindowpng(dialog, shot("progress-clock-2.png"));
  // The loops below take their bounds from the first picture and read the second at the same
  // points, so the sizes have to agree.
  ASSERT_EQ(before.width, after.width);
  ASSERT_EQ(before.height, after.height);
  FXint cx = 0, cy = 0;
  clock->translateCoordinatesTo(cx, cy, dialog, 0, 0);
  int changed = 0, outside = 0;
  for (FXint y = 0; y < before.height; ++y)
    for (FXint x = 0; x < before.width; ++x) {
      if (before.at(x, y) == after.at(x, y)) continue;
      ++changed;
      // The far edges are exclusive: a clock 32 wide at x 10 covers columns 10 to 41.
      const bool inClock = x >= cx && x < cx + clock->getWidth() && y >= cy && y < cy + clock->getHeight();
      if (!inClock) ++outside;
    }
  EXPECT_GT(changed, 0);
  // A changed pixel elsewhere would mean that a step of the clock disturbs more of the dialog than
  // the clock itself.
  EXPECT_EQ(outside, 0);
}

TEST_F(ProgressDialog, SetProgressShowsTheBarAndTextGrowsButNeverShrinksIt) {
  showIt();
  dialog->setProgress(40);
  settle();
  EXPECT_TRUE(dialog->getProgressBar()->shown());
  EXPECT_EQ(dialog->getProgressBar()->getProgress(), 40u);
  vfx::fxsavewindowpng(dialog, shot("progress-bar-40.png"));
  dialog->hideProgress();
  EXPECT_FALSE(dialog->getProgressBar()->shown());

  // Measured with the bar hidden again, so that any growth comes from the four lines of text
  // alone.
  const FXint height = dialog->getHeight();
  dialog->setText(vfx::FXWString(u"Reading the medium\nfile one\nfile two\nfile three"));
  settle();
  const FXint grown = dialog->getHeight();
  EXPECT_GT(grown, height);
  dialog->setText(vfx::FXWString(u"Done"));
  settle();
  // Equal, not merely close: the one-line text must leave the height exactly where the longer one
  // put it.
  EXPECT_EQ(dialog->getHeight(), grown);
}

TEST_F(ProgressDialog, TheCloseBoxIsIgnoredOnlyWhenTheDialogHasOne) {
  // The fixture's dialog is built without DECOR_CLOSE, so this case needs a dialog of its own.
  auto* closable = new FXKProgressDialog(&app(), nullptr, vfx::FXWString(u"Busy"),
                                         PROGRESS_DEFAULT | FX::DECOR_CLOSE, 0, 0, 250);
  closable->create();
  closable->show(FX::PLACEMENT_SCREEN);
  // The answer 1 marks the message as handled, which keeps it from going on to anything that would
  // hide the dialog.
  EXPECT_EQ(closable->handle(&app(), FXSEL(vfx::SEL_CLOSE, 0), nullptr), 1);
  EXPECT_TRUE(closable->shown());
  delete closable;

  // Without a close box the close goes to the library's dialog.
  showIt();
  EXPECT_TRUE(dialog->shown());
  dialog->handle(&app(), FXSEL(vfx::SEL_CLOSE, 0), nullptr);
  EXPECT_FALSE(dialog->shown());
}

TEST_F(ProgressDialog, AnEightFrameStripAtDelay100RunsTenFramesASecond) {
  showIt();
  FXKIconAnimation* widget = dialog->getAnimationWidget();
  FX::FXImage* strip = makeStrip(8, 24);
  strip->create();
  // From here the dialog holds the strip, and the test does not delete it itself.
  dialog->setAnimation(strip, 8, 100);
  EXPECT_EQ(widget->getIcon(), strip);
  EXPECT_EQ(widget->getFrameCount(), 8);
  EXPECT_EQ(widget->getDelay(), 100);
  EXPECT_TRUE(widget->isRunning());

  // Counted over a second of the loop: about ten steps.
  int steps = 0;
  FXint last = widget->getFrame();
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
  // Each turn handles the waiting events and then looks at the frame. The short sleep keeps the
  // loop from spinning, and at 2 ms against a delay of 100 ms hardly a step can slip by uncounted.
  while (std::chrono::steady_clock::now() < end) {
    app().runWhileEvents();
    if (widget->getFrame() != last) {
      ++steps;
      last = widget->getFrame();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // At 100 ms a step, 1000 ms give ten. The range allows for timeouts that fire late and for a
  // step that falls on the edge of the second.
  EXPECT_GE(steps, 7);
  EXPECT_LE(steps, 11);

  // The same strip again changes nothing; no strip brings the clock back
  // (the owned strip it replaces is deleted).
  dialog->setAnimation(strip, 3, 500);
  EXPECT_EQ(widget->getFrameCount(), 8);
  EXPECT_EQ(widget->getDelay(), 100);
  // The strip must not be touched after this call.
  dialog->setAnimation(nullptr, 0, 0);
  EXPECT_EQ(widget->getIcon(), dialog->getDefaultAnimation());
  EXPECT_EQ(widget->getDelay(), 200);
}

TEST(SplashDialog, IsItsPicturesSizeWithTheContentAtTheBottomAndNoAnimation) {
  // Starts as a single pixel, to get an image with the right options, and is then resized to the
  // splash size.
  FX::FXImage* picture = makeStrip(1, 1);
  picture->resize(320, 200);
  // Red rises by one every two rows, from 20 at the top to 119 at the bottom, so a pixel tells
  // which row of the picture it came from.
  for (FXint x = 0; x < 320; ++x)
    for (FXint y = 0; y < 200; ++y) picture->setPixel(x, y, FXRGB(20 + y / 2, 60, 160));
  auto* splash = new FXKSplashDialog(&app(), nullptr, vfx::FXWString(u"Processing..."), picture, SPLASH_OWNPICTURE);
  splash->create();
  splash->show(FX::PLACEMENT_SCREEN);
  splash->setProgress(40);
  settle();
  EXPECT_EQ(splash->getWidth(), 320);
  EXPECT_EQ(splash->getHeight(), 200);
  EXPECT_FALSE(splash->getAnimationWidget()->shown());
  EXPECT_EQ(splash->getDefaultAnimation(), nullptr);
  FX::FXWindow* content = splash->getContent();
  // The content's lower edge meets the lower edge of the 200-pixel picture.
  EXPECT_EQ(content->getY() + content->getHeight(), 200);
  EXPECT_EQ(content->getWidth(), 320);
  vfx::fxsavewindowpng(splash, shot("splash-dialog.png"));
  const dialogs_test::Pixels pixels = grab(splash);
  // Row 5 has red 20 + 5 / 2 = 22, so the picture is painted from the top left corner without an
  // offset or scaling.
  EXPECT_EQ(pixels.at(5, 5), FXRGB(22, 60, 160));

  // Destroyed, the owned picture is gone; made again, the dialog has its
  // content's own size and paints no picture.
  splash->destroy();
  EXPECT_EQ(splash->getPicture(), nullptr);
  splash->create();
  splash->show(FX::PLACEMENT_SCREEN);
  settle();
  // With the picture gone, 200 no longer sets the height.
  EXPECT_EQ(splash->getDefaultHeight(), content->getDefaultHeight());
  delete splash;
}

TEST(SplashDialog, AnOwnedPictureStillHeldGoesWithTheDialog) {
  // Deleted without destroy: the destructor deletes the picture (the
  // sanitizer pass sees a leak otherwise).
  FX::FXImage* picture = makeStrip(1, 10);
  auto* splash = new FXKSplashDialog(&app(), nullptr, vfx::FXWString(u"x"), picture, SPLASH_OWNPICTURE);
  EXPECT_EQ(splash->getPicture(), picture);
  delete splash;
}

}  // namespace
