/*
 * Implements a button in two parts: the body acts as a push button that sends commands to the
 * target, and the arrow in the right padding opens the pane through the FOX menu button. The
 * handlers move state_ between normal, pressed and posted, and painting picks its look from that
 * state, the enabled flag and the cursor. Created buttons share two image strips, counted by
 * users, so creation and release must stay paired. Either strip frames or plain bevels are drawn,
 * depending on the display's depth and a process-wide switch.
 */
#include "fox_supp/panels/FXKComboButton.h"

#include <algorithm>

#include "fox_supp/panels/FXKComboButtonStrips.h"
#include "platform/fox/fxtooltip.h"

using vfx::FXint;
using vfx::FXuint;

// These entries take precedence over the menu button's own. Handlers that still need the inherited
// behaviour call it explicitly, and messages not listed here go on to the base class.
FXDEFMAP(FXKComboButton) FXKComboButtonMap[] = {
    FXMAPFUNC(vfx::SEL_PAINT, 0, FXKComboButton::onPaint),
    FXMAPFUNC(vfx::SEL_ENTER, 0, FXKComboButton::onEnter),
    FXMAPFUNC(vfx::SEL_LEAVE, 0, FXKComboButton::onLeave),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONPRESS, 0, FXKComboButton::onLeftBtnPress),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONRELEASE, 0, FXKComboButton::onLeftBtnRelease),
    FXMAPFUNC(vfx::SEL_KEYPRESS, 0, FXKComboButton::onKeyPress),
    FXMAPFUNC(vfx::SEL_KEYRELEASE, 0, FXKComboButton::onKeyRelease),
    FXMAPFUNC(vfx::SEL_COMMAND, vfx::FXWindow::ID_POST, FXKComboButton::onCmdPost),
    FXMAPFUNC(vfx::SEL_COMMAND, vfx::FXWindow::ID_UNPOST, FXKComboButton::onCmdUnpost),
    FXMAPFUNC(vfx::SEL_COMMAND, 0, FXKComboButton::onCmdForward),
};
FXIMPLEMENT(FXKComboButton, vfx::FXMenuButton, FXKComboButtonMap, ARRAYNUMBER(FXKComboButtonMap))

namespace {

// The strips, shared by every created button of the process.
struct SharedStrips {
  vfx::FXImage* body = nullptr;
  vfx::FXImage* arrow = nullptr;
  // The number of buttons whose counted_ is set. The strips are decoded when it leaves 0 and
  // deleted when it returns to 0.
  int users = 0;
};

SharedStrips& strips() {
  static SharedStrips shared;
  return shared;
}

bool framedLookForced = false;

struct StripData {
  const unsigned char* data;
  vfx::FXuval size;
};
// The data is read only when strips are decoded, so replacing it does not alter strips already in
// use.
StripData bodyData = {comboBodyStripPng, comboBodyStripPngSize};
StripData arrowData = {comboArrowStripPng, comboArrowStripPngSize};

// The strips keep their pixels, so that a drawing which blends by alpha can
// read them.
constexpr FXuint STRIP_OPTIONS = vfx::IMAGE_KEEP;

// Each part gets the whole frame, corners kept and the rest stretched.
constexpr FXuint STRIP_BORDER = vfx::FXTheme::BORDER_CORNERS | vfx::FXTheme::BORDER_TOPBOTTOM |
                                vfx::FXTheme::BORDER_LEFTRIGHT | vfx::FXTheme::BORDER_CENTER |
                                vfx::FXTheme::BORDER_STRETCH;

// Returns a strip that the caller owns, or null when decoding fails or the image is too short.
// Frames are stacked downwards, so the height must reach the end of FRAME_DOWN, the last frame
// checked for.
vfx::FXImage* makeStrip(FX::FXApp* app, const unsigned char* data, vfx::FXuval size) {
  vfx::FXImage* image = vfx::FXPNGImage::decode(app, data, size, STRIP_OPTIONS);
  // A strip too short for the frames the button draws is not used.
  if (image && image->getHeight() < (FXKComboButton::FRAME_DOWN + 1) * FXKComboButton::FRAME_HEIGHT) {
    delete image;
    return nullptr;
  }
  if (image) image->create();
  return image;
}

void drawStripFrame(FX::FXDCWindow& dc, vfx::FXImage* strip, FXint frame, FXint x, FXint y, FXint w, FXint h) {
  // A missing strip is not an error: the button then shows its contents without a frame. The size
  // test covers an arrow part of width 0.
  if (!strip || w <= 0 || h <= 0) return;
  vfx::FXTheme::DrawBorder(dc, FX::FXRectangle(x, y, w, h), strip,
                           FX::FXRectangle(0, frame * FXKComboButton::FRAME_HEIGHT, strip->getWidth(),
                                           FXKComboButton::FRAME_HEIGHT),
                           STRIP_BORDER);
}

}  // namespace

FXKComboButton::FXKComboButton(vfx::FXComposite* parent, const vfx::FXString& text, vfx::FXIcon* icon,
                               vfx::FXPopup* pane, FX::FXObject* target, FX::FXSelector selector, FXuint options,
                               FXint x, FXint y, FXint width, FXint height, FXint padLeft, FXint padRight,
                               FXint padTop, FXint padBottom)
    // The arrow is the button's own, drawn in the right padding.
    : vfx::FXMenuButton(parent, text, icon, pane, options | vfx::MENUBUTTON_NOARROWS, x, y, width, height, padLeft,
                        padRight, padTop, padBottom) {
  // The base constructor call carries no target or selector, so they are set once the base is
  // built.
  setTarget(target);
  setSelector(selector);
}

FXKComboButton::~FXKComboButton() {
  // FOX's destructor takes the window off the display without calling this
  // class's destroy; the strips must not outlive the last button.
  releaseStrips();
}

void FXKComboButton::releaseStrips() {
  // The counted_ flag makes a second call harmless: a button that was destroyed and then deleted
  // gives up its share only once, and one that was never created gives up none.
  if (!counted_) return;
  counted_ = false;
  SharedStrips& shared = strips();
  if (--shared.users == 0) {
    delete shared.body;
    delete shared.arrow;
    shared.body = shared.arrow = nullptr;
  }
}

// --- Handlers ------------------------------------------------------------

long FXKComboButton::onPaint(FX::FXObject*, FX::FXSelector, void* ptr) {
  FX::FXDCWindow dc(this, static_cast<FX::FXEvent*>(ptr));
  if (usesPaint24())
    paint24(dc);
  else
    paint(dc);
  return 1;
}

long FXKComboButton::onEnter(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // While the pane is posted, the frames do not depend on the cursor, so entering or leaving needs
  // no repaint from here.
  if (state_ != STATE_POSTED) update();
  return vfx::FXMenuButton::onEnter(sender, sel, ptr);
}

long FXKComboButton::onLeave(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (state_ != STATE_POSTED) update();
  return vfx::FXMenuButton::onLeave(sender, sel, ptr);
}

long FXKComboButton::onLeftBtnPress(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  auto* ev = static_cast<FX::FXEvent*>(ptr);
  vfx::fxhidetooltips(getApp());
  flags &= ~FLAG_TIP;
  // A press left of the arrow, with no pane posted, belongs to the body. A press on the arrow, or
  // any press while posted, goes to the menu button, which handles the pane.
  if (state_ != STATE_POSTED && ev->win_x < getArrowX()) {
    if (!isEnabled() || (flags & FLAG_PRESSED)) return 0;
    grab();
    // The target sees the press first. If it handles the message, the button's own state and flags
    // stay as they were.
    if (target && target->tryHandle(this, FXSEL(vfx::SEL_LEFTBUTTONPRESS, message), ptr)) return 1;
    if (state_ != STATE_HELD) state_ = STATE_PRESSED;
    flags |= FLAG_PRESSED;
    // With FLAG_UPDATE cleared, FOX's periodic GUI updating leaves the button alone until the
    // release sets the flag again.
    flags &= ~FLAG_UPDATE;
    update();
    return 1;
  }
  return vfx::FXMenuButton::onLeftBtnPress(sender, sel, ptr);
}

long FXKComboButton::onLeftBtnRelease(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // Only a press that the body took is finished here. Other releases, such as one after a press on
  // the arrow, go to the menu button.
  if (isEnabled() && state_ == STATE_PRESSED && (flags & FLAG_PRESSED)) {
    // Releasing the grab unposts (FOX's menu button hears it as ungrabbed),
    // which would clear the state this handler has just checked.
    ungrab();
    if (target && target->tryHandle(this, FXSEL(vfx::SEL_LEFTBUTTONRELEASE, message), ptr)) return 1;
    flags &= ~FLAG_PRESSED;
    flags |= FLAG_UPDATE;
    if (state_ != STATE_HELD) state_ = STATE_NORMAL;
    update();
    // The command goes out last, when the button is already back to normal and marked for
    // repainting, so the target's handler does not find it half pressed.
    if (target) target->tryHandle(this, FXSEL(vfx::SEL_COMMAND, message), reinterpret_cast<void*>(1));
    return 1;
  }
  return vfx::FXMenuButton::onLeftBtnRelease(sender, sel, ptr);
}

bool FXKComboButton::isPostKey(FXuint code) const {
  // The keypad's Enter and space open the pane as Return and space do.
  const FXuint key = vfx::fxkeypadtwin(code);
  // Expects the code already mapped by fxkeypadtwin, so the two comparisons cover both the main
  // and the keypad keys.
  return key == vfx::KEY_Return || key == vfx::KEY_space;
}

long FXKComboButton::onKeyPress(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  auto* ev = static_cast<FX::FXEvent*>(ptr);
  vfx::fxhidetooltips(getApp());
  flags &= ~FLAG_TIP;
  // An open pane has first claim on the key, then the target; only a key that neither handles can
  // open or close the pane.
  if (pane && pane->shown() && pane->handle(pane, sel, ptr)) return 1;
  if (isEnabled() && target && target->tryHandle(this, FXSEL(vfx::SEL_KEYPRESS, message), ptr)) return 1;
  if (isPostKey(ev->code)) {
    // The same key toggles: in any state but normal it unposts, otherwise it posts if the button
    // is enabled. Going through handle() runs the mapped handlers, which keep state_ in step.
    if (state_ != STATE_NORMAL) {
      handle(this, FXSEL(vfx::SEL_COMMAND, vfx::FXWindow::ID_UNPOST), nullptr);
      return 1;
    }
    if (isEnabled()) {
      handle(this, FXSEL(vfx::SEL_COMMAND, vfx::FXWindow::ID_POST), nullptr);
      return 1;
    }
  }
  // Calls FXWindow directly, which skips the menu button's own key handling so that it cannot act
  // on the key as well.
  return vfx::FXWindow::onKeyPress(sender, sel, ptr);
}

long FXKComboButton::onKeyRelease(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  auto* ev = static_cast<FX::FXEvent*>(ptr);
  if (pane && pane->shown() && pane->handle(pane, sel, ptr)) return 1;
  if (isEnabled()) {
    if (target && target->tryHandle(this, FXSEL(vfx::SEL_KEYRELEASE, message), ptr)) return 1;
    // The press has already done the work, so the release is only consumed and does not travel
    // further.
    if (isPostKey(ev->code)) return 1;
  }
  return vfx::FXWindow::onKeyRelease(sender, sel, ptr);
}

long FXKComboButton::onCmdPost(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  vfx::FXMenuButton::onCmdPost(sender, sel, ptr);
  // The base class keeps its own state field, separate from state_. It is checked after the call
  // because the base may not have posted the pane, and the posted look must not appear then.
  if (FXMenuButton::state) {
    state_ = STATE_POSTED;
    update();
  }
  return 1;
}

long FXKComboButton::onCmdUnpost(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  vfx::FXMenuButton::onCmdUnpost(sender, sel, ptr);
  // The reset is unconditional, so it also clears a pressed body. This is why onLeftBtnRelease
  // tests the state before it lets go of the grab.
  state_ = STATE_NORMAL;
  flags &= ~FLAG_PRESSED;
  update();
  return 1;
}

long FXKComboButton::onCmdForward(FX::FXObject*, FX::FXSelector, void* ptr) {
  // Passes the command on under the button's own selector, with the button as sender and the data
  // pointer unchanged.
  if (target) target->tryHandle(this, FXSEL(vfx::SEL_COMMAND, message), ptr);
  return 0;
}

// --- Life cycle ----------------------------------------------------------

void FXKComboButton::create() {
  // A button that already has a window is left alone, so repeated calls do not count it twice.
  if (id()) return;
  vfx::FXMenuButton::create();
  if (!counted_) {
    counted_ = true;
    SharedStrips& shared = strips();
    // The old count is tested, so just the first user decodes. If decoding fails, the strips stay
    // null and later buttons do not retry until the count has gone back to 0.
    if (shared.users++ == 0) {
      shared.body = makeStrip(getApp(), bodyData.data, bodyData.size);
      shared.arrow = makeStrip(getApp(), arrowData.data, arrowData.size);
    }
  }
}

void FXKComboButton::destroy() {
  if (!id()) return;
  vfx::FXMenuButton::destroy();
  // Runs after the window is gone, so the strips still exist while the base class takes it down.
  releaseStrips();
}

// --- Geometry and settings -----------------------------------------------

void FXKComboButton::setInsets(FXint left, FXint right, FXint top, FXint bottom) {
  // The caller's insets exclude the one-pixel edge and the arrow. The arrow's room is added to the
  // right padding, from which getArrowX and getArrowWidth derive the split, so padright must not
  // be set without it.
  padleft = left + 1;
  padright = right + ARROW_INSET;
  padtop = top + 1;
  padbottom = bottom + 1;
  recalc();
  update();
}

// The body ends where the arrow begins, and the two parts add up to the full width: width 100 and
// padright 20 give an arrow at 82 that is 18 wide. With padright at 2 or less the arrow part is
// empty and the body takes all 100.
FXint FXKComboButton::getArrowX() const { return width + 2 - std::max(padright, 2); }

FXint FXKComboButton::getArrowWidth() const { return std::max(padright - 2, 0); }

void FXKComboButton::setBackgroundFill(bool fill) {
  if (fill == fillBackground_) return;
  fillBackground_ = fill;
  update();
}

// Null while no created button exists, and also when decoding failed. The pointer is valid only
// until the last button releases the strips.
vfx::FXImage* FXKComboButton::getBodyStrip() { return strips().body; }
vfx::FXImage* FXKComboButton::getArrowStrip() { return strips().arrow; }

// Sets the switch for every button of the process but repaints none; a button shows the change at
// its next paint.
void FXKComboButton::setFramedLookForced(bool forced) { framedLookForced = forced; }

void FXKComboButton::setStripData(const unsigned char* body, vfx::FXuval bodySize, const unsigned char* arrow,
                                  vfx::FXuval arrowSize) {
  // Only the pointer and size are stored, so the caller's bytes must stay valid for as long as a
  // decode may read them. Null restores the built-in strip.
  bodyData = body ? StripData{body, bodySize} : StripData{comboBodyStripPng, comboBodyStripPngSize};
  arrowData = arrow ? StripData{arrow, arrowSize} : StripData{comboArrowStripPng, comboArrowStripPngSize};
}

bool FXKComboButton::usesPaint24() const {
  if (framedLookForced) return false;
  const FX::FXVisual* visual = getApp()->getDefaultVisual();
  return visual && visual->getDepth() >= 24;
}

// --- Painting ------------------------------------------------------------

void FXKComboButton::paint24(FX::FXDCWindow& dc) {
  if (fillBackground_) {
    dc.setForeground(backColor);
    dc.fillRectangle(0, 0, width, height);
  }
  // Here -1 means no frame: an idle or disabled button is drawn flat. Pressed is tested before
  // posted, and posted before hot, so the cursor matters only in the remaining states.
  FXint bodyFrame = -1, arrowFrame = -1;
  if (state_ == STATE_PRESSED) {
    bodyFrame = arrowFrame = FRAME_DOWN;
  } else if (state_ == STATE_POSTED) {
    bodyFrame = FRAME_HOT;
    // While the pane is open, only the arrow looks pushed in; the body keeps the hot frame.
    arrowFrame = FRAME_DOWN;
  } else if (isEnabled() && underCursor()) {
    bodyFrame = arrowFrame = FRAME_HOT;
  }
  if (bodyFrame >= 0) {
    const SharedStrips& shared = strips();
    drawStripFrame(dc, shared.body, bodyFrame, 0, 0, getArrowX(), height);
    drawStripFrame(dc, shared.arrow, arrowFrame, getArrowX(), 0, getArrowWidth(), height);
  }
  drawContents(dc);
}

void FXKComboButton::paint(FX::FXDCWindow& dc) {
  // The bevels do not cover the inside of the parts, so the background is filled here whatever
  // fillBackground_ says.
  dc.setForeground(backColor);
  dc.fillRectangle(0, 0, width, height);
  const FXint arrowX = getArrowX();
  const FXint arrowW = getArrowWidth();
  if (state_ == STATE_PRESSED) {
    drawSunkenRectangle(dc, 0, 0, arrowX, height);
    drawSunkenRectangle(dc, arrowX, 0, arrowW, height);
  } else if (state_ == STATE_POSTED) {
    drawRaisedRectangle(dc, 0, 0, arrowX, height);
    drawSunkenRectangle(dc, arrowX, 0, arrowW, height);
  } else if (isEnabled() && underCursor()) {
    drawRaisedRectangle(dc, 0, 0, arrowX, height);
    drawRaisedRectangle(dc, arrowX, 0, arrowW, height);
  }
  drawContents(dc);
}

void FXKComboButton::drawContents(FX::FXDCWindow& dc) {
  FXint tw = 0, th = 0, iw = 0, ih = 0, tx, ty, ix, iy;
  if (!label.empty()) {
    tw = labelWidth(label);
    th = labelHeight(label);
  }
  if (icon) {
    iw = icon->getWidth();
    ih = icon->getHeight();
  }
  // Sizes left at 0 stand for a missing label or icon, so the same placement code serves a button
  // with either, both or neither.
  just_x(tx, ix, tw, iw);
  just_y(ty, iy, th, ih);
  if (icon) {
    if (!isEnabled())
      dc.drawIconSunken(icon, ix, iy);
    else if (state_ == STATE_NORMAL && underCursor())
      dc.drawIconShaded(icon, ix, iy);
    else
      dc.drawIcon(icon, ix, iy);
  }
  if (!label.empty()) {
    dc.setFont(font);
    if (!isEnabled()) {
      // A disabled label is drawn twice, first in the highlight colour one pixel right and down,
      // then in the shadow colour on top, for an engraved look. The order matters, as the second
      // pass must cover the first.
      dc.setForeground(hiliteColor);
      drawLabel(dc, label, hotoff, tx + 1, ty + 1, tw, th);
      dc.setForeground(shadowColor);
      drawLabel(dc, label, hotoff, tx, ty, tw, th);
    } else {
      dc.setForeground(textColor);
      drawLabel(dc, label, hotoff, tx, ty, tw, th);
      // The focus rectangle stays inside the body, one pixel within the border: with border 2 and
      // an arrow at 82 it starts at x 3 and is 82 - 4 - 2 = 76 wide.
      if (hasFocus()) dc.drawFocusRectangle(border + 1, border + 1, getArrowX() - 2 * border - 2, height - 2 * border - 2);
    }
  }
  // The arrow: a small triangle pointing down, centred in the arrow part.
  const FXint ax = getArrowX() + (padright - 13) / 2;
  const FXint ay = (height - 5) / 2;
  // With width 100, padright 20 and height 23, ax is 82 + 3 = 85 and ay is 9, so the corners are
  // (86, 9), (90, 14) and (95, 9).
  const FX::FXPoint points[3] = {FX::FXPoint(ax + 1, ay), FX::FXPoint(ax + 5, ay + 5), FX::FXPoint(ax + 10, ay)};
  dc.setForeground(isEnabled() ? textColor : shadowColor);
  dc.fillPolygon(points, 3);
}
