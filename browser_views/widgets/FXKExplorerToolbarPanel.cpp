/*
 * Holds tool bars side by side, scrolls them when they do not fit, and owns the icon size and
 * label setting their buttons follow. offset_ is 0 or negative and shifts the content to the left;
 * layout measures contentWidth_, and the scroll commands use that figure to limit the offset and
 * to show or hide the two arrows lying over the content. A right click builds a fresh menu listing
 * the bars and the view modes. Its view commands change the mode, refresh the children and then
 * ask for a new layout.
 */
#include "browser_views/widgets/FXKExplorerToolbarPanel.h"

#include <algorithm>

#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

using vfx::FXint;
using vfx::FXuint;

FXDEFMAP(FXKExplorerToolbarPanel) FXKExplorerToolbarPanelMap[] = {
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONPRESS, 0, FXKExplorerToolbarPanel::onRightBtnPress),
    FXMAPFUNCS(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_SMALL_ICONS, FXKExplorerToolbarPanel::ID_LARGE_ICONS,
               FXKExplorerToolbarPanel::onCmdIconSize),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_TEXT_LABELS, FXKExplorerToolbarPanel::onCmdTextLabels),
    FXMAPFUNCS(vfx::SEL_UPDATE, FXKExplorerToolbarPanel::ID_SMALL_ICONS, FXKExplorerToolbarPanel::ID_LARGE_ICONS,
               FXKExplorerToolbarPanel::onUpdIconSize),
    FXMAPFUNC(vfx::SEL_UPDATE, FXKExplorerToolbarPanel::ID_TEXT_LABELS, FXKExplorerToolbarPanel::onUpdTextLabels),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_SCROLL_RIGHT, FXKExplorerToolbarPanel::onCmdScrollRight),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_SCROLL_LEFT, FXKExplorerToolbarPanel::onCmdScrollLeft),
};
FXIMPLEMENT(FXKExplorerToolbarPanel, vfx::FXHorizontalFrame, FXKExplorerToolbarPanelMap,
            ARRAYNUMBER(FXKExplorerToolbarPanelMap))

namespace {

// A layout whose children change their widths with each pass would never
// settle; a few passes are always enough for children that do not.
constexpr int MAX_LAYOUT_PASSES = 4;

// ARROW_REPEAT keeps sending the command while the button is held, so scrolling goes on step by
// step.
constexpr FXuint ARROW_STYLE = vfx::ARROW_TOOLBAR | vfx::ARROW_REPEAT | vfx::FRAME_RAISED | vfx::LAYOUT_FILL_Y;

FX::FXString caption(std::uint32_t message) {
  return vfx::fxhotkeylabel(vfx::FXWString(Common::translateMessage(message)));
}

}  // namespace

FXKExplorerToolbarPanel::FXKExplorerToolbarPanel(vfx::FXComposite* parent, FXuint options)
    : vfx::FXHorizontalFrame(parent, options, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) {
  // The left arrow is the first child, the right one the second; the
  // content follows them.
  leftArrow_ = new vfx::FXArrowButton(this, this, ID_SCROLL_LEFT, ARROW_STYLE | vfx::ARROW_LEFT, 0, 0, 0, 0, 2, 2, 2,
                                      2);
  rightArrow_ = new vfx::FXArrowButton(this, this, ID_SCROLL_RIGHT, ARROW_STYLE | vfx::ARROW_RIGHT, 0, 0, 0, 0, 2, 2,
                                       2, 2);
  // Both start hidden; the layout shows them once it knows whether the content fits.
  leftArrow_->hide();
  rightArrow_->hide();
}

FXKExplorerToolbarPanel::~FXKExplorerToolbarPanel() {
  // The menu belongs to the panel and is freed here if destroy() has not done so already.
  delete menu_;
  menu_ = nullptr;
}

// --- Handlers ------------------------------------------------------------

long FXKExplorerToolbarPanel::onRightBtnPress(FX::FXObject*, FX::FXSelector, void*) {
  // The menu has to outlive this handler, as its commands arrive while it is up. The previous one
  // is therefore freed only when the next is opened, or with the panel.
  delete menu_;
  menu_ = new vfx::FXMenuPane(this);
  if (!fillMenu(menu_)) return 0;
  menu_->create();
  FXint x = 0, y = 0;
  FXuint buttons = 0;
  // The menu is placed in root window coordinates, so the position is asked of the root and not of
  // the panel.
  getRoot()->getCursorPosition(x, y, buttons);
  menu_->popup(nullptr, x, y);
  return 1;
}

long FXKExplorerToolbarPanel::onCmdIconSize(FX::FXObject*, FX::FXSelector sel, void*) {
  // Turns the command's distance from ID_SMALL_ICONS into the same distance from VIEWMODE_SMALL,
  // so the ids and the sizes must keep the same order. onUpdIconSize() relies on this too.
  const FXuint size = FXSELID(sel) - ID_SMALL_ICONS + VIEWMODE_SMALL;
  if ((viewMode_ & VIEWMODE_SIZEMASK) != size) {
    // Replaces the size bits only; the label bit survives.
    viewMode_ = (viewMode_ & ~VIEWMODE_SIZEMASK) | size;
    // The buttons must take their new icons before the layout asks for their widths. The offset
    // goes back to the start, since it was measured against the old widths.
    applyViewMode();
    offset_ = 0;
    recalc();
  }
  return 1;
}

long FXKExplorerToolbarPanel::onCmdTextLabels(FX::FXObject*, FX::FXSelector, void*) {
  viewMode_ ^= VIEWMODE_LABELS;
  // The offset is kept here; if the content has become shorter, the next layout corrects it.
  applyViewMode();
  recalc();
  return 1;
}

long FXKExplorerToolbarPanel::onUpdIconSize(FX::FXObject* sender, FX::FXSelector sel, void*) {
  const FXuint size = FXSELID(sel) - ID_SMALL_ICONS + VIEWMODE_SMALL;
  const bool on = (viewMode_ & VIEWMODE_SIZEMASK) == size;
  sender->handle(this, FXSEL(vfx::SEL_COMMAND, on ? vfx::FXWindow::ID_CHECK : vfx::FXWindow::ID_UNCHECK), nullptr);
  return 1;
}

long FXKExplorerToolbarPanel::onUpdTextLabels(FX::FXObject* sender, FX::FXSelector, void*) {
  const bool on = (viewMode_ & VIEWMODE_LABELS) != 0;
  sender->handle(this, FXSEL(vfx::SEL_COMMAND, on ? vfx::FXWindow::ID_CHECK : vfx::FXWindow::ID_UNCHECK), nullptr);
  return 1;
}

// With 300 available, a content of 500 and a step of 40, the limit is -200: from -180 the offset
// goes to -200, not -220. Content that fits has the limit 0.
long FXKExplorerToolbarPanel::onCmdScrollRight(FX::FXObject*, FX::FXSelector, void*) {
  // Not so far that the content's end comes left of the panel's inside.
  setOffset(std::max(offset_ - step_, std::min(availableWidth() - contentWidth_, 0)));
  flags &= ~FLAG_TIP;
  return 0;
}

long FXKExplorerToolbarPanel::onCmdScrollLeft(FX::FXObject*, FX::FXSelector, void*) {
  // The offset never goes above 0: from -30 a step of 40 ends at 0.
  setOffset(std::min(offset_ + step_, 0));
  flags &= ~FLAG_TIP;
  return 0;
}

// --- Menu and view mode --------------------------------------------------

bool FXKExplorerToolbarPanel::fillMenu(vfx::FXMenuPane* pane) {
  // The caller takes false as a sign to pop up nothing.
  if (options & EXPLORERTOOLBARPANEL_NOMENU) return false;
  for (FX::FXWindow* child = firstContent(); child; child = child->getNext()) {
    FX::FXString text;
    // Only enabled children that answer with a caption are listed. This is why an explorer tool
    // bar sets its enabled flag and returns 1 for the request.
    if (!child->isEnabled() || !child->handle(this, FXSEL(vfx::SEL_COMMAND, vfx::FXWindow::ID_GETSTRINGVALUE), &text))
      continue;
    // The entry's target is the bar itself, which shows or hides itself and also answers the
    // entry's update requests.
    new vfx::FXMenuCheck(pane, text, child, vfx::FXWindow::ID_TOGGLESHOWN);
  }
  // The separator is needed only when at least one bar was listed above it.
  if (pane->getFirst()) new vfx::FXMenuSeparator(pane);
  new vfx::FXMenuRadio(pane, caption(Common::Msg::ViewSmallIcons), this, ID_SMALL_ICONS);
  new vfx::FXMenuRadio(pane, caption(Common::Msg::ViewMediumIcons), this, ID_MEDIUM_ICONS);
  new vfx::FXMenuRadio(pane, caption(Common::Msg::ViewLargeIcons), this, ID_LARGE_ICONS);
  new vfx::FXMenuSeparator(pane);
  new vfx::FXMenuCheck(pane, caption(Common::Msg::ViewTextLabels), this, ID_TEXT_LABELS);
  return true;
}

void FXKExplorerToolbarPanel::setViewMode(FXuint mode) {
  if (mode == viewMode_) return;
  viewMode_ = mode;
  // Stores the mode and asks for a layout, but does not refresh the children; their icons and
  // texts follow at their next refresh with REFRESH_VIEWMODE.
  recalc();
}

void FXKExplorerToolbarPanel::applyViewMode() { vfx::fxrefreshchildren(this, REFRESH_VIEWMODE); }

bool FXKExplorerToolbarPanel::readSettings() {
  if (!vfx::FXSettingsWindow::readSettings()) return false;
  // The present mode is the default, so settings without this entry leave it as it is.
  viewMode_ = getWindowSettings()->readUnsigned("ViewMode", viewMode_);
  return true;
}

void FXKExplorerToolbarPanel::writeSettings() {
  if (hasStoredSettings()) getWindowSettings()->writeUnsigned("ViewMode", viewMode_);
}

// --- Scrolling -----------------------------------------------------------

FX::FXWindow* FXKExplorerToolbarPanel::firstContent() const { return rightArrow_ ? rightArrow_->getNext() : nullptr; }

FXint FXKExplorerToolbarPanel::availableWidth() const { return width - padleft - padright - 2 * border; }

// Scrolls by moving the children and without a new layout: from -40 to -90 they move by -50. It
// depends on contentWidth_ from the last layout to decide on the right arrow.
void FXKExplorerToolbarPanel::setOffset(FXint offset) {
  const FXint shift = offset - offset_;
  if (shift)
    for (FX::FXWindow* child = firstContent(); child; child = child->getNext())
      child->move(child->getX() + shift, child->getY());
  offset_ = offset;
  if (offset_ < 0) {
    leftArrow_->show();
    // The arrows were created first and share the content's area, so they must be raised to stay
    // visible above it.
    leftArrow_->raise();
  } else {
    leftArrow_->hide();
  }
  if (offset_ + contentWidth_ > availableWidth()) {
    rightArrow_->show();
    rightArrow_->raise();
  } else {
    rightArrow_->hide();
  }
  update();
}

// --- Geometry ------------------------------------------------------------

FXint FXKExplorerToolbarPanel::getDefaultWidth() {
  FXint sum = 0;
  for (FX::FXWindow* child = firstContent(); child; child = child->getNext())
    if (child->shown()) sum += child->getDefaultWidth();
  // With no bar shown the panel asks for no width, so padding and border do not keep an empty
  // strip open.
  return sum ? sum + padleft + padright + 2 * border : 0;
}

// Places the content once for the current offset and then checks that offset. Returns true when it
// had to be changed, since the children were placed with the old one and need another pass.
bool FXKExplorerToolbarPanel::layoutOnce() {
  const FXint left = padleft + border;
  const FXint available = availableWidth();
  const FXint top = padtop + border;
  const FXint inner = height - padtop - padbottom - 2 * border;
  FXint x = left + offset_;
  FXint right = (width - border - padright) + offset_;
  FX::FXWindow* last = nullptr;
  for (FX::FXWindow* child = firstContent(); child; child = child->getNext())
    if (child->shown()) last = child;
  contentWidth_ = 0;
  for (FX::FXWindow* child = firstContent(); child; child = child->getNext()) {
    if (!child->shown()) continue;
    FXint w = child->getDefaultWidth();
    // Adds the width before any stretching, so filling up the panel never makes the content count
    // as too wide.
    contentWidth_ += w;
    const bool rightAligned = (child->getLayoutHints() & vfx::LAYOUT_RIGHT) != 0;
    // The last shown child takes the space left over: with 300 inside and bars of 100 and 120, it
    // becomes 200 wide. Right-aligned children before it have already moved the right edge
    // inwards.
    if (child == last && !rightAligned) w = std::max(w, right - x);
    if (rightAligned) {
      right -= w;
      child->position(right, top, w, inner);
    } else {
      child->position(x, top, w, inner);
      x += w;
    }
  }
  bool again = false;
  if (contentWidth_ > available) {
    if (contentWidth_ + offset_ > available) {
      rightArrow_->show();
      rightArrow_->raise();
    } else {
      rightArrow_->hide();
      // The content's end has come inside the panel, for instance after a widening. With 300
      // available and a content of 500, an offset of -250 is pinned to -200; the second pass finds
      // it unchanged and stops.
      const FXint pinned = available - contentWidth_;
      again = pinned != offset_;
      offset_ = pinned;
    }
    if (offset_ < 0) {
      leftArrow_->show();
      leftArrow_->raise();
    } else {
      leftArrow_->hide();
    }
  } else {
    leftArrow_->hide();
    rightArrow_->hide();
    // Everything fits, so scrolling is undone; a pass is repeated only if there was an offset.
    again = offset_ != 0;
    offset_ = 0;
  }
  const FXint arrowWidth = rightArrow_->getDefaultWidth();
  leftArrow_->position(left, top, arrowWidth, inner);
  // The right arrow ends at the inner right edge and covers content there instead of taking room
  // from it.
  rightArrow_->position(left + available - arrowWidth, top, arrowWidth, inner);
  return again;
}

void FXKExplorerToolbarPanel::layout() {
  // The work is done in the condition: the loop ends with the first pass that keeps its offset, or
  // at the limit.
  for (int pass = 0; pass < MAX_LAYOUT_PASSES && layoutOnce(); ++pass) {
  }
  flags &= ~FLAG_DIRTY;
}

void FXKExplorerToolbarPanel::destroy() {
  if (menu_) {
    // A popup is not among the panel's children, so the base call below would not reach it.
    menu_->destroy();
    delete menu_;
    menu_ = nullptr;
  }
  vfx::FXComposite::destroy();
}
