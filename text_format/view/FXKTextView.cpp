/*
 * Shows a laid-out document in a FOX scroll area and keeps text width, scroll bars, scroll
 * position and embedded controls in step. New text, margins or a changed text width set
 * FLAG_RECALC; the next layout() or content size question then goes through relayout(), which
 * works with the width held in textWidth_. Scroll positions are zero or negative, so a window
 * point is a document point plus margin plus position. Scrolling ends in moveContents(), which
 * gives the layout its offset and carries the controls along.
 */
#include "text_format/view/FXKTextView.h"

#include <algorithm>

FXDEFMAP(FXKTextView) FXKTextViewMap[] = {
    FXMAPFUNC(vfx::SEL_PAINT, 0, FXKTextView::onPaint),
    FXMAPFUNC(vfx::SEL_MOTION, 0, FXKTextView::onMotion),
    FXMAPFUNC(vfx::SEL_LEAVE, 0, FXKTextView::onLeave),
    FXMAPFUNC(vfx::SEL_FOCUSIN, 0, FXKTextView::onFocusIn),
    FXMAPFUNC(vfx::SEL_FOCUSOUT, 0, FXKTextView::onFocusOut),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONPRESS, 0, FXKTextView::onLeftBtnPress),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONRELEASE, 0, FXKTextView::onLeftBtnRelease),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKTextView::ID_ANCHOR, FXKTextView::onCmdAnchor),
    FXMAPFUNC(vfx::SEL_KEYPRESS, 0, FXKTextView::onKeyPress),
    FXMAPFUNC(vfx::SEL_KEYRELEASE, 0, FXKTextView::onKeyRelease),
    FXMAPFUNC(vfx::SEL_KEYPRESS, FX::FXWindow::ID_HOTKEY, FXKTextView::onShellKeyPress),
    FXMAPFUNC(vfx::SEL_KEYRELEASE, FX::FXWindow::ID_HOTKEY, FXKTextView::onShellKeyRelease),
    FXMAPFUNC(vfx::SEL_SETTINGCHANGED, 0, FXKTextView::onSettingChanged),
    FXMAPFUNC(vfx::SEL_QUERY_TIP, 0, FXKTextView::onQueryTip),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKTextView::ID_COPY, FXKTextView::onCmdCopy),
    FXMAPFUNC(vfx::SEL_CLIPBOARD_LOST, 0, FXKTextView::onClipboardLost),
    FXMAPFUNC(vfx::SEL_CLIPBOARD_REQUEST, 0, FXKTextView::onClipboardRequest),
    FXMAPFUNC(vfx::SEL_SELECTION_REQUEST, 0, FXKTextView::onSelectionRequest),
    FXMAPFUNC(vfx::SEL_UNGRABBED, 0, FXKTextView::onUngrabbed),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKTextView::ID_SELECT_ALL, FXKTextView::onCmdSelectAll),
    FXMAPFUNC(vfx::SEL_TIMEOUT, FX::FXWindow::ID_AUTOSCROLL, FXKTextView::onAutoScroll),
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONPRESS, 0, FXKTextView::onRightBtnPress),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKTextView::ID_COPY_ALL, FXKTextView::onCmdCopyAll),
    FXMAPFUNC(vfx::SEL_CHORE, FXKTextView::ID_HEIGHT_CHANGED, FXKTextView::onChoreHeight),
};

FXIMPLEMENT(FXKTextView, FX::FXScrollArea, FXKTextViewMap, ARRAYNUMBER(FXKTextViewMap))

FXKTextView::FXKTextView(FX::FXComposite* parent, FX::FXObject* tgt, FXSelector sel, FXuint options, FXint x,
                         FXint y, FXint w, FXint h)
    : FX::FXScrollArea(parent, options, x, y, w, h) {
  target = tgt;
  message = sel;
  flags |= FLAG_ENABLED | FLAG_RECALC;
  setLayout(new FXKTextLayoutView(this, (options & TEXTVIEW_JUSTIFY) ? FXKTextLayout::LAYOUT_JUSTIFY : 0));
}

FXKTextView::~FXKTextView() {
  *alive_ = false;
  // A chore left queued would call back into a deleted view.
  getApp()->removeChore(this, ID_HEIGHT_CHANGED);
  destroyContextMenu();
  // The layout's embedded controls are children of this window: they go
  // with the layout, before FOX deletes the remaining children.
  layout_.reset();
}

// --- Painting ------------------------------------------------------------

long FXKTextView::onPaint(FX::FXObject*, FXSelector, void* ptr) {
  FX::FXEvent* event = static_cast<FX::FXEvent*>(ptr);
  FX::FXDCWindow window(this, event);
  vfx::FXDrawContext dc(window);
  paintDocument(dc, TextRect{event->rect.x, event->rect.y, event->rect.w, event->rect.h});
  return 1;
}

// The window area becomes the document area to paint, while the DC origin moves the other way.
// With a top margin of 4 and pos_y at -100, window row 0 is document row 96; the DC is shifted by
// -96, so that row lands on 0 again.
void FXKTextView::paintDocument(FX::FXDC& target, const TextRect& windowArea) {
  vfx::FXDrawContext dc(target);
  TextRect area = windowArea;
  viewToDocument(area.x, area.y);
  dc.translate(marginLeft_ + pos_x, marginTop_ + pos_y);
  if (layout_) layout_->paint(dc, area, false, 0);
  viewState_ |= STATE_PAINTED;
}

void FXKTextView::doPrint(FX::FXDC& dc) {
  if (layout_) layout_->print(dc);
}

// --- The text ------------------------------------------------------------

bool FXKTextView::setText(const vfx::FXWString& markup) {
  // Both bars go first so that getTextWidth() below gives the text the full width; layout() brings
  // back those the new text needs.
  horizontal->hide();
  vertical->hide();
  viewState_ |= STATE_REPLACING;
  layout_->clearSelection();
  applySelectionRule();
  const bool result = layout_->setText(markup);
  // The flag has to fall before the layout steps below, since relayout() does nothing while it is
  // set.
  viewState_ &= ~STATE_REPLACING;
  textWidth_ = getTextWidth(width);
  layout_->layout(textWidth_, std::max(height - marginTop_ - marginBottom_, 0), true);
  if (id()) {
    layout_->create();
    lowerControls();
  }
  relayout();
  updateViewRect();
  flags |= FLAG_RECALC;
  viewState_ |= STATE_NEW_TEXT;
  recalc();
  update();
  return result;
}

void FXKTextView::setMargins(int left, int right, int top, int bottom) {
  marginLeft_ = left;
  marginRight_ = right;
  marginTop_ = top;
  marginBottom_ = bottom;
  layout_->setMargins(left, right, top, bottom);
  flags |= FLAG_RECALC;
  recalc();
  update();
}

void FXKTextView::setTextColor(const vfx::FXStockColor& colour) { layout_->setTextColor(colour); }

void FXKTextView::setBackColor(FXColor colour) {
  if (layout_) layout_->setBackColor(vfx::FXStockColor(colour));
  FX::FXScrollArea::setBackColor(colour);
}

void FXKTextView::setLayout(FXKTextLayoutView* layout) {
  // Resetting to the layout already held would delete it, so that case only applies colours and
  // margins again.
  if (layout != layout_.get()) layout_.reset(layout);
  if (!layout_) return;
  if ((options & TEXTVIEW_PARENT_BACKGROUND) && getParent()) {
    layout_->setBackColor(vfx::FXStockColor(getParent()->getBackColor()));
    FX::FXScrollArea::setBackColor(getParent()->getBackColor());
  } else {
    layout_->setBackColor(vfx::FXStockColor::stock(vfx::FXApp::of(getApp()), vfx::FXApp::COLOR_WINDOW));
  }
  layout_->setMargins(marginLeft_, marginRight_, marginTop_, marginBottom_);
}

FX::FXString FXKTextView::getText() const { return layout_ ? layout_->getTitle().toFXString() : FX::FXString(); }

// --- Sizes ---------------------------------------------------------------

FXint FXKTextView::getDefaultWidth() {
  if (viewState_ & STATE_REPLACING) return 0;
  return layout_->getDefaultWidth() + marginLeft_ + marginRight_;
}

FXint FXKTextView::getHeightForWidth(FXint w) {
  if (viewState_ & STATE_REPLACING) return 0;
  // The margins come off for the text and go back onto the answer: with margins of 4, a width of
  // 200 is measured at 192 and 8 is added to the height.
  return layout_->getHeightForWidth(std::max(w - marginLeft_ - marginRight_, 0)) + marginTop_ + marginBottom_;
}

FXint FXKTextView::getDefaultHeight() {
  if (viewState_ & STATE_REPLACING) return 0;
  // FOX asks without a width: the height at the width the view has, or at
  // its default width before it has one.
  return getHeightForWidth(width > 1 ? width : getDefaultWidth());
}

FXint FXKTextView::getMinimalWidth() {
  if (viewState_ & STATE_REPLACING) return 0;
  return layout_->getMinimalWidth() + marginLeft_ + marginRight_;
}

FXint FXKTextView::getMinimalHeight(FXint w) { return getHeightForWidth(w); }

FXint FXKTextView::getContentWidth() {
  if (flags & FLAG_RECALC) relayout();
  return layout_->getExtentWidth() + marginLeft_ + marginRight_;
}

FXint FXKTextView::getContentHeight() {
  if (flags & FLAG_RECALC) relayout();
  return layout_->getHeight() + marginTop_ + marginBottom_;
}

// --- The view's own operations --------------------------------------------

void FXKTextView::relayout() {
  // Uses textWidth_ as it stands, so a caller that changes the window width or the vertical bar
  // must set it first. Only the height is worked out here.
  if (viewState_ & STATE_REPLACING) return;
  int h = height - marginTop_ - marginBottom_;
  if (horizontal->shown()) h -= horizontal->getDefaultHeight();
  layout_->layout(textWidth_, std::max(h, 0), false);
  update();
  flags &= ~FLAG_RECALC;
}

int FXKTextView::getTextWidth(int windowWidth) {
  int w = windowWidth - marginLeft_ - marginRight_;
  if (vertical->shown()) w -= vertical->getDefaultWidth();
  return std::max(w, 0);
}

void FXKTextView::viewToDocument(int& x, int& y) const {
  x -= marginLeft_ + pos_x;
  y -= marginTop_ + pos_y;
}

void FXKTextView::documentToView(int& x, int& y) const {
  x += marginLeft_ + pos_x;
  y += marginTop_ + pos_y;
}

namespace {

// The scroll position on one axis that shows `p` (in content coordinates)
// with the least movement.
int scrollToShow(int position, int p, int viewport) {
  // The sum is where the point falls in the viewport, widened so that it cannot overflow. For a
  // viewport of 100 at position 0, p = 150 gives -50, the far edge; from there p = 20 falls at -30
  // and gives -20, the near edge.
  if (static_cast<long long>(p) + position > viewport) return viewport - p;
  if (static_cast<long long>(p) + position < 0) return -p;
  return position;
}

}  // namespace

void FXKTextView::makePointVisible(int x, int y) {
  setPosition(scrollToShow(pos_x, x, getViewportWidth()), scrollToShow(pos_y, y, getViewportHeight()));
}

void FXKTextView::makeRectVisible(int x1, int y1, int x2, int y2, bool addMargins) {
  if (addMargins) {
    x1 += marginLeft_;
    x2 += marginLeft_;
    y1 += marginTop_;
    y2 += marginTop_;
  }
  // The far corner is tried first and the near one starts from its result. For rows 50 to 250 in a
  // viewport of 100 at 0, the first step gives -150 and the second -50, which puts row 50 at the
  // top.
  int px = scrollToShow(pos_x, x2, getViewportWidth());
  int py = scrollToShow(pos_y, y2, getViewportHeight());
  // The near corner wins when both do not fit.
  px = scrollToShow(px, x1, getViewportWidth());
  py = scrollToShow(py, y1, getViewportHeight());
  setPosition(px, py);
}

void FXKTextView::updateViewRect() { layout_->setViewRect(marginLeft_, marginTop_, width, height); }

// --- FOX -----------------------------------------------------------------

void FXKTextView::create() {
  FX::FXScrollArea::create();
  // Kept so that destroy() removes the key that was added, even if the layout's own has changed
  // since.
  addedHotKey_ = layout_->getHotKey();
  if (addedHotKey_) addHotKey(addedHotKey_);
  layout_->create();
  lowerControls();
}

// Embedded controls are marked by a user data of 1, here and in moveContents(); children without a
// window yet are passed over.
void FXKTextView::lowerControls() {
  // Embedded controls stay below the scroll bars.
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    if (child->getUserData() == reinterpret_cast<void*>(1) && child->id()) child->lower();
}

void FXKTextView::destroy() {
  if (layout_) layout_->resetContent();
  if (addedHotKey_) remHotKey(addedHotKey_);
  addedHotKey_ = 0;
  destroyContextMenu();
  // Nothing of a drag, nor the selections, outlives the window.
  pressed_ = 0;
  stopAutoScroll();
  // Grab and selections belong to the window, so they go before the base class destroys it.
  if (grabbed()) ungrab();
  if (hasSelection()) releaseSelection();
  if (hasClipboard()) releaseClipboard();
  FX::FXScrollArea::destroy();
}

void FXKTextView::hide() {
  destroyContextMenu();
  FX::FXScrollArea::hide();
}

void FXKTextView::recalc() {
  if (layout_) layout_->invalidateLayout();
  FX::FXScrollArea::recalc();
}

void FXKTextView::position(FXint x, FXint y, FXint w, FXint h) {
  // Comes before the base call, which can run layout() and set textWidth_ to the new value; the
  // change would then go unnoticed.
  noteWidthChange(w, h);
  FX::FXScrollArea::position(x, y, w, h);
  updateViewRect();
}

void FXKTextView::resize(FXint w, FXint h) {
  noteWidthChange(w, h);
  FX::FXScrollArea::resize(w, h);
  updateViewRect();
}

void FXKTextView::noteWidthChange(FXint w, FXint h) {
  if (getTextWidth(w) == textWidth_) return;
  flags |= FLAG_RECALC;
  // A view of fixed height has nothing to renegotiate. Removing the chore before adding it leaves
  // one pending, however many size changes arrive before it runs.
  if (!(options & LAYOUT_FIX_HEIGHT) && getParent() && getHeightForWidth(w) != h)
    getApp()->removeChore(this, ID_HEIGHT_CHANGED), getApp()->addChore(this, ID_HEIGHT_CHANGED);
}

long FXKTextView::onChoreHeight(FX::FXObject*, FXSelector, void*) {
  recalc();
  return 1;
}

void FXKTextView::layout() {
  if (viewState_ & STATE_REPLACING) return;
  if (getMinimalWidth() <= width) horizontal->hide();
  if (getHeightForWidth(width) <= height) vertical->hide();
  // A bar that comes or goes changes the text width, and with it the height and perhaps the need
  // for the bar. A 300 wide view lays out at 292, the base class shows a 15 wide vertical bar, and
  // the second round lays out at 277. The limit of two keeps bars from toggling without end.
  for (int round = 0; round < 2; ++round) {
    const bool hShown = horizontal->shown(), vShown = vertical->shown();
    textWidth_ = getTextWidth(width);
    relayout();
    const int oldX = pos_x, oldY = pos_y;
    FX::FXScrollArea::layout();
    // The base class can pull the scroll position back when the content shrinks; the layout then
    // runs again for the new position.
    if (pos_x != oldX || pos_y != oldY) relayout();
    if (hShown == horizontal->shown() && vShown == vertical->shown()) break;
    if (!horizontal->shown() && !vertical->shown()) break;
  }
  updateViewRect();
  if (FX::FXFont* font = layout_->getLayoutFont(0)) {
    vertical->setLine(std::max(font->getFontHeight(), 1));
    horizontal->setLine(std::max(font->getTextWidth(" ", 1), 1));
  }
  // Until the first paint, layouts keep scrolling there, as the size may still be settling;
  // afterwards only new text does, so a resize leaves the reader's place alone.
  if ((viewState_ & STATE_NEW_TEXT) || !(viewState_ & STATE_PAINTED)) {
    TextRect r;
    if (layout_->getMakeVisibleRect(r)) makeRectVisible(r.x, r.y, r.x + r.w, r.y + r.h, true);
    viewState_ &= ~STATE_NEW_TEXT;
  }
  flags &= ~FLAG_DIRTY;
}

void FXKTextView::moveContents(FXint x, FXint y) {
  FX::FXRegion dirty;
  layout_->getDirtyRegion(dirty);
  const int dx = x - pos_x, dy = y - pos_y;
  pos_x = x;
  pos_y = y;
  layout_->setScrollOffset(-x, -y);
  TextRect water;
  // With a water image or, once the window exists, a dirty region, shifting the old pixels is not
  // enough and everything is repainted. Otherwise they are moved by dx and dy, and FOX repaints
  // the strip laid bare.
  if (layout_->getWaterImageRect(water) || (id() && !dirty.empty()))
    update();
  else
    scroll(0, 0, viewport_w, viewport_h, dx, dy);
  // Controls are windows of their own, so scrolling the view's pixels does not move them.
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    if (child->getUserData() == reinterpret_cast<void*>(1))
      child->move(child->getX() + dx, child->getY() + dy);
}

long FXKTextView::onSettingChanged(FX::FXObject* sender, FXSelector sel, void* ptr) {
  flags |= FLAG_RECALC;
  layout_->layout(textWidth_, std::max(height - marginTop_ - marginBottom_, 0), true);
  FX::FXScrollArea::handle(sender, sel, ptr);
  return 1;
}

void FXKTextView::destroyContextMenu() { contextMenu_.reset(); }

