/*
 * Draws a titled box whose header folds and unfolds the children below it. The mouse handlers work
 * out a new state word and pass it to setState(), which redraws the header or, when the collapsed
 * bit changes, runs animate() and tells the children. animate() loops until the movement is over,
 * and the box can be deleted meanwhile, so its caller must stop when it answers false. The 24-bit
 * look is painted from two cached images, header and body, built on demand. Created boxes share
 * one counted set of pictures, loaded by the first and freed with the last.
 */
#include "browser_views/widgets/FXKGroupBox.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "browser_views/images/FXKBuiltinImages.h"

using vfx::FXint;
using vfx::FXuint;

FXDEFMAP(FXKGroupBox) FXKGroupBoxMap[] = {
    FXMAPFUNC(vfx::SEL_PAINT, 0, FXKGroupBox::onPaint),
    FXMAPFUNC(vfx::SEL_MOTION, 0, FXKGroupBox::onMotion),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONPRESS, 0, FXKGroupBox::onLeftBtnPress),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONRELEASE, 0, FXKGroupBox::onLeftBtnRelease),
    FXMAPFUNC(vfx::SEL_LEAVE, 0, FXKGroupBox::onLeave),
    FXMAPFUNC(vfx::SEL_DISPLAYCHANGED, 0, FXKGroupBox::onDisplayChanged),
    FXMAPFUNC(vfx::SEL_UPDATE, 0, FXKGroupBox::onUpdate),
};
FXIMPLEMENT(FXKGroupBox, vfx::FXPacker, FXKGroupBoxMap, ARRAYNUMBER(FXKGroupBoxMap))

namespace {

// The pictures every created box shares.
struct SharedPictures {
  vfx::FXImage* header = nullptr;
  vfx::FXImage* up = nullptr;
  vfx::FXImage* down = nullptr;
  int users = 0;
};

// One set for the whole process. The users field counts the boxes between create() and
// releasePictures(), and the pointers stay null while there are none or when loading failed, so
// every reader checks them.
SharedPictures& pictures() {
  static SharedPictures shared;
  return shared;
}

// The pictures keep their pixels: they are drawn by alpha.
constexpr FXuint PICTURE_OPTIONS = vfx::IMAGE_KEEP;

// Each picture stretched over its place, corners kept.
constexpr FXuint STRETCHED = vfx::FXTheme::BORDER_CORNERS | vfx::FXTheme::BORDER_TOPBOTTOM |
                             vfx::FXTheme::BORDER_LEFTRIGHT | vfx::FXTheme::BORDER_CENTER |
                             vfx::FXTheme::BORDER_STRETCH;

// The button strips hold their frames one below the other: normal, hot, pressed, in the order
// getButtonFrame() numbers them. A strip 48 pixels high has frames of 16, and the pressed one
// starts at row 32.
constexpr FXint BUTTON_FRAMES = 3;
constexpr FXint PLAIN_BUTTON = 16;

vfx::FXImage* loadPicture(vfx::FXApp* app, const FXKBuiltinImage& picture) {
  vfx::FXImage* image = app->loadImage(picture.data, picture.size, PICTURE_OPTIONS);
  if (image) image->create();
  return image;
}

// The caller owns the image and must call create() on it after the pixels are composed and before
// it is drawn. Sizes below 1 are raised to 1, so an empty box still gets a valid image.
vfx::FXImage* keptImage(FX::FXApp* app, FXint w, FXint h) {
  auto* image = new vfx::FXImage(app, nullptr, vfx::IMAGE_KEEP | vfx::IMAGE_OWNED, std::max(w, 1), std::max(h, 1));
  return image;
}

vfx::FXApp* layerApp(FX::FXApp* app) { return vfx::FXApp::of(app); }

}  // namespace

FXKGroupBox::FXKGroupBox(vfx::FXComposite* parent, FXuint options, FXint x, FXint y, FXint width, FXint height,
                         FXint padLeft, FXint padRight, FXint padTop, FXint padBottom, FXint hSpacing,
                         FXint vSpacing)
    // The children lie below the header.
    : vfx::FXPacker(parent, options, x, y, width, height, padLeft, padRight, padTop + HEADER_HEIGHT, padBottom,
                    hSpacing, vSpacing) {
  // A packer takes no input of its own; the header does.
  flags |= FLAG_ENABLED;
  // The font is borrowed from the application and is not freed here. Without an application it
  // stays null, and drawCaption() then draws nothing.
  if (vfx::FXApp* app = layerApp(getApp())) font_ = app->getStockFont(vfx::FXApp::FONT_BOLD);
  setDefaultCursor(getApp()->getDefaultCursor(vfx::DEF_ARROW_CURSOR));
  setDragCursor(getApp()->getDefaultCursor(vfx::DEF_ARROW_CURSOR));
}

FXKGroupBox::~FXKGroupBox() {
  // An animation running below this frame stops without touching the box.
  if (alive_) *alive_ = false;
  dropCaches();
  releasePictures();
}

// --- Handlers ------------------------------------------------------------

long FXKGroupBox::onPaint(FX::FXObject*, FX::FXSelector, void* ptr) {
  // During an animation the picture on screen comes from animate(), which draws the fading body
  // through the parent; painting here as well would cover it.
  if (animating_) return 1;
  auto* ev = static_cast<FX::FXEvent*>(ptr);
  FX::FXDCWindow dc(this, ev);
  FX::FXRectangle damage = ev->rect;
  // While the parent animates a sibling, the whole box is drawn.
  if (getParent() && getParent()->handle(this, FXSEL(vfx::SEL_QUERYANIMATING, 0), nullptr))
    damage = FX::FXRectangle(0, 0, width, height);
  if (vfx::IsUsingPaint24())
    paint24(dc, damage);
  else
    paint(dc, damage);
  return 1;
}

long FXKGroupBox::onMotion(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* ev = static_cast<FX::FXEvent*>(ptr);
  // Moving off the header takes away only STATE_HOT. STATE_PRESSED survives, so the button looks
  // normal outside and pressed again when the pointer comes back with the button still down.
  if (overHeader(ev->win_y))
    setState(state_ | STATE_HOT | ((ev->state & vfx::LEFTBUTTONMASK) && (state_ & STATE_PRESSED) ? STATE_PRESSED : 0));
  else
    setState(state_ & ~STATE_HOT);
  return 1;
}

long FXKGroupBox::onLeftBtnPress(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* ev = static_cast<FX::FXEvent*>(ptr);
  if (overHeader(ev->win_y) && !animating_) setState(state_ | STATE_HOT | STATE_PRESSED);
  return 1;
}

long FXKGroupBox::onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* ev = static_cast<FX::FXEvent*>(ptr);
  // A release outside the header cancels the click. Inside, it counts only if the press began
  // here: HOT and PRESSED become HOT and COLLAPSED, and the next click turns COLLAPSED off again.
  // setState() may run the animation, in which the box can be deleted, so no member may be used
  // after it.
  if (!overHeader(ev->win_y) || ev->win_x < 0 || ev->win_x >= width)
    setState(state_ & ~STATE_PRESSED);
  else if (state_ & STATE_PRESSED)
    setState((state_ & ~STATE_PRESSED) ^ STATE_COLLAPSED);
  return 1;
}

long FXKGroupBox::onLeave(FX::FXObject*, FX::FXSelector, void*) {
  // With STATE_PRESSED gone, a later release over the header no longer folds the box.
  setState(state_ & ~(STATE_HOT | STATE_PRESSED));
  return 1;
}

long FXKGroupBox::onDisplayChanged(FX::FXObject*, FX::FXSelector, void*) {
  dropCaches();
  update();
  return 1;
}

long FXKGroupBox::onUpdate(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // An auto-hiding box is visible exactly while at least one child is shown, so a box without
  // children hides. The parent is laid out again only when the visibility flips, not at each
  // update.
  if (options & GROUPBOX_AUTOHIDE) {
    bool anyShown = false;
    for (FX::FXWindow* child = getFirst(); child && !anyShown; child = child->getNext()) anyShown = child->shown();
    if (anyShown && !shown()) {
      show();
      if (getParent()) getParent()->recalc();
    } else if (!anyShown && shown()) {
      hide();
      if (getParent()) getParent()->recalc();
    }
  }
  return vfx::FXPacker::onUpdate(sender, sel, ptr);
}

// --- Life cycle ----------------------------------------------------------

void FXKGroupBox::create() {
  // The counted_ flag lets a box count once however often create() runs. It is cleared in
  // releasePictures(), so a box that was destroyed can be created and counted again.
  if (!counted_) {
    counted_ = true;
    SharedPictures& shared = pictures();
    vfx::FXApp* app = layerApp(getApp());
    if (shared.users++ == 0 && app) {
      shared.header = loadPicture(app, groupboxheader_res);
      shared.up = loadPicture(app, groupboxup_res);
      shared.down = loadPicture(app, groupboxdown_res);
    }
  }
  vfx::FXComposite::create();
  if (font_) font_->create();
}

void FXKGroupBox::destroy() {
  vfx::FXComposite::destroy();
  releasePictures();
  dropCaches();
}

void FXKGroupBox::releasePictures() {
  // Both destroy() and the destructor come here; the flag makes the second call do nothing, so the
  // shared count cannot drop twice for one box.
  if (!counted_) return;
  counted_ = false;
  SharedPictures& shared = pictures();
  if (--shared.users == 0) {
    if (vfx::FXApp* app = layerApp(getApp())) {
      app->freeImageStub(shared.header);
      app->freeImageStub(shared.up);
      app->freeImageStub(shared.down);
    }
    // Cleared so that the getters answer null and getHeaderHeight() falls back to its constant
    // until another box loads the pictures.
    shared.header = shared.up = shared.down = nullptr;
  }
}

vfx::FXImage* FXKGroupBox::getHeaderPicture() { return pictures().header; }
vfx::FXImage* FXKGroupBox::getUpStrip() { return pictures().up; }
vfx::FXImage* FXKGroupBox::getDownStrip() { return pictures().down; }

FXint FXKGroupBox::getHeaderHeight() {
  const vfx::FXImage* header = pictures().header;
  return header && header->getHeight() > 0 ? header->getHeight() : HEADER_HEIGHT;
}

// --- Geometry ------------------------------------------------------------

FXint FXKGroupBox::getDefaultWidth() {
  // Measured once and shared by all boxes: the width of 21 letters M in the normal font, but at
  // least MIN_WIDTH.
  static FXint measured = -1;
  if (measured < 0) {
    vfx::FXApp* app = layerApp(getApp());
    FX::FXFont* normal = app ? app->getStockFont(vfx::FXApp::FONT_NORMAL) : nullptr;
    measured = 21 * vfx::fxtextwidth(normal, vfx::FXWString(u"M"));
  }
  return std::max(measured, MIN_WIDTH);
}

FXint FXKGroupBox::getDefaultHeight() {
  // While animating, the box asks for the height animate() has just given it; otherwise the
  // parent's layout would snap it to its final size at the first step.
  if (animating_) return height;
  if (state_ & STATE_COLLAPSED) return getHeaderHeight();
  return vfx::FXPacker::getDefaultHeight();
}

bool FXKGroupBox::isComposite() const { return !(state_ & STATE_COLLAPSED); }

void FXKGroupBox::layout() {
  // The children keep their places during an animation, although the box is resized at every step.
  // The dirty flag is cleared below in either case.
  if (!animating_) {
    if (headerCache_ && headerCache_->getWidth() != width) {
      delete headerCache_;
      headerCache_ = nullptr;
    }
    if (bodyCache_ && (bodyCache_->getWidth() != width || bodyCache_->getHeight() != height)) {
      delete bodyCache_;
      bodyCache_ = nullptr;
    }
    vfx::FXPacker::layout();
  }
  flags &= ~FLAG_DIRTY;
}

// --- State ---------------------------------------------------------------

FXint FXKGroupBox::getButtonFrame() const {
  // Pressed without hot gives frame 0, the look of a press dragged off the header.
  if (!(state_ & STATE_HOT)) return 0;
  return (state_ & STATE_PRESSED) ? 2 : 1;
}

void FXKGroupBox::repaintHeader() {
  // The cached header contains the button frame and the arrow direction, so it has to be rebuilt
  // after a state change. The window is only asked to repaint once it exists.
  delete headerCache_;
  headerCache_ = nullptr;
  if (id()) update(0, 0, width, getHeaderHeight());
}

void FXKGroupBox::setState(FXuint state) {
  if (state == state_) return;
  FX::FXCursor* cursor = getApp()->getDefaultCursor((state & STATE_HOT) ? vfx::DEF_HAND_CURSOR : vfx::DEF_ARROW_CURSOR);
  setDefaultCursor(cursor);
  setDragCursor(cursor);
  // Hot and pressed changes end here: they alter the header's look but not the box's size, so no
  // layout is needed.
  if (!((state ^ state_) & STATE_COLLAPSED)) {
    state_ = state;
    if (id()) repaintHeader();
    return;
  }
  const bool collapsing = (state & STATE_COLLAPSED) != 0;
  const bool onDisplay = id() && shown();
  state_ = state;
  // Folding animates first and tells the children afterwards, so that they are still visible when
  // the body is captured. Unfolding goes the other way round for the same reason. A false answer
  // means the box is gone, and the return must come before any member is used.
  if (collapsing && onDisplay && !animate(false)) return;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    child->handle(this, FXSEL(vfx::SEL_PARENTSHOWN, 0), collapsing ? nullptr : reinterpret_cast<void*>(1));
  if (!collapsing && onDisplay && !animate(true)) return;
  repaintHeader();
  recalc();
}

void FXKGroupBox::setCaption(const vfx::FXWString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  repaintHeader();
}

bool FXKGroupBox::readSettings() {
  if (!vfx::FXSettingsWindow::readSettings()) return false;
  // Only the collapsed bit is restored: a box restored pressed or hot would
  // act on the first stray release.
  const FXuint saved = getWindowSettings()->readUnsigned("GroupState", state_);
  // Going through setState() also tells the children. A box that is not yet created or not shown
  // changes over at once, without an animation.
  setState((state_ & ~STATE_COLLAPSED) | (saved & STATE_COLLAPSED));
  return true;
}

void FXKGroupBox::writeSettings() {
  if (hasStoredSettings()) getWindowSettings()->writeUnsigned("GroupState", state_);
}

// --- Animation -----------------------------------------------------------

bool FXKGroupBox::animate(bool expanding) {
  FX::FXWindow* parent = getParent();
  const FXint header = getHeaderHeight();
  if (expanding) {
    // The box takes its full height and places its children before the capture below, so that the
    // captured picture shows the finished body. The packer's height is asked for directly.
    resize(width, vfx::FXPacker::getDefaultHeight());
    layout();
    forceRefresh();
  }
  // A body smaller than nothing counts as none: no animation, no division.
  const FXint distance = std::max(height - header, 0);
  repaintHeader();
  repaint();
  std::unique_ptr<vfx::FXImage> captured(distance > 0 ? vfx::fxcapturewindow(this) : nullptr);
  animating_ = true;
  if (parent) parent->handle(this, FXSEL(vfx::SEL_ANIMATIONBEGIN, 0), nullptr);
  bool alive = true;
  // The flag lives on the stack so that it can still be read after the box is deleted; the
  // destructor clears it through alive_. If animations nest, the outer call's flag is kept here,
  // then either put back or cleared too, so that each level learns of the deletion.
  bool* outer = alive_;
  alive_ = &alive;
  if (distance > 0 && parent) {
    FX::FXDCWindow dc(parent);
    const FXColor behind = parent->getBackColor();
    const vfx::FXlong start = vfx::fxmilliseconds();
    FXint step = -1;
    for (;;) {
      const vfx::FXlong elapsed = vfx::fxmilliseconds() - start;
      // The step follows the clock, not the number of frames, so a slow display skips steps
      // instead of taking longer. With a header of 25 and a height of 125 the distance is 100, and
      // half of ANIMATION_MS gives step 50.
      const FXint now = static_cast<FXint>(std::min<vfx::FXlong>(elapsed * distance / ANIMATION_MS, distance));
      if (now >= distance) break;
      if (now == step) {
        // No new pixel row is due yet. The wait shrinks as the distance grows: 2 for a distance of
        // 100, and 1 for 400, where the division gives 0.
        vfx::fxsleep(std::max(1, 250 / distance));
        continue;
      }
      step = now;
      const FXint h = expanding ? step : distance - step;
      // The opacity follows the visible height: 50 of 100 rows give 127.5, rounded to 128, and the
      // full body gives 255.
      const FXuint alpha = static_cast<FXuint>(std::lround(h * 255.0 / distance));
      resize(width, header + h);
      parent->recalc();
      parent->forceRefresh();
      parent->repaint();
      // The parent's layout and repaint can run other code that deletes the box, so this check
      // comes before the first use of a member.
      if (!alive) break;
      if (captured && h > 0) {
        // The bottom h rows of the body, faded over the parent's colour.
        std::unique_ptr<vfx::FXImage> rows(keptImage(getApp(), width, h));
        vfx::fxfillarea(rows.get(), FX::FXRectangle(0, 0, width, h), behind);
        // The source starts so that the body's last row stays at the lower edge and the body seems
        // to slide under the header. With header 25, distance 100 and h 50, rows 75 to 124 are
        // taken.
        vfx::fxblendarea(rows.get(), FX::FXRectangle(0, 0, width, h), captured.get(),
                         FX::FXRectangle(0, header + distance - h, width, h), alpha);
        rows->create();
        // The device context belongs to the parent, so the position is the box's place within it.
        dc.drawImage(rows.get(), getX(), getY() + header);
      }
      getApp()->flush();
    }
  }
  if (!alive) {
    // Deleted meanwhile: nothing of it may be touched any more.
    if (outer) *outer = false;
    return false;
  }
  alive_ = outer;
  // The loop ends before it draws the last step, so the full height is set here. A folded box
  // shrinks to its header through the recalc() below, which works only once animating_ is false.
  if (expanding) resize(width, header + distance);
  animating_ = false;
  if (parent) parent->handle(this, FXSEL(vfx::SEL_ANIMATIONEND, 0), nullptr);
  recalc();
  update();
  return true;
}

// --- Painting ------------------------------------------------------------

void FXKGroupBox::dropCaches() {
  delete headerCache_;
  headerCache_ = nullptr;
  delete bodyCache_;
  bodyCache_ = nullptr;
}

void FXKGroupBox::drawCaption(FX::FXDCWindow& dc, FXColor color) {
  if (caption_.isEmpty() || !font_) return;
  // Keeps the caption clear of the button: in a box 200 wide with a right padding of 4 the clip
  // ends at 164, while the plain button starts at 180.
  FXint room = width - 32 - padright;
  const vfx::FXWString shown = vfx::CutStringToWidth(caption_, font_, room);
  if (shown.isEmpty()) return;
  const FXint header = getHeaderHeight();
  dc.setFont(font_);
  dc.setForeground(color);
  dc.setClipRectangle(0, 0, std::max(width - 32 - padright, 0), header);
  // Centres the line and moves down to the baseline: header 24, font height 14 and ascent 11 give
  // 5 + 11 = 16.
  const FXint y = (header - font_->getFontHeight()) / 2 + font_->getFontAscent();
  dc.drawText(padleft + 4, y, shown.toFXString());
  // The callers may go on to draw the body with the same context, which the header's clip would
  // cut away.
  dc.clearClipRectangle();
}

void FXKGroupBox::paint(FX::FXDCWindow& dc, const FX::FXRectangle& damage) {
  const FXint header = getHeaderHeight();
  if (damage.y < header) {
    dc.setForeground(headerColor_);
    dc.fillRectangle(0, 0, width, header);
    dc.setForeground(borderColor);
    dc.drawRectangle(0, 0, width - 1, header - 1);
    const FXint x0 = width - PLAIN_BUTTON - padright, y0 = (header - PLAIN_BUTTON) / 2;
    dc.setForeground(FXRGB(0, 0, 0));
    // The double arrow points to where the body will go: down when collapsed, up when open.
    if (state_ & STATE_COLLAPSED) {
      dc.drawLine(x0 + 4, y0 + 4, x0 + 8, y0 + 8);
      dc.drawLine(x0 + 8, y0 + 8, x0 + 12, y0 + 4);
      dc.drawLine(x0 + 4, y0 + 8, x0 + 8, y0 + 12);
      dc.drawLine(x0 + 8, y0 + 12, x0 + 12, y0 + 8);
    } else {
      dc.drawLine(x0 + 4, y0 + 8, x0 + 8, y0 + 4);
      dc.drawLine(x0 + 8, y0 + 4, x0 + 12, y0 + 8);
      dc.drawLine(x0 + 4, y0 + 12, x0 + 8, y0 + 8);
      dc.drawLine(x0 + 8, y0 + 8, x0 + 12, y0 + 12);
    }
    if (state_ & STATE_HOT) {
      if (state_ & STATE_PRESSED)
        drawSunkenRectangle(dc, x0, y0, PLAIN_BUTTON, PLAIN_BUTTON);
      else
        drawRaisedRectangle(dc, x0, y0, PLAIN_BUTTON, PLAIN_BUTTON);
    }
    drawCaption(dc, (state_ & STATE_HOT) ? CAPTION_HOT_COLOR : CAPTION_COLOR);
  }
  // The body starts on the header's last row, so the two outlines share a line. With header 24 and
  // height 124 the frame runs from row 23 to row 123, the box's last. A collapsed box has no rows
  // left and skips this.
  if (damage.y + damage.h > header - 1 && height > header) {
    dc.setForeground(backColor);
    dc.fillRectangle(0, header - 1, width, height - header + 1);
    dc.setForeground(borderColor);
    dc.drawRectangle(0, header - 1, width - 1, height - header);
  }
}

void FXKGroupBox::paint24(FX::FXDCWindow& dc, const FX::FXRectangle& damage) {
  const FXint header = getHeaderHeight();
  vfx::FXApp* app = layerApp(getApp());
  // The flat style draws straight from the theme's colours and returns before either cache is
  // built.
  if (app && app->getTheme().isFlatStyle()) {
    dc.setForeground(app->getStockColorValue(vfx::FXApp::COLOR_WINDOW));
    dc.fillRectangle(0, 0, width, height);
    dc.setForeground(app->getStockColorValue(vfx::FXApp::COLOR_BORDER));
    dc.drawRectangle(0, 0, width - 1, header - 1);
    drawCaption(dc, app->getStockColorValue(vfx::FXApp::COLOR_WINDOWTEXT));
    return;
  }
  const FXColor behind = getParent() ? getParent()->getBackColor() : backColor;
  if (damage.y < header && width > 0) {
    // Built in layers: the parent's colour, which shows through where the picture is transparent,
    // then the stretched header picture, then the button frame. The caption is not part of the
    // cache; it is drawn over it at each paint.
    if (!headerCache_) {
      headerCache_ = keptImage(getApp(), width, header);
      vfx::fxfillarea(headerCache_, FX::FXRectangle(0, 0, width, header), behind);
      const SharedPictures& shared = pictures();
      if (shared.header)
        vfx::fxblendborder(headerCache_, FX::FXRectangle(0, 0, width, header), shared.header,
                           FX::FXRectangle(0, 0, shared.header->getWidth(), shared.header->getHeight()), STRETCHED);
      vfx::FXImage* strip = (state_ & STATE_COLLAPSED) ? shared.down : shared.up;
      if (strip) {
        const FXint side = strip->getHeight() / BUTTON_FRAMES;
        const FXint x = width - padright - strip->getWidth(), y = (header - side) / 2;
        vfx::fxblendarea(headerCache_, FX::FXRectangle(x, y, strip->getWidth(), side), strip,
                         FX::FXRectangle(0, getButtonFrame() * side, strip->getWidth(), side));
      }
      headerCache_->create();
    }
    dc.drawImage(headerCache_, 0, 0);
    drawCaption(dc, (state_ & STATE_HOT) ? CAPTION_HOT_COLOR : CAPTION_COLOR);
  }
  if (damage.y + damage.h > header && height > header) {
    // The body picture is decoded only when this cache has to be built, and freed right after it
    // is blended in. If decoding fails, the plain back colour remains.
    if (!bodyCache_) {
      bodyCache_ = keptImage(getApp(), width, height - header);
      vfx::fxfillarea(bodyCache_, FX::FXRectangle(0, 0, width, height - header), backColor);
      std::unique_ptr<vfx::FXImage> body(
          vfx::FXPNGImage::decode(getApp(), groupboxbody_res.data, groupboxbody_res.size, vfx::IMAGE_KEEP));
      if (body)
        vfx::fxblendborder(bodyCache_, FX::FXRectangle(0, 0, width, height - header), body.get(),
                           FX::FXRectangle(0, 0, body->getWidth(), body->getHeight()), STRETCHED);
      bodyCache_->create();
    }
    dc.drawImage(bodyCache_, 0, header);
  }
}
