// Painting an icon group: its header, plain or as a banner, and the
// background behind its items.
#include <algorithm>
#include <map>
#include <memory>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/iconlistgeometry.h"

using vfx::FXint;
using vfx::FXRect32;
using vfx::FXRegion32;
using vfx::FXuint;

namespace {

// The height of the check picture is divided by this count. paintCheckBox picks frame state * 4 +
// v, so it reaches frames 0, 1, 4, 5, 8 and 9 of the twelve.
constexpr FXint kCheckFrames = 12;
// Shared by the plain header's expand picture and the banner's up and down pictures; the painters
// here draw frames 0 and 1 of the three.
constexpr FXint kExpandFrames = 3;
// Fills the banner and is also the ground overBanner lays its pictures on. The two must stay the
// same colour, or each picture would show as a box on the banner.
constexpr FXColor kBannerBack = 0xffffffffu;
constexpr FXColor kBannerCaption = 0xff993300u;
constexpr FXColor kBannerRule = 0xffdfbca7u;

// The right edge of what the list shows, in content coordinates.
FXint visibleRight(FXKIconList* list) {
  // Subtracts in 64 bits and clamps afterwards, so extreme scroll positions cannot overflow. A
  // viewport 400 wide at position -100 gives 500.
  return vfx::fxclamp32(static_cast<std::int64_t>(list->getViewportWidth()) - list->getXPosition());
}

// The stock colour of elements under the pointer.
FXColor hotColor(FXKIconList* list) {
  // An application object of another class has no stock colours to ask for; plain blue stands in.
  auto* app = dynamic_cast<vfx::FXApp*>(list->getApp());
  return app ? app->getStockColorValue(vfx::FXApp::COLOR_HOT) : FXRGB(0, 0, 255);
}

// The banner's pictures keep their alpha; FOX would draw them opaque. Each
// is laid over the banner's white once and the result kept, like the
// shared pictures themselves, for the life of the program (never freed
// after the display has gone).
FX::FXImage* overBanner(FX::FXImage* picture) {
  // Keyed by the picture's address, so a picture passed in must stay alive and keep its pixels: a
  // composition already made is never redone.
  static std::map<FX::FXImage*, FX::FXImage*> composed;
  // Without pixel data there is nothing to blend, so the picture goes back as it came. Null passes
  // through too, and drawFrame accepts it.
  if (!picture || !picture->getData()) return picture;
  // operator[] adds a null entry for a new picture, so an empty slot means its first use.
  FX::FXImage*& slot = composed[picture];
  if (!slot) {
    const FXint w = picture->getWidth(), h = picture->getHeight();
    slot = new FX::FXImage(picture->getApp(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, w, h);
    slot->create();
    // The order matters: the ground is filled first, the picture blended onto it, and only then
    // does render() carry the finished pixels over to the drawable.
    vfx::fxfillarea(slot, FX::FXRectangle(0, 0, w, h), kBannerBack);
    vfx::fxblendarea(slot, FX::FXRectangle(0, 0, w, h), picture, FX::FXRectangle(0, 0, w, h));
    slot->render();
  }
  return slot;
}

// Draws one frame of a strip whose frames are stacked from the top. A strip 39 high with 3 frames
// has frames of 13, so frame 1 starts at row 13. A null strip draws nothing.
void drawFrame(vfx::FXDrawContext& dc, FX::FXImage* strip, FXint frames, FXint frame, FXint x, FXint y) {
  if (!strip || frames <= 0) return;
  const FXint fh = strip->getHeight() / frames;
  vfx::fxdrawpicturearea(dc, strip, 0, frame * fh, strip->getWidth(), fh, x, y);
}

}  // namespace

// At rest this hands straight on to the base class. During the slide the clip is split in two:
// what lies outside the item area is painted here as background and header, and the base class
// gets only the rest.
void FXKIconGroup::paint(vfx::FXDrawContext& dc, const FXRect32& rect, FXRegion32& region) {
  FXRect32 damage = rect;
  if (getFlags() & FLAG_ANIMATING) {
    // The items slide under the header: only the client part shows them.
    FXRect32 items = damage.intersect(FXRect32(0, getHeaderHeight(), getWidth(), getHeight()));
    FXRegion32 clip = dc.getClipRegion();
    FXRegion32 head = clip;
    head -= items;
    if (!head.empty()) {
      dc.setClipRegion(head);
      paintBackground(dc, damage);
      FXRegion32 done = head;
      // The painted part is in the group's coordinates while region is in those of its container,
      // hence the shift by the group's position before it is taken out as done.
      done.offset(getX(), getY());
      region -= done;
    }
    clip *= items;
    // The damage touched no item area, so everything is already painted.
    if (clip.empty()) return;
    dc.setClipRegion(clip);
    damage = items;
  }
  FXKBrowserViewGroup::paint(dc, damage, region);
}

void FXKIconGroup::paintBackground(vfx::FXDrawContext& dc, const FXRect32& rect) {
  FXKIconList* list = getList();
  if (!list) return;
  if (!list->hasBackImage()) {
    // With neither caption nor banner there is no header to draw, and one fill covers the whole
    // clip.
    if (caption_.isEmpty() && !banner_) {
      dc.setForeground(list->getBackColor());
      dc.fillRegion(dc.getClipRegion());
      return;
    }
    paintHeader(dc, rect, HEADER_DIRECT);
    return;
  }
  // Over a background picture the header is composed off the window.
  const FXRegion32 clip = dc.getClipRegion();
  // Turns the viewport into the group's coordinates. A group whose top is at window row -50 gets a
  // visible part starting at its own row 50. This keeps the image below no larger than the part of
  // the header on show.
  vfx::FXPoint32 corner{0, 0};
  toWindow(corner);
  const FXRect32 visible(-corner.x, -corner.y, list->getViewportWidth(), list->getViewportHeight());
  const FXRect32 part = header_.intersect(rect).intersect(visible);
  if (!part.empty() && !caption_.isEmpty()) {
    std::unique_ptr<FX::FXImage> image(vfx::FXDrawContext::createOffscreenImage(list->getApp(), part.w, part.h));
    {
      // The inner block ends this context before drawImage reads the image, so the drawing on it
      // is complete by then.
      vfx::FXDrawContext offscreen(image.get());
      // Moves the origin so that the painters can go on using group coordinates: with part.y at
      // 20, group row 20 lands on image row 0.
      offscreen.setOrigin(-part.x, -part.y);
      // The background must come first. The offscreen modes make paintCaption leave out its own
      // fill, which would cover the picture.
      drawBackground(offscreen, part);
      const bool selected = getGroupItem() && list->isItemSelected(getGroupItem());
      paintHeader(offscreen, part, selected ? HEADER_OFFSCREEN_SELECTED : HEADER_OFFSCREEN);
    }
    FXRegion32 headerClip = clip;
    headerClip *= part;
    dc.setClipRegion(headerClip);
    dc.drawImage(image.get(), part.x, part.y);
  }
  // The header part is left out only under the condition that had it drawn above. Without a
  // caption the background covers the header's area as well.
  FXRegion32 rest = clip;
  if (!caption_.isEmpty()) rest -= part;
  if (!rest.empty()) {
    dc.setClipRegion(rest);
    drawBackground(dc, rect);
  }
  // Both steps above narrowed the clip; the caller gets back the one it set.
  dc.setClipRegion(clip);
}

void FXKIconGroup::paintHeader(vfx::FXDrawContext& dc, const FXRect32& clip, FXint mode) {
  if (banner_)
    paintBannerHeader(dc, clip);
  else
    paintPlainHeader(dc, clip, mode);
}

void FXKIconGroup::paintCheckBox(vfx::FXDrawContext& dc) {
  FXKIconList* list = getList();
  if (!(state_ & STATE_CHECKBOX) || !list || check_.empty()) return;
  FXKBrowserItem* item = getGroupItem();
  // A group item that cannot be selected shows no box, while a group without an item still does.
  if (item && !list->canSelectItem(item)) return;
  // Check states other than 1 and 2 are drawn as 0. State 2 on a selected item gives frame 2 * 4 +
  // 1 = 9.
  const FXint state = getCheckState() == 1 ? 1 : getCheckState() == 2 ? 2 : 0;
  const FXint v = item && list->isItemSelected(item) ? 1 : 0;
  drawFrame(dc, list->getCheckImage(), kCheckFrames, state * 4 + v, check_.x, check_.y);
}

void FXKIconGroup::paintPlainHeader(vfx::FXDrawContext& dc, const FXRect32& clip, FXint mode) {
  FXKIconList* list = getList();
  // The list is used unchecked from here on: paintBackground has already returned if there is
  // none.
  const FXColor back = list->getColor(ViewStyleInfo::COLOR_BACK, this);
  FXint underline = header_.y + header_.h;
  // The caption painter fills the clip first; the parts follow it.
  FXuint captionMode = 0;
  if (mode == HEADER_OFFSCREEN || mode == HEADER_OFFSCREEN_SELECTED) captionMode |= CAPTION_OFFSCREEN;
  if (list->getViewStyle() != VIEW_CATEGORY && !parentGroup_) captionMode |= CAPTION_UNDERLINE;
  FXKBrowserItem* item = getGroupItem();
  if (item ? list->isItemFocused(item) : false) captionMode |= CAPTION_FOCUSED;
  // A group without an item counts as selected when it is the list's current element. It never
  // gets CAPTION_FOCUSED, so it shows the unfocused selection colours.
  if (item ? list->isItemSelected(item) : list->getCurrentElement() == this) captionMode |= CAPTION_SELECTED;
  // The line belongs under the caption, above the description. A header 40 high at 0 with a
  // description of 14 and a spacing of 2 puts it at 24.
  if (!description_.isEmpty()) underline = header_.y + header_.h - description_rect_.h - getLineSpacing();
  // paintCaption returns before its fill when the caption is empty, so the fill is done here.
  if (!(captionMode & CAPTION_OFFSCREEN) && caption_.isEmpty()) {
    dc.setForeground(back);
    dc.fillRegion(dc.getClipRegion());
  }
  paintCaption(dc, caption_, icon_, getGroupFont(), list, getWidth(), underline, clip, caption_rect_, captionMode,
               state_);
  paintCheckBox(dc);
  if (state_ & STATE_COLLAPSIBLE) {
    dc.setBackground(back);
    drawFrame(dc, list->getExpandImage(), kExpandFrames, getExpandState() == 1 ? 0 : 1, button_.x, button_.y);
  }
  if (!description_.isEmpty()) {
    FX::FXFont* normal = list->getCurrentInfo().font;
    dc.setFont(normal);
    const FXint ascent = normal ? normal->getFontAscent() : 0;
    // Only the unselected offscreen header lets the background picture show through behind the
    // description.
    if (mode != HEADER_OFFSCREEN) {
      dc.setForeground(back);
      dc.fillRectangle(description_rect_.x, description_rect_.y, description_rect_.w, description_rect_.h);
    }
    dc.setForeground(list->getColor(ViewStyleInfo::COLOR_GROUP, this));
    // drawText takes the baseline, so the ascent is added to the top of the rectangle.
    dc.drawText(description_rect_.x, description_rect_.y + ascent, description_);
  }
}

// Works from its arguments alone and reads no field of the group. The order is fill, highlight,
// icon, text, underline, each over the one before.
void FXKIconGroup::paintCaption(vfx::FXDrawContext& dc, const vfx::FXWString& caption, FX::FXIcon* icon,
                                FX::FXFont* font, FXKIconList* list, FXint width, FXint underline,
                                const FXRect32& clip, const FXRect32& captionRect, FXuint mode, FXuint state) {
  if (caption.isEmpty() || !list) return;
  FXColor text = list->getColor(ViewStyleInfo::COLOR_GROUP);
  FXColor back = list->getColor(ViewStyleInfo::COLOR_BACK);
  if (!(mode & CAPTION_OFFSCREEN)) {
    dc.setForeground(back);
    dc.fillRegion(dc.getClipRegion());
  }
  if (mode & CAPTION_SELECTED) {
    const bool focused = (mode & CAPTION_FOCUSED) != 0;
    text = list->getColor(focused ? ViewStyleInfo::COLOR_SELTEXT : ViewStyleInfo::COLOR_SELTEXT_UNFOCUSED, nullptr,
                          true);
    back = list->getColor(focused ? ViewStyleInfo::COLOR_SELBACK : ViewStyleInfo::COLOR_SELBACK_UNFOCUSED);
  }
  // The highlight is 6 higher than the caption and centred on it: a caption at 10 with height 14
  // gets a bar at 7 with height 20. It starts one pixel left of the caption and runs to the
  // visible right edge.
  if ((state & (STATE_HOT | STATE_HOT_TOGGLE)) || (mode & CAPTION_SELECTED)) {
    const FXint x = captionRect.x - 1;
    const FXint h = captionRect.h + 6;
    const FXRect32 hot(x, captionRect.y + captionRect.h / 2 - h / 2, std::max(0, visibleRight(list) - x), h);
    dc.setBackground(list->getColor(ViewStyleInfo::COLOR_BACK));
    if (!hot.intersect(clip).empty())
      vfx::FXTheme::DrawElement(dc, vfx::FXTheme::ELEMENT_HEADER_HOT, fxktofx(hot),
                                hotColor(list));
  }
  FXint x = captionRect.x;
  // An icon not yet created has no id and cannot be drawn; the text then starts at the caption's
  // left edge.
  if (icon && icon->id()) {
    const FXint ih = vfx::fxiconheight(icon);
    const FXint y = std::max(0, captionRect.y + (captionRect.h - ih) / 2);
    vfx::fxdrawpicture(dc, icon, x, y);
    x += icon->getWidth() + 1;
  }
  dc.setFont(font);
  dc.setForeground(text);
  dc.drawText(x, captionRect.y + (font ? font->getFontAscent() : 0), caption);
  if (mode & CAPTION_UNDERLINE) {
    const FXColor base = list->getColor(ViewStyleInfo::COLOR_BACK);
    const FXint r = FXREDVAL(base), g = FXGREENVAL(base), b = FXBLUEVAL(base);
    // The colour runs from blue (0, 0, 200) to the background over 300 pixels. On white, pixel 150
    // is (127, 127, 227). A narrower group cuts the line short and does not squeeze the run.
    const FXint n = std::min(width, 300);
    for (FXint i = 0; i < n; ++i) {
      dc.setForeground(FXRGB(i * r / 300, i * g / 300, (200 + i * (b - 200) / 300) & 0xff));
      dc.drawPoint(i, underline - 1);
    }
  }
}

void FXKIconGroup::paintBannerHeader(vfx::FXDrawContext& dc, const FXRect32& clip) {
  FXKIconList* list = getList();
  dc.setForeground(kBannerBack);
  dc.fillRegion(dc.getClipRegion());
  const FXint captionH = header_.h;
  // The right edge on show in content coordinates, leaving out a scroll bar that is shown. The
  // rule and the button are placed from it, so they stay in view when the list is scrolled
  // sideways.
  const FXint visibleW = vfx::fxclamp32(static_cast<std::int64_t>(list->getWidth()) - fxkshownscrollbarwidth(list) -
                                        list->getXPosition());
  if (state_ & (STATE_HOT | STATE_HOT_TOGGLE)) {
    dc.setBackground(kBannerBack);
    vfx::FXTheme::DrawElement(dc, vfx::FXTheme::ELEMENT_BANNER_HOT, fxktofx(FXRect32(0, clip.y, visibleW, captionH)),
                              hotColor(list));
  }
  const FXint checkW = (state_ & STATE_CHECKBOX) ? check_.w : 0;
  FX::FXFont* font = list->getFont();
  const FXint fh = font ? font->getFontHeight() : 0;
  const FXint captionW = vfx::fxtextwidth(font, caption_);
  dc.setFont(font);
  dc.setForeground(kBannerCaption);
  dc.drawText(checkW + 6, (captionH - fh) / 2 + (font ? font->getFontAscent() : 0), caption_);
  const bool button = (state_ & STATE_COLLAPSIBLE) != 0;
  // The rule fills the gap between caption and button. With 300 visible, a caption of 80 and no
  // check box, it is 181 long from 92 to 273, and the button starts at 279. Without a button it
  // runs 16 further.
  const FXint rule = visibleW - 39 - checkW - captionW + (button ? 0 : 16);
  if (rule > 0) {
    dc.setForeground(kBannerRule);
    dc.fillRectangle(checkW + 12 + captionW, captionH / 2 + 1, rule, 1);
  }
  if (button) {
    const FXint bx = visibleW - 21;
    if (state_ & STATE_HOT_TOGGLE) vfx::fxdrawpicture(dc, overBanner(getFaceImage()), bx, 2);
    // Frame 1 is used while the pointer is on the button, frame 0 otherwise; the expand state
    // chooses the picture itself.
    drawFrame(dc, overBanner(getExpandState() == 1 ? getDownImage() : getUpImage()), kExpandFrames,
              (state_ & STATE_HOT_TOGGLE) ? 1 : 0, bx, 2);
  }
  paintCheckBox(dc);
  if (!description_.isEmpty()) {
    FX::FXFont* normal = list->getCurrentInfo().font;
    dc.setFont(normal);
    // The description stands on the list's own background colour, not on the banner's.
    dc.setForeground(list->getColor(ViewStyleInfo::COLOR_BACK, this));
    dc.fillRectangle(description_rect_.x, description_rect_.y, description_rect_.w, description_rect_.h);
    dc.setForeground(list->getColor(ViewStyleInfo::COLOR_GROUP, this));
    dc.drawText(description_rect_.x, description_rect_.y + (normal ? normal->getFontAscent() : 0), description_);
  }
}
