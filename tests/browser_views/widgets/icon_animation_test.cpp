/*
 * Checks how an icon animation cuts a strip into frames, steps through them on a timer, and stops,
 * pauses and is deleted. The fixture shows one animation at 40,40 in a real window; the tests hand
 * it strips and then read its state or run the event loop until a frame comes up. Running and
 * having a timer are checked apart, because an animation with one frame or a hidden parent runs
 * without a timer. A strip stays the test's own unless the animation was made with
 * ICONANIMATION_OWNIMAGES.
 */
#include <gtest/gtest.h>

#include <string>

#include "browser_views/widgets/FXKIconAnimation.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using velmora_test::app;

const FXColor FRAME_COLORS[] = {FXRGB(0xd0, 0x20, 0x20), FXRGB(0x20, 0xb0, 0x20), FXRGB(0x20, 0x40, 0xd0)};

// A strip of `frames` square frames of `side` pixels, each in one colour.
FX::FXImage* makeStrip(FXint frames, FXint side) {
  // With IMAGE_OWNED and no pixels given, FOX allocates the buffer that setPixel() writes to, and
  // IMAGE_KEEP holds on to it once the image has been created. The caller owns the strip.
  auto* strip = new FX::FXImage(&app(), nullptr, vfx::IMAGE_KEEP | vfx::IMAGE_OWNED, frames * side, side);
  for (FXint f = 0; f < frames; ++f)
    for (FXint y = 0; y < side; ++y)
      for (FXint x = 0; x < side; ++x) strip->setPixel(f * side + x, y, FRAME_COLORS[f % 3]);
  return strip;
}

// An image that tells when it is deleted.
class WatchedImage : public FX::FXImage {
public:
  // The flag is held by reference and written in the destructor, so it has to outlive the image.
  WatchedImage(bool& deleted) : FX::FXImage(&velmora_test::app(), nullptr, vfx::IMAGE_OWNED, 64, 32), deleted_(deleted) {}
  ~WatchedImage() override { deleted_ = true; }

private:
  bool& deleted_;
};

class IconAnimation : public testing::Test {
protected:
  void SetUp() override {
    window = vfx_test::makeMenuSizedWindow(app(), FXRGB(0xf0, 0xf0, 0xf0));
    animation = new FXKIconAnimation(window, vfx::LAYOUT_FIX_X | vfx::LAYOUT_FIX_Y, 40, 40);
    // FOX makes a plain window hidden.
    animation->show();
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settle(app());
  }
  void TearDown() override {
    // The animation still points at the strip, so the window that holds it goes first. A test that
    // made no strip leaves a null pointer, which delete accepts.
    delete window;
    delete strip;
    vfx_test::settle(app());
  }

  FX::FXMainWindow* window = nullptr;
  FXKIconAnimation* animation = nullptr;
  FX::FXImage* strip = nullptr;
};

TEST_F(IconAnimation, SquareFramesOfAStrip) {
  strip = makeStrip(3, 32);
  // A count of 0 asks for square frames: the strip is 3 * 32 = 96 wide and 32 high, which gives 96
  // / 32 = 3.
  animation->setIcon(strip, 0);
  EXPECT_EQ(animation->getFrameCount(), 3);
  EXPECT_EQ(animation->getFrameWidth(), 32);
  EXPECT_EQ(animation->getFrameHeight(), 32);
  EXPECT_EQ(animation->getDefaultWidth(), 32);
  EXPECT_EQ(animation->getDefaultHeight(), 32);
  EXPECT_TRUE(animation->isRunning());
  EXPECT_TRUE(animation->hasTimer());
  EXPECT_EQ(animation->getDelay(), 200);
  // A given count divides the strip across.
  FX::FXImage* wide = makeStrip(4, 16);
  // The strip is 4 * 16 = 64 pixels wide, so two frames are 32 wide each and keep the height of
  // 16.
  animation->setIcon(wide, 2);
  EXPECT_EQ(animation->getFrameCount(), 2);
  EXPECT_EQ(animation->getFrameWidth(), 32);
  EXPECT_EQ(animation->getFrameHeight(), 16);
  // The strip is taken off the animation before it is deleted, since the animation would keep
  // pointing at it.
  animation->setIcon(nullptr, 0);
  delete wide;
}

TEST_F(IconAnimation, TheTimerStepsThroughTheFramesAndWraps) {
  strip = makeStrip(3, 32);
  animation->setDelay(10);
  animation->setIcon(strip, 0);
  window->layout();
  // The animation starts at frame 0, so the first tick gives 1, and after 2 it goes back to 0.
  for (FXint expected : {1, 2, 0, 1}) {
    ASSERT_TRUE(velmora_test::runUntil([&] { return animation->getFrame() == expected; })) << expected;
    vfx_test::settle(app(), 2);
  }
  // The frame shown is the one drawn.
  animation->stop();
  // With the timer stopped the frame number can no longer move between the drawing and the check.
  animation->update();
  vfx_test::settle(app());
  vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/icon-animation.png");
  const vfx_test::WindowPicture picture = vfx_test::grabPicture(window);
  ASSERT_TRUE(picture.grabbed);
  // The middle of the frame: the animation lies at 40,40 and a frame is 32 wide and high.
  EXPECT_EQ(picture.at(40 + 16, 40 + 16), FRAME_COLORS[animation->getFrame()] & 0xffffff);
}

TEST_F(IconAnimation, OneFrameArmsNoTimerButANewDelayArmsOneTick) {
  strip = makeStrip(1, 32);
  animation->setIcon(strip, 0);
  EXPECT_EQ(animation->getFrameCount(), 1);
  EXPECT_TRUE(animation->isRunning());
  EXPECT_FALSE(animation->hasTimer());
  // setDelay() arms the timer without regard to the number of frames. The tick that follows finds
  // nothing to step to and does not arm another, so the timer is gone and the frame is still 0.
  animation->setDelay(20);
  EXPECT_TRUE(animation->hasTimer());
  ASSERT_TRUE(velmora_test::runUntil([&] { return !animation->hasTimer(); }));
  EXPECT_EQ(animation->getFrame(), 0);
}

TEST_F(IconAnimation, ADelayOfZeroIsTheDefault) {
  for (FXint delay : {0, -5}) {
    // The delay is first moved away from 200, so the value read afterwards must come from the
    // second call.
    animation->setDelay(50);
    animation->setDelay(delay);
    EXPECT_EQ(animation->getDelay(), 200) << delay;
  }
  // A huge delay is only a long one.
  strip = makeStrip(3, 8);
  animation->setIcon(strip, 0);
  // The largest FXint, about 24.8 days in milliseconds. The timer must be armed and not fire at
  // once, as it would if the due time wrapped round.
  animation->setDelay(0x7fffffff);
  EXPECT_TRUE(animation->hasTimer());
  vfx_test::settle(app(), 5);
  EXPECT_EQ(animation->getFrame(), 0);
}

TEST_F(IconAnimation, HidingStopsAndShowingDoesNotRestart) {
  strip = makeStrip(3, 16);
  animation->setIcon(strip, 0);
  animation->hide();
  EXPECT_FALSE(animation->isRunning());
  EXPECT_FALSE(animation->hasTimer());
  animation->show();
  // Hiding ends the run for good; only start() brings the timer back.
  EXPECT_FALSE(animation->isRunning());
  EXPECT_FALSE(animation->hasTimer());
  // Again and again changes nothing.
  animation->hide();
  animation->hide();
  animation->show();
  animation->show();
  EXPECT_FALSE(animation->hasTimer());
  animation->start();
  EXPECT_TRUE(animation->hasTimer());
}

TEST_F(IconAnimation, AParentHiddenAndShownAgainPausesAndResumes) {
  strip = makeStrip(3, 16);
  animation->setIcon(strip, 0);
  // The message is sent by hand. Its pointer is a flag, null for hidden and anything else for
  // shown, so the 1 below is never used as an address. The animation counts as running all the
  // while and just loses its timer.
  animation->handle(window, FXSEL(vfx::SEL_PARENTSHOWN, 0), nullptr);
  EXPECT_TRUE(animation->isRunning());
  EXPECT_FALSE(animation->hasTimer());
  animation->handle(window, FXSEL(vfx::SEL_PARENTSHOWN, 0), reinterpret_cast<void*>(1));
  EXPECT_TRUE(animation->hasTimer());
  // A stopped animation stays stopped.
  animation->stop();
  animation->handle(window, FXSEL(vfx::SEL_PARENTSHOWN, 0), reinterpret_cast<void*>(1));
  EXPECT_FALSE(animation->hasTimer());
}

TEST_F(IconAnimation, DegenerateStripsAreOneFrameThatDrawsNothing) {
  // Three pixels shared among five frames leave a width of 3 / 5 = 0, and a strip of 10 by 32
  // holds 10 / 32 = 0 square frames. A count of -2 on that size ends the same way. Each case falls
  // back to one frame of width 0, which needs no timer.
  struct Case {
    const char* name;
    FXint width, height, frames;
  } cases[] = {{"MoreFramesThanPixels", 3, 8, 5}, {"NarrowerThanHigh", 10, 32, 0}, {"NegativeCount", 10, 32, -2}};
  for (const Case& c : cases) {
    auto* image = new FX::FXImage(&app(), nullptr, vfx::IMAGE_OWNED, c.width, c.height);
    animation->setIcon(image, c.frames);
    EXPECT_EQ(animation->getFrameCount(), 1) << c.name;
    EXPECT_EQ(animation->getFrameWidth(), 0) << c.name;
    EXPECT_FALSE(animation->hasTimer()) << c.name;
    animation->update();
    vfx_test::settle(app(), 5);
    animation->setIcon(nullptr, 0);
    delete image;
  }
  EXPECT_FALSE(animation->isRunning());
  EXPECT_EQ(animation->getDefaultWidth(), 0);
}

TEST_F(IconAnimation, TheSameStripAgainChangesNothing) {
  strip = makeStrip(3, 16);
  animation->setDelay(5);
  animation->setIcon(strip, 0);
  ASSERT_TRUE(velmora_test::runUntil([&] { return animation->getFrame() == 1; }));
  // No events are handled between this call and the check, so a frame of 0 could only come from a
  // restart.
  animation->setIcon(strip, 0);
  EXPECT_EQ(animation->getFrame(), 1);
}

TEST_F(IconAnimation, OwnedStripsAreDeletedWhenReplaced) {
  auto* owner = new FXKIconAnimation(window, ICONANIMATION_OWNIMAGES);
  bool firstDeleted = false, secondDeleted = false;
  // The images are handed over here: the second call deletes the first image, and the owner's end
  // deletes the second.
  owner->setIcon(new WatchedImage(firstDeleted), 0);
  owner->setIcon(new WatchedImage(secondDeleted), 0);
  EXPECT_TRUE(firstDeleted);
  EXPECT_FALSE(secondDeleted);
  delete owner;
  EXPECT_TRUE(secondDeleted);
}

TEST_F(IconAnimation, DeletedWithATimerPending) {
  auto* doomed = new FXKIconAnimation(window);
  strip = makeStrip(3, 16);
  // One millisecond makes the timer due well within the 20 given to settle() at the end, so a
  // timer left behind would fire there.
  doomed->setDelay(1);
  doomed->setIcon(strip, 0);
  ASSERT_TRUE(doomed->hasTimer());
  delete doomed;
  // The timer went with it: nothing fires at the deleted window.
  vfx_test::settle(app(), 20);
}

}  // namespace
