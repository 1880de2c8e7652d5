/*
 * Lines up buttons at a common width and reports its own creation and destruction to an optional
 * target. The width rule lives in one helper used by both the size query and the layout, so the
 * size asked for matches the placement. Towards the panel the bar answers for its caption, which
 * gets it an entry in the panel's menu, and passes right clicks on so that the menu opens. With
 * 24-bit painting it draws its own face and edge lines; otherwise the toolkit paints it.
 */
#include "browser_views/widgets/FXKExplorerToolbar.h"

#include <algorithm>

using vfx::FXint;

FXDEFMAP(FXKExplorerToolbar) FXKExplorerToolbarMap[] = {
    FXMAPFUNC(vfx::SEL_PAINT, 0, FXKExplorerToolbar::onPaint),
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONPRESS, 0, FXKExplorerToolbar::onRightBtnPress),
    FXMAPFUNC(vfx::SEL_COMMAND, vfx::FXWindow::ID_GETSTRINGVALUE, FXKExplorerToolbar::onCmdGetStringValue),
    FXMAPFUNC(vfx::SEL_UPDATE, vfx::FXWindow::ID_TOGGLESHOWN, FXKExplorerToolbar::onUpdToggleShown),
};
FXIMPLEMENT(FXKExplorerToolbar, FX::FXToolBar, FXKExplorerToolbarMap, ARRAYNUMBER(FXKExplorerToolbarMap))

FXKExplorerToolbar::FXKExplorerToolbar(vfx::FXComposite* parent, FX::FXObject* notifyTarget, vfx::FXuint options,
                                       FXint x, FXint y, FXint width, FXint height, FXint padLeft, FXint padRight,
                                       FXint padTop, FXint padBottom, FXint hSpacing, FXint vSpacing)
    // Without a dock site: no grip, no floating.
    : FX::FXToolBar(parent, options, x, y, width, height, padLeft, padRight, padTop, padBottom, hSpacing, vSpacing),
      notifyTarget_(notifyTarget) {
  // Right clicks on the bar itself open the panel's menu.
  flags |= FLAG_ENABLED;
}

// --- Handlers ------------------------------------------------------------

long FXKExplorerToolbar::onPaint(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (!vfx::IsUsingPaint24()) return FX::FXToolBar::onPaint(sender, sel, ptr);
  FX::FXDCWindow dc(this, static_cast<FX::FXEvent*>(ptr));
  paint24(dc);
  return 1;
}

long FXKExplorerToolbar::onRightBtnPress(FX::FXObject*, FX::FXSelector sel, void* ptr) {
  // The panel's menu belongs to the whole strip.
  return getParent() ? getParent()->handle(this, sel, ptr) : 0;
}

long FXKExplorerToolbar::onCmdGetStringValue(FX::FXObject*, FX::FXSelector, void* ptr) {
  // Returning 1 marks the request as answered, which is what makes the panel's fillMenu() add an
  // entry for this bar.
  if (ptr) *static_cast<FX::FXString*>(ptr) = caption_.toFXString();
  return 1;
}

long FXKExplorerToolbar::onUpdToggleShown(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (options & EXPLORERTOOLBAR_ALWAYS) {
    // Hides the menu entry that asks, so a bar with this option offers nothing to switch it off
    // with.
    sender->handle(this, FXSEL(vfx::SEL_COMMAND, vfx::FXWindow::ID_HIDE), nullptr);
    return 1;
  }
  return FX::FXToolBar::onUpdToggleShown(sender, sel, ptr);
}

// --- Life cycle ----------------------------------------------------------

void FXKExplorerToolbar::create() {
  vfx::FXComposite::create();
  // Sent after the base call, so the target hears of the bar once its window and children have
  // been created.
  if (notifyTarget_) notifyTarget_->handle(this, FXSEL(vfx::SEL_CREATE, 0), nullptr);
}

void FXKExplorerToolbar::destroy() {
  // Sent before the base call, while the window still exists. The id test keeps a bar that was
  // never created, or is already destroyed, from reporting.
  if (notifyTarget_ && id()) notifyTarget_->handle(this, FXSEL(vfx::SEL_DESTROY, 0), nullptr);
  vfx::FXComposite::destroy();
}

// --- Geometry ------------------------------------------------------------

FXint FXKExplorerToolbar::widestChild() const {
  FXint widest = 0;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    if (child->shown()) widest = std::max(widest, child->getDefaultWidth());
  return widest;
}

FXint FXKExplorerToolbar::childWidth(FX::FXWindow* child, FXint widest) const {
  // Buttons of 40 and 64 with a separator of 6 come out as 64, 64 and 6; with the own-width option
  // as 40, 64 and 6.
  if ((options & EXPLORERTOOLBAR_OWNWIDTH) || child->isMemberOf(FXMETACLASS(FX::FXVerticalSeparator)))
    return child->getDefaultWidth();
  return widest;
}

void FXKExplorerToolbar::layout() {
  const FXint widest = widestChild();
  const FXint top = padtop + border;
  // Children get the full inner height whatever height they ask for.
  const FXint inner = height - padtop - padbottom - 2 * border;
  FXint x = padleft + border;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext()) {
    if (!child->shown()) continue;
    const FXint w = childWidth(child, widest);
    child->position(x, top, w, inner);
    x += w + hspacing;
  }
  flags &= ~FLAG_DIRTY;
}

FXint FXKExplorerToolbar::getDefaultWidth() {
  const FXint widest = widestChild();
  FXint total = 0;
  bool any = false;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext()) {
    if (!child->shown()) continue;
    // Spacing is counted after the last child too: widths 64, 64 and 6 with a spacing of 2 give
    // 140 before padding and border.
    total += childWidth(child, widest) + hspacing;
    any = true;
  }
  // A bar with nothing shown asks for no width at all, not even its padding.
  return any ? total + padleft + padright + 2 * border : 0;
}

FXint FXKExplorerToolbar::getDefaultHeight() {
  FXint tallest = 0;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    if (child->shown()) tallest = std::max(tallest, child->getDefaultHeight());
  return tallest + padtop + padbottom + 2 * border;
}

// --- Painting ------------------------------------------------------------

void FXKExplorerToolbar::paint24(FX::FXDCWindow& dc) {
  dc.setForeground(backColor);
  dc.fillRectangle(0, 0, width, height);
  // This is the toolkit's FRAME_THICK bit, so a bar created with that frame option gets the lines
  // as well.
  if (options & EXPLORERTOOLBAR_HILITE) {
    const FXColor previous = dc.getForeground();
    dc.setForeground(hiliteColor);
    dc.drawLine(0, 0, width, 0);
    dc.drawLine(0, 0, 0, height);
    dc.setForeground(shadowColor);
    // Starts at 1 to leave the corner pixel to the light top line; in a bar 100 wide it stands at
    // x = 99.
    dc.drawLine(width - 1, 1, width - 1, height - 1);
    // Puts the back colour back, so drawing that follows does not inherit the shadow colour.
    dc.setForeground(previous);
  }
}
