// Pictures: loading from the boot medium, the layout's image cache, the
// picture elements, animation frames and the three looks of an icon.
#include <gtest/gtest.h>

#include "tests/text_format/kit/layout_records.h"
#include "tests/text_format/kit/medium_pictures.h"
#include "tests/text_format/kit/recording_dc.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/objects/PictureObjects.h"

namespace {

using text_test::LayoutInspection;
using text_test::RecordingDC;

// The pictures are written to the medium before a test loads any of them. Their sizes matter:
// strip.png holds four frames of 16 by 16, and states.png three square states one below the other.
class Pictures : public testing::Test {
protected:
  Pictures() : layout(text_test::ownerWindow(), 0), dc(&text_test::headless()) {
    medium.write("pic.png", text_test::pngBytes(8, 6, 0xFF0000FF));
    medium.write("strip.png", text_test::pngBytes(64, 16, 0xFF00FF00));
    medium.write("states.png", text_test::pngBytes(16, 48, 0xFFFF0000));
    // Sixty bytes reach past the signature and the header of a PNG, which take 33, so the file
    // starts like a good picture and breaks off later.
    medium.write("damaged.png", text_test::pngBytes(8, 6, 0xFF0000FF).substr(0, 60));
    medium.write("text.png", "not a picture at all");
  }

  // Gives null when there is no object or when the first one has another type, so callers check
  // the result before they use it.
  template <class Object>
  Object* only() {
    EXPECT_EQ(layout.getObjects().size(), 1u);
    return layout.getObjects().empty() ? nullptr : dynamic_cast<Object*>(layout.getObjects().begin()->second);
  }

  // Declared before the layout, so the files are there first and go only after the layout has been
  // destroyed.
  text_test::MediumFolder medium;
  FXKTextLayout layout;
  RecordingDC dc;
};

TEST_F(Pictures, ModulesShareOneCachedPicture) {
  // The part before the slash is not in the cache key. Both a/pic.png and b/pic.png are stored as
  // pic.png, and the second call finds the picture of the first.
  FX::FXIcon* a = layout.getIcon(u"a/pic.png", false);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(layout.getIcon(u"b/pic.png", false), a);
  EXPECT_EQ(a->getWidth(), 8);
  FX::FXIcon* icon = layout.getIcon(u"pic.png", true);
  EXPECT_NE(icon, a) << "an icon is cached apart from the image of the same name";
  // Three requests leave two entries, as the key of an icon has an i added to the name.
  EXPECT_EQ(layout.getImageCache().size(), 2u);
  EXPECT_EQ(layout.getImageCache().count(u"pic.png"), 1u);
  EXPECT_EQ(layout.getImageCache().count(u"pic.pngi"), 1u);
  EXPECT_EQ(vfx::fxpictureoptions(a), FXuint(vfx::PICTURE_SEETHROUGH | vfx::PICTURE_OVERBACK));
  EXPECT_EQ(vfx::fxpictureoptions(icon), FXuint(vfx::PICTURE_SEETHROUGH | vfx::PICTURE_OVERBACK | vfx::PICTURE_STATES));
  EXPECT_EQ(a->getOptions() & (vfx::IMAGE_OPAQUE | vfx::IMAGE_ALPHACOLOR), 0u) << "FOX draws with the picture's alpha";
}

TEST_F(Pictures, WhatCannotBeLoadedInsertsNothing) {
  // One byte over the limit is enough to be refused, and a sparse file keeps the large size cheap
  // on disk.
  medium.writeSparse("huge.png", FXKTextLayout::kMaxPictureFileBytes + 1);
  for (const char16_t* markup : {u"<img src=damaged.png>", u"<img src=text.png>", u"<img src=missing.png>",
                                 u"<img src=..\\pic.png>", u"<img src=folder/>", u"<img>", u"<icon src=huge.png>",
                                 u"<img src=C:\\..\\pic.png>"}) {
    layout.setText(markup);
    EXPECT_TRUE(layout.getObjects().empty()) << vfx::WideToChar(markup);
    // A failed picture must leave no trace: no object, no mark or boundary in the text, and no
    // cache entry that a later load could find.
    EXPECT_EQ(LayoutInspection(layout).text(), "") << vfx::WideToChar(markup);
    EXPECT_TRUE(layout.getImageCache().empty()) << vfx::WideToChar(markup);
  }
  EXPECT_FALSE(layout.setText(u"<img src=huge.png>"));
  // The size refusal is reported as a limit, which lets a caller tell that the document is
  // incomplete.
  EXPECT_EQ(layout.limitsHit(), FXuint(TEXT_LIMIT_PICTURES));
}

TEST_F(Pictures, ImageElementInsertsAnEnclosedMark) {
  // The source may be given as src or as file, and both tags lead to the same cached picture.
  layout.setText(u"a<img src=pic.png>b\n<img file=pic.png state=disabled>");
  LayoutInspection doc(layout);
  EXPECT_EQ(doc.text(), "a|@|b\n@|") << "no boundary before a mark that follows a line feed";
  ASSERT_EQ(layout.getObjects().size(), 2u);
  // Objects are keyed by the offset of their mark. In the text above, a and a boundary come before
  // the first mark, at 2. The second follows the boundary at 3, b at 4 and the line feed at 5,
  // which makes 6.
  auto* first = dynamic_cast<Image*>(layout.getObjects().at(2));
  auto* second = dynamic_cast<Image*>(layout.getObjects().at(6));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->picture, second->picture);
  EXPECT_EQ(first->ownerBox, &layout.getRootBox());
  EXPECT_FALSE(first->isDisabled());
  // The disabled state belongs to the object, not to the shared picture, so the first image stays
  // enabled.
  EXPECT_TRUE(second->isDisabled());
  EXPECT_EQ(first->getWidth(), 8);
  EXPECT_EQ(first->getHeight(), 6);
  EXPECT_TRUE(first->isTransparent());
}

TEST_F(Pictures, PictureLoadedBeforeCreateIsCreatedByIt) {
  layout.setText(u"<img src=pic.png>");
  FX::FXIcon* picture = layout.getImageCache().begin()->second;
  EXPECT_EQ(picture->id(), 0u);
  EXPECT_FALSE(layout.isCreated());
  // Creating needs a display; the headless program checks only that the
  // layout asks nothing of an object before its own create.
  auto* image = only<Image>();
  // The layout has not been created, so this call must not mark the picture as created.
  image->createResources();
  EXPECT_EQ(image->state & GraphicObject::PICTURE_CREATED, 0u);
}

TEST_F(Pictures, IconHeightIsOneState) {
  FX::FXIcon* states = layout.getIcon(u"states.png", true);
  ASSERT_NE(states, nullptr);
  EXPECT_EQ(vfx::fxiconheight(states), 16) << "a strip of three square states";
  FX::FXIcon* whole = layout.getIcon(u"states.png", false);
  EXPECT_EQ(vfx::fxiconheight(whole), 48) << "an image is no strip";
  // A height set by hand takes the place of the square rule: 24 instead of 16.
  static_cast<vfx::FXPNGIcon*>(states)->setStateHeight(24);
  EXPECT_EQ(vfx::fxiconheight(states), 24);
  // An icon of another class counts with its full height, although 4 by 12 would also divide into
  // three squares.
  FX::FXIcon foreign(&text_test::headless(), nullptr, 0, 0, 4, 12);
  EXPECT_EQ(vfx::fxiconheight(&foreign), 12);
}

TEST_F(Pictures, IconLooks) {
  layout.setText(u"<icon src=pic.png overlay=states.png>");
  auto* icon = only<Icon>();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->overlay, nullptr);
  struct Case {
    // The highlight in these flags wins over disabled, which is why the third case is still drawn
    // shaded.
    FXuint boxFlags;
    bool disabled;
    // Flags of the box that owns the icon. A disabled owner sinks the icon even when the icon
    // itself and the paint flags say nothing of it.
    FXuint ownerFlags;
    const char* look;
  } cases[] = {
      {0, false, 0, "drawIcon"},
      {BOX_HIGHLIGHTED, false, 0, "drawIconShaded"},
      {BOX_HIGHLIGHTED | BOX_DISABLED, true, 0, "drawIconShaded"},
      {BOX_DISABLED, false, 0, "drawIconSunken"},
      {0, true, 0, "drawIconSunken"},
      {0, false, BOX_DISABLED, "drawIconSunken"},
  };
  for (const Case& k : cases) {
    icon->enable(!k.disabled);
    layout.getRootBox().flags = k.ownerFlags;
    RecordingDC local(&text_test::headless());
    icon->paint(local, TextRect{3, 4, 0, 0}, true, k.boxFlags);
    auto drawn = local.only(k.look);
    // Both pictures must get the same look, so each case has exactly two calls of that kind, the
    // icon first.
    ASSERT_EQ(drawn.size(), 2u) << k.look;
    EXPECT_EQ(drawn[0].object, icon->icon);
    EXPECT_EQ(drawn[1].object, icon->overlay) << "the overlay is drawn over the icon";
    EXPECT_EQ(drawn[1].x, 3);
    EXPECT_EQ(drawn[1].y, 4);
    EXPECT_TRUE(local.only("fillRectangle").empty()) << "see-through: nothing under the icon";
  }
  // The last case left the owner disabled, which would give the sunken look here as well.
  icon->enable(true);
  layout.getRootBox().flags = 0;
  RecordingDC opaque(&text_test::headless());
  opaque.setBackground(0xFF445566);
  // The third argument is false now, so the icon has to fill its ground with the background colour
  // before it draws.
  icon->paint(opaque, TextRect{3, 4, 0, 0}, false, 0);
  ASSERT_EQ(opaque.only("fillRectangle").size(), 1u) << "composed over the background once, under the icon";
  EXPECT_EQ(opaque.only("fillRectangle")[0].fg, 0xFF445566u);
  EXPECT_EQ(opaque.calls.back().op, "drawIcon");
}

TEST_F(Pictures, AnimationFramesCycle) {
  layout.setText(u"<animation src=strip.png width=16 height=16 speed=100>");
  auto* animation = only<Animation>();
  ASSERT_NE(animation, nullptr);
  // 64 / 16 gives 4 columns and 16 / 16 gives 1 row, so there are 4 frames.
  EXPECT_EQ(animation->columns, 4);
  EXPECT_EQ(animation->rows, 1);
  EXPECT_EQ(animation->frameCount, 4);
  ASSERT_NE(animation->timerClient, nullptr);
  std::vector<int> frames{animation->currentFrame};
  for (int i = 0; i < 4; ++i) {
    // The timeout is handed over directly, so the test needs no event loop and does not wait. Each
    // one moves on by a frame, and the fourth goes from 3 back to 0.
    animation->timerClient->handle(nullptr, FXSEL(vfx::SEL_TIMEOUT, 0), nullptr);
    frames.push_back(animation->currentFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0}));
  animation->currentFrame = 2;
  animation->paint(dc, TextRect{10, 20, 16, 16}, true, 0);
  auto areas = dc.only("drawArea");
  ASSERT_EQ(areas.size(), 1u);
  // Frame 2 lies in column 2 of the only row, so its source starts at 2 * 16 = 32.
  EXPECT_EQ(areas[0].sx, 32);
  EXPECT_EQ(areas[0].sy, 0);
  EXPECT_EQ(areas[0].x, 10);
  EXPECT_EQ(areas[0].w, 16);
  EXPECT_EQ(animation->getWidth(), 16);
}

TEST_F(Pictures, AnimationWithoutAWholeFrameStaysStill) {
  layout.setText(u"<animation src=strip.png width=128 height=16 speed=100>");
  auto* animation = only<Animation>();
  ASSERT_NE(animation, nullptr);
  // A frame 128 wide does not fit into a strip of 64, so 64 / 128 gives no column and no frame.
  EXPECT_EQ(animation->frameCount, 0);
  EXPECT_EQ(animation->timerClient->timer, nullptr) << "no timer is armed";
  // Even a timeout that arrives anyway must leave the index at 0, since there is no frame to move
  // to.
  animation->timerClient->handle(nullptr, FXSEL(vfx::SEL_TIMEOUT, 0), nullptr);
  EXPECT_EQ(animation->currentFrame, 0);
  animation->paint(dc, TextRect{0, 0, 128, 16}, true, 0);
  EXPECT_TRUE(dc.calls.empty());
}

TEST_F(Pictures, AnimationNeedsSpeedAndAttributes) {
  // Each markup lacks one thing an animation needs: a speed above 0, the frame size and speed, or
  // the source.
  for (const char16_t* markup : {u"<animation src=strip.png width=16 height=16 speed=0>", u"<animation src=strip.png>",
                                 u"<animation speed=10>"}) {
    layout.setText(markup);
    EXPECT_TRUE(layout.getObjects().empty()) << vfx::WideToChar(markup);
  }
}

TEST_F(Pictures, AnimationsPastTheLimitAreNotMade) {
  vfx::FXWString markup;
  for (int i = 0; i < FXKTextLayout::kMaxAnimations + 2; ++i)
    markup.append(u"<animation src=strip.png width=16 height=16 speed=1000>");
  EXPECT_FALSE(layout.setText(markup));
  EXPECT_EQ(layout.limitsHit(), FXuint(TEXT_LIMIT_ANIMATIONS));
  // The two animations past the limit are left out, and those before them stay.
  EXPECT_EQ(layout.getObjects().size(), std::size_t(FXKTextLayout::kMaxAnimations));
}

TEST_F(Pictures, ResetContentDropsTextRunsAndObjectsButKeepsBoxes) {
  layout.setText(u"a<img src=pic.png>");
  // Unlike a new text, this keeps the box tree. The root therefore has to forget its first run,
  // hence the -1 below, or it would refer to a run that is gone.
  layout.resetContent();
  EXPECT_TRUE(layout.getBuffer().isEmpty());
  EXPECT_TRUE(layout.getObjects().empty());
  EXPECT_TRUE(layout.getLines().empty());
  EXPECT_EQ(layout.getRootBox().firstRun, -1);
  EXPECT_EQ(layout.getRootBox().id, 1);
  EXPECT_FALSE(layout.getImageCache().empty()) << "the image cache stays";
}

TEST_F(Pictures, ColourZeroLeavesTheDocumentColours) {
  // A colour value of 0 counts as not set, so neither call may replace the window colours.
  layout.setTextColor(vfx::FXStockColor(FXColor(0)));
  layout.setBackColor(vfx::FXStockColor(FXColor(0)));
  EXPECT_EQ(layout.getTextColor().value(), text_test::kWindowTextColour);
  EXPECT_EQ(layout.getBackColor().value(), text_test::kWindowColour);
  layout.setBackColor(vfx::FXStockColor(FXColor(0xFF010203)));
  // A real colour must also reach the root box, which keeps a background colour of its own.
  EXPECT_EQ(layout.getRootBox().colours[TextBox::BACK_COLOUR].value(), 0xFF010203u);
  EXPECT_EQ(layout.getLinkColor().value(), 0xFFC07600u);
}

}  // namespace
