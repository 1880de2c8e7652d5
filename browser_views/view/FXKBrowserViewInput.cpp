// The browser view's input: presses, clicks and double clicks turned into
// model selections and messages to the target, the keyboard focus between
// elements, the context menu, and the help texts of status lines and tips.
//
// Activation may end the view: a shell that closes on the chosen entry
// deletes it while the target handles the click. Every handler returns at
// once after the target has been told, touching nothing of the view.
#include <memory>

#include "browser_views/view/FXKBrowserView.h"

using vfx::FXint;
using vfx::FXuint;

// --- Focus -----------------------------------------------------------------------------

long FXKBrowserView::onFocusIn(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (!current_ && !isEmpty()) current_ = *begin();
  if (current_) current_->invalidate();
  return FXKContainerWindow::onFocusIn(sender, sel, ptr);
}

long FXKBrowserView::onFocusOut(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (current_) current_->invalidate();
  return FXKContainerWindow::onFocusOut(sender, sel, ptr);
}

// --- Presses, clicks and double clicks --------------------------------------------------

long FXKBrowserView::onLeftBtnPress(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* event = static_cast<FX::FXEvent*>(ptr);
  if (!id()) return 0;   // not on the screen: nothing was pressed
  flags &= ~FLAG_TIP;
  handle(this, FXSEL(vfx::SEL_FOCUS_SELF, 0), ptr);
  if (!isEnabled() || (options & VIEW_NOSELECT) || !event) return 1;
  pressEvent_ = *event;
  FXKTerminal* hit = getNodeAt(event->win_x, event->win_y);
  if (auto* item = asViewItem(hit)) return handle(this, FXSEL(vfx::SEL_COMMAND, ID_ITEMCHOSEN), item->getItem());
  if (auto* group = asViewGroup(hit)) return handle(this, FXSEL(vfx::SEL_COMMAND, ID_GROUPCHOSEN), group);
  if (FXKBrowserItem* data = getCurrentData()) {
    // The model's notice may delete the current element with its item.
    std::unique_ptr<FXKBrowserItem> kept(data->clone());
    browser().updateItemList(FXKBrowser::LIST_SELECTION, kept.get(), false, true);
  }
  return 1;
}

long FXKBrowserView::onCmdItemChosen(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* data = static_cast<FXKBrowserItem*>(ptr);
  if (!data) return 0;
  // Choosing may rebuild the elements, and the target may delete the view:
  // the messages carry a copy of the item, and the event is read first.
  std::unique_ptr<FXKBrowserItem> item(data->clone());
  const bool twice = pressEvent_.click_count == 2;
  chooseItem(item.get(), 0, pressEvent_.state);
  if (twice) return handle(this, FXSEL(vfx::SEL_DOUBLECLICKED, 0), item.get());
  return handle(this, FXSEL(vfx::SEL_CLICKED, 0), item.get()) != 0;
}

long FXKBrowserView::onCmdGroupChosen(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* group = static_cast<FXKBrowserViewGroup*>(ptr);
  if (!group || !group->getGroupItem()) return 0;
  return handle(this, FXSEL(vfx::SEL_COMMAND, ID_ITEMCHOSEN), group->getGroupItem());
}

long FXKBrowserView::onDoubleClicked(FX::FXObject*, FX::FXSelector, void* ptr) {
  if (!target) return 1;
  return target->handle(this, FXSEL(vfx::SEL_DOUBLECLICKED, message), ptr);
}

long FXKBrowserView::onClicked(FX::FXObject*, FX::FXSelector, void* ptr) {
  if (target && target->handle(this, FXSEL(vfx::SEL_CLICKED, message), ptr)) return 1;
  auto* item = static_cast<FXKBrowserItem*>(ptr);
  FXKBrowser& model = browser();
  if (item && (model.getMode() & FXKBrowser::MODE_CLICKCHECK) && model.isCheckable(item))
    return handle(this, FXSEL(vfx::SEL_COMMAND, ID_TOGGLECHECK), item);
  return 0;
}

long FXKBrowserView::onCmdToggleItemCheck(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* item = static_cast<FXKBrowserItem*>(ptr);
  if (!item) return 0;
  std::unique_ptr<FXKBrowserItem> kept(item->clone());
  browser().setCheck(kept.get(), 0, true, 2);
  return 1;
}

long FXKBrowserView::onCmdToggleGroupCheck(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* group = static_cast<FXKBrowserViewGroup*>(ptr);
  if (!group || !group->getGroupItem()) return 0;
  std::unique_ptr<FXKBrowserItem> kept(group->getGroupItem()->clone());
  browser().setCheck(kept.get(), 0, true, 2);
  return 1;
}

// --- Choosing and focusing ------------------------------------------------------------------

void FXKBrowserView::chooseItem(FXKBrowserItem* item, FXuint key, FXuint state) {
  if (!item) return;
  FXKBrowser& model = browser();
  model.selectItem(item, key, state, true);
  if ((options & VIEW_SECONDARY) && item->hasChildren()) model.changeSecondaryItem(item, true);
  noteCurrentDiffers();
}

void FXKBrowserView::noteCurrentDiffers() {
  FXKBrowserItem* current = browser().getCurrentItem();
  FXKBrowserItem* data = getCurrentData();
  // The model's current item is not the one shown as current: the view
  // follows at the model's next refresh.
  if (!current != !data || (current && !current->isSame(data))) updateFlags_ |= UPDATE_FOLLOWCURRENT;
}

void FXKBrowserView::focusItem(FXKBrowserItem* item) {
  if (current_) current_->invalidate();
  FXKTerminal* e = findElement(item);
  if (e) showElement(e);
  current_ = e;
}

void FXKBrowserView::showElement(FXKTerminal* element) {
  if (flags & FLAG_RECALC)
    viewFlags_ |= VFLAG_SHOWCURRENT;
  else
    ensureVisible(element);
  element->invalidate();
}

void FXKBrowserView::focusElement(FXKTerminal* element, FXuint key, FXuint state) {
  if (!element) return;
  if (auto* item = asViewItem(element)) {
    chooseItem(item->getItem(), key, state);
    return;
  }
  auto* group = asViewGroup(element);
  if (!group) return;
  if (group->getGroupItem()) {
    chooseItem(group->getGroupItem(), key, state);
    return;
  }
  if (current_) current_->invalidate();
  showElement(group);
  current_ = group;
}

void FXKBrowserView::ensureVisible(FXKTerminal* element) {
  if (!element) return;
  // The least move that shows the element; one larger than the viewport
  // shows its left and top edges.
  vfx::FXPoint32 p{0, 0};
  element->toWindow(p);
  const std::int64_t viewW = getViewportWidth(), viewH = getViewportHeight();
  std::int64_t left = p.x, top = p.y;
  std::int64_t dx = 0, dy = 0;
  if (left + element->getWidth() >= viewW) dx = viewW - (left + element->getWidth());
  if (left + dx < 0) dx = -left;
  if (top + element->getHeight() >= viewH) dy = viewH - (top + element->getHeight());
  if (top + dy < 0) dy = -top;
  if (dx || dy) setPosition(vfx::fxclamp32(pos_x + dx), vfx::fxclamp32(pos_y + dy));
}

// --- The context menu -----------------------------------------------------------------------

long FXKBrowserView::onRightBtnRelease(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* event = static_cast<FX::FXEvent*>(ptr);
  if (!id()) return 0;
  flags &= ~FLAG_TIP;
  handle(this, FXSEL(vfx::SEL_FOCUS_SELF, 0), ptr);
  if (!isEnabled()) return 0;
  FXKBrowserItem* data = event ? getElementData(getNodeAt(event->win_x, event->win_y)) : nullptr;
  if (data) {
    if (options & VIEW_NOSELECT) return 0;
    std::unique_ptr<FXKBrowserItem> item(data->clone());
    if (!canSelectItem(item.get())) {
      focusItem(item.get());
    } else {
      FXKBrowser& model = browser();
      if (!model.isSelected(item.get())) model.clearList(FXKBrowser::LIST_SELECTION, false);
      model.selectSingle(item.get(), true);
      // The selection may have been emptied without a notice (here, or by
      // selectSingle in the plain selection mode): the old highlights go.
      update();
      if ((options & VIEW_SECONDARY) && item->hasChildren()) model.changeSecondaryItem(item.get(), true);
      noteCurrentDiffers();
    }
  }
  return handle(this, FXSEL(vfx::SEL_COMMAND, ID_POPUPMENU), ptr);
}

long FXKBrowserView::onCmdPopupMenu(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* event = static_cast<FX::FXEvent*>(ptr);
  if (!id()) return 0;
  std::unique_ptr<FXKBrowserItem> item;
  FXint x = 0, y = 0;
  if (event) {
    if (FXKBrowserItem* data = getElementData(getNodeAt(event->win_x, event->win_y))) item.reset(data->clone());
    FXuint buttons = 0;
    getApp()->getRootWindow()->getCursorPosition(x, y, buttons);
  } else {
    if (FXKBrowserItem* data = getCurrentData()) item.reset(data->clone());
    vfx::FXPoint32 p{0, 0};
    if (current_) current_->toWindow(p);
    translateCoordinatesTo(x, y, getApp()->getRootWindow(), vfx::fxclamp16(p.x), vfx::fxclamp16(p.y));
  }
  if (FX::FXMenuPane* pane = createMenuPane(item.get())) {
    pane->create();
    vfx::fxrefreshwindow(pane, FXKBrowser::REFRESH_ALL);
    pane->popup(nullptr, x, y);
    return 1;
  }
  return browser().popupMenu(item.get(), this, x, y);
}

FX::FXMenuPane* FXKBrowserView::createMenuPane(FXKBrowserItem* item) {
  if (menu_) {
    menu_->destroy();
    delete menu_;
    menu_ = nullptr;
  }
  auto* pane = new FX::FXMenuPane(this);
  if (!fillMenu(pane, item, 3)) {
    delete pane;
    return nullptr;
  }
  menu_ = pane;
  return pane;
}

// --- Help texts --------------------------------------------------------------------------------

long FXKBrowserView::onUpdCurrentHelp(FX::FXObject* sender, FX::FXSelector, void* ptr) {
  return browser().handle(sender, FXSEL(vfx::SEL_UPDATE, FXKBrowser::ID_QUERYHELP), ptr);
}

long FXKBrowserView::onUpdHelpAtPoint(FX::FXObject* sender, FX::FXSelector, void* ptr) {
  auto* event = static_cast<FX::FXEvent*>(ptr);
  if (!event || !sender) return 0;
  FXKBrowserItem* data = getElementData(getNodeAt(event->win_x, event->win_y));
  if (!data) return 0;
  vfx::fxsetstringvalue(sender, this, browser().getSecondHelp(data));
  return 1;
}

long FXKBrowserView::onQueryHelp(FX::FXObject* sender, FX::FXSelector, void*) {
  // FOX's status line asks the window under the pointer; the view answers
  // with the current item's help.
  return handle(sender, FXSEL(vfx::SEL_UPDATE, ID_CURRENTHELP), nullptr);
}

long FXKBrowserView::onQueryTip(FX::FXObject* sender, FX::FXSelector, void*) {
  // FOX's tip asks without a point: the pointer's place in the view stands
  // in for the event.
  if (!(flags & FLAG_TIP)) return 0;
  FX::FXEvent event{};
  FXuint buttons = 0;
  getCursorPosition(event.win_x, event.win_y, buttons);
  return handle(sender, FXSEL(vfx::SEL_UPDATE, ID_HELPATPOINT), &event);
}
