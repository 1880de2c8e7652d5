// The icon list's pointer: clicks on items and groups, hot tracking of
// group headers and, in the category panel, of items.
#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKIconList.h"

using vfx::FXint;
using vfx::FXuint;

namespace {

/// The element's point (x, y) of the window in its own coordinates.
vfx::FXPoint32 toElement(const FXKTerminal* element, FXint x, FXint y) {
  // fromWindow converts the point in place.
  vfx::FXPoint32 p{x, y};
  element->fromWindow(p);
  return p;
}

}  // namespace

// In the category panel the item is remembered and a repeated press is caught; in the details
// style the column under the pointer decides between link, check box and plain choice. Every other
// case ends in the base class's onCmdItemChosen.
long FXKIconList::onCmdItemClicked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  auto* item = static_cast<FXKBrowserItem*>(ptr);
  const FX::FXEvent& press = getPressEvent();
  if (getViewStyle() == VIEW_CATEGORY && item && press.click_count >= 2 && activated_ && activated_->isSame(item)) {
    // The second press of a double click on the item the first one
    // activated: chosen again, but not run a second time.
    chooseItem(item, 0, press.state);
    return 1;
  }
  if (getViewStyle() == VIEW_CATEGORY && item) {
    // A clone is kept, so the comparison on the next press does not depend on the passed item
    // still being alive.
    activated_.reset(item->clone());
  }
  if (getViewStyle() != VIEW_DETAILS || !isEnabled() || !item) return FXKBrowserView::onCmdItemChosen(sender, sel, ptr);

  // The window x is turned into a header x. With the header at 0 and a pad of 4, a press at 250 is
  // looked up at 246.
  const FXint index = header_->getItemAt(press.win_x - header_->getX() - headerPad_);
  const ColumnInfo* info = header_->getColumnInfo(index);
  if (info && (info->flags & ColumnInfo::LINK)) {
    auto* element = dynamic_cast<FXKIconItem*>(findElement(item));
    FX::FXFont* font = getDefaultInfo().font ? getDefaultInfo().font : getFont();
    // This is the way back, from the column's offset to a window x. With offset 100 and pad 4 the
    // text starts at 104; a width of 60 makes 104 to 163 the link, and the rest of the cell acts
    // as a plain click.
    const FXint start = header_->getX() + headerPad_ + header_->getItemOffset(index);
    const vfx::FXWString text = element ? FXKIconItem::getCellText(element, info->column) : vfx::FXWString();
    const FXint width = font ? vfx::fxtextwidth(font, text) : 0;
    if (press.win_x >= start && press.win_x < start + width) {
      // The item is chosen before the link command goes out, so the command's handler finds the
      // choice already made. The command carries the header index, not the column number, packed
      // into the pointer.
      FXKBrowserView::onCmdItemChosen(sender, sel, ptr);
      return handle(this, FXSEL(vfx::SEL_COMMAND, ID_LINKCELL), reinterpret_cast<void*>(static_cast<FX::FXival>(index)));
    }
  } else if (info && info->column == ColumnInfo::COLUMN_CHECK) {
    // A press on the check column sets the check without choosing the item. If the item cannot be
    // checked or selected, the press counts as a plain click.
    if (isItemCheckable(item) && canSelectItem(item)) {
      browser().setCheck(item, 0, true, 2);
      return 1;
    }
  }
  return FXKBrowserView::onCmdItemChosen(sender, sel, ptr);
}

// The press is tested in the group's own coordinates. The check box comes before the expand areas,
// and a press that neither takes, or whose option is off, chooses the group.
long FXKIconList::onCmdGroupClicked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  auto* group = dynamic_cast<FXKIconGroup*>(static_cast<FXKTerminal*>(ptr));
  if (group) {
    const FX::FXEvent& press = getPressEvent();
    const vfx::FXPoint32 p = toElement(group, press.win_x, press.win_y);
    const FXuint hit = group->hitTest(p.x, p.y);
    if ((hit & FXKIconGroup::HIT_CHECKBOX) && (options & ICONLIST_GROUPCHECKBOXES))
      return handle(this, FXSEL(vfx::SEL_COMMAND, FXKBrowserView::ID_TOGGLEGROUPCHECK), group);
    // One click is enough on the button, while the wider toggle area needs a double click, so a
    // single click there still chooses the group.
    if ((options & ICONLIST_COLLAPSIBLE) && ((press.click_count == 1 && (hit & FXKIconGroup::HIT_BUTTON)) ||
                                             (press.click_count == 2 && (hit & FXKIconGroup::HIT_TOGGLE))))
      return handle(this, FXSEL(vfx::SEL_COMMAND, ID_FLIPEXPAND), group);
  }
  return FXKBrowserView::onCmdGroupChosen(sender, sel, ptr);
}

// --- Hot tracking -----------------------------------------------------------------

long FXKIconList::onMotion(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* event = static_cast<FX::FXEvent*>(ptr);
  if (!event) return 0;
  FXKTerminal* node = getNodeAt(event->win_x, event->win_y);

  // Group headers, in every style.
  auto* group = dynamic_cast<FXKIconGroup*>(node);
  auto* hot = dynamic_cast<FXKIconGroup*>(hotGroup_);
  // The old header loses its hot bits before the new one gets any, so at most one group is shown
  // hot.
  if (hot && hot != group) {
    hot->setStateBits(FXKIconGroup::STATE_HOT | FXKIconGroup::STATE_HOT_TOGGLE, false);
    hot->invalidate();
    hotGroup_ = nullptr;
  }
  if (group) {
    const vfx::FXPoint32 p = toElement(group, event->win_x, event->win_y);
    const FXuint state =
        (group->hitTest(p.x, p.y) & FXKIconGroup::HIT_TOGGLE) ? FXKIconGroup::STATE_HOT_TOGGLE : FXKIconGroup::STATE_HOT;
    const FXuint hotBits = FXKIconGroup::STATE_HOT | FXKIconGroup::STATE_HOT_TOGGLE;
    // The two hot bits exclude each other. The group is repainted only if they change, not on each
    // motion within the same area.
    if ((group->getState() & hotBits) != state) {
      group->setStateBits(hotBits, false);
      group->setStateBits(state, true);
      group->invalidate();
    }
    hotGroup_ = group;
  }

  // Items, in the category panel.
  if (getViewStyle() != VIEW_CATEGORY) return 0;
  auto* item = dynamic_cast<FXKIconItem*>(node);
  if (item && canSelectElement(item)) {
    // Cursor, focus and repaint are touched only when the pointer reaches a different item.
    if (item != hotItem_) {
      vfx::fxsetwindowcursor(this, item->getFlag() ? vfx::CURSOR_POINTER : vfx::CURSOR_HAND);
      FXKTerminal* before = hotItem_;
      hotItem_ = item;
      // The previous item is repainted before focusElement runs, because that call may rebuild the
      // elements and leave this local pointer stale.
      if (before) before->invalidate();
      focusElement(item, 0, 0);
      // Choosing may have rebuilt the elements; the hot item is the one
      // showing the item now.
      if (hotItem_) hotItem_->invalidate();
      // In FOX these flags mark a tip or help text as already shown; clearing them lets the new
      // item bring up its own.
      flags &= ~(FLAG_TIP | FLAG_HELP);
    }
    return 1;
  }
  // The pointer has left the hot item for empty space or an element that cannot be selected.
  // Without a hot item there is nothing to undo.
  if (!hotItem_) return 0;
  hotItem_->invalidate();
  hotItem_ = nullptr;
  focusItem(nullptr);
  vfx::fxsetwindowcursor(this, vfx::CURSOR_POINTER);
  return 1;
}

// Item, focus and group state are dropped first, and the base class gets the event last.
long FXKIconList::onLeave(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (hotItem_) {
    hotItem_->invalidate();
    hotItem_ = nullptr;
  }
  // A pointer grab by another window sends a leave while the pointer stays
  // over the list: the current element stays for the keys.
  const auto* event = static_cast<const vfx::FXEvent*>(ptr);
  const bool grabbed = event && event->code == vfx::CROSSINGGRAB;
  if (getViewStyle() == VIEW_CATEGORY && !grabbed) {
    focusItem(nullptr);
    flags &= ~(FLAG_TIP | FLAG_HELP);
  }
  // The cast also covers a null hotGroup_, in which case there is nothing to repaint.
  if (auto* hot = dynamic_cast<FXKIconGroup*>(hotGroup_)) {
    hot->setStateBits(FXKIconGroup::STATE_HOT | FXKIconGroup::STATE_HOT_TOGGLE, false);
    hot->invalidate();
  }
  hotGroup_ = nullptr;
  return FXKBrowserView::onLeave(sender, sel, ptr);
}

// The hot item's help text goes to the sender. Without a hot item, or if its element has no data,
// the base class answers.
long FXKIconList::onUpdCurrentHelp(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (getViewStyle() == VIEW_CATEGORY && hotItem_) {
    FXKBrowserItem* item = getElementData(hotItem_);
    if (item) {
      vfx::fxsetstringvalue(sender, this, browser().getHelp(item));
      return 1;
    }
  }
  return FXKBrowserView::onUpdCurrentHelp(sender, sel, ptr);
}
