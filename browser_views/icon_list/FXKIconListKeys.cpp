// The icon list's keys, presses, clicks and focus.
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/FXKIconListNavigation.h"

using vfx::FXint;
using vfx::FXuint;
namespace nav = IconListNavigation;

namespace {

// The range test depends on the order of the style constants: a style added between VIEW_ICONS and
// VIEW_CATEGORY would count as large too.
bool isLargeStyle(FXint style) { return style >= VIEW_ICONS && style <= VIEW_CATEGORY; }

// On X11 Shift+Tab can arrive as a key code of its own, KEY_ISO_Left_Tab, so it is listed beside
// the plain and the keypad Tab.
bool isTab(FXuint key) {
  return key == vfx::KEY_Tab || key == vfx::KEY_KP_Tab || key == vfx::KEY_ISO_Left_Tab;
}

}  // namespace

// --- Growth of the current element --------------------------------------------

// In the large styles the current element shows its whole text: it grows to
// its own height for the cell width (never below the cell), and shrinks back
// to the cell when it loses the selection or the focus. Its cells are laid
// out again either way: how much text they show depends on whether the item
// is selected and focused, so the callers place it once that has changed.
static void placeCurrent(FXKIconList* list, FXKTerminal* element, bool grow) {
  // A null element or one that is not an item fails the cast, so callers may pass whatever
  // getCurrentElement returns.
  auto* item = dynamic_cast<FXKBrowserViewItem*>(element);
  if (!item || !isLargeStyle(list->getViewStyle())) return;
  const FXint w = list->getCellWidth();
  // With a cell height of 72, a text that needs 90 gives 90 and one that needs 40 stays at 72.
  const FXint h = grow ? std::max(list->getCellHeight(), item->getDefaultHeight(w)) : list->getCellHeight();
  // Compared before setGeometry overwrites the old size. The item is invalidated on both sides of
  // the change so that the larger of the two areas is repainted, whether it grows or shrinks.
  const bool resized = w != item->getWidth() || h != item->getHeight();
  item->invalidate();
  item->setGeometry(item->getX(), item->getY(), w, h);
  if (!resized) item->layout();
  item->invalidate();
}

// In the category panel the pointer's leave takes the current element away
// (hot tracking) while the model keeps its current item: the keys and the
// focus go on from the element that shows that item.
static void resumeFromCurrentItem(FXKIconList* list) {
  if (list->getViewStyle() != VIEW_CATEGORY) return;
  FXKBrowserItem* current = list->browser().getCurrentItem();
  FXKBrowserItem* shown = list->getElementData(list->getCurrentElement());
  // Items are compared with isSame, not by pointer. An element that shows no item counts as a
  // mismatch, and the focus then moves to the model's current item.
  if (current && !(shown && shown->isSame(current))) list->focusItem(current);
}

// --- Keys -----------------------------------------------------------------------

long FXKIconList::onKeyPress(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  auto* event = static_cast<FX::FXEvent*>(ptr);
  if (!event) return 0;
  if (isRenaming()) {
    const FXuint twin = vfx::fxkeypadtwin(event->code);
    if (isTab(event->code)) {
      endEditing(true);   // then on as an ordinary Tab
    } else if (twin == vfx::KEY_Return) {
      endEditing(true);
      return 1;
    } else if (event->code == vfx::KEY_Escape) {
      endEditing(false);
      return 1;
    } else {
      // Every other key belongs to the field while it is open, so none of the list's shortcuts
      // below can run during a rename.
      return renameField_->handle(this, FXSEL(vfx::SEL_KEYPRESS, 0), ptr);
    }
  }

  flags &= ~FLAG_TIP;
  if (!isEnabled()) return 0;
  // The target is offered the key before the list acts on it, but not while the list is disabled.
  // If it handles the key, the list does nothing more.
  if (target && target->tryHandle(this, FXSEL(vfx::SEL_KEYPRESS, message), ptr)) return 1;
  // Has to come before the switch, whose navigation starts from the current element. Keys the list
  // does not use leave the focus alone.
  if (iconListKeyOf(event->code) != IconListKey::None) resumeFromCurrentItem(this);

  const bool browseOnly = (options & ICONLIST_BROWSEONLY) != 0;
  FXKTerminal* found = nullptr;     // an item to choose
  FXKTerminal* stepTo = nullptr;    // an element to move the focus to
  FX::FXScrollBar* vertical = verticalScrollBar();
  FX::FXScrollBar* horizontal = horizontalScrollBar();
  // Scroll positions run from 0 down to negative values, so moving towards the right or the bottom
  // adds a negative step.
  const auto scrollBy = [this](FXint dx, FXint dy) { setPosition(getXPosition() + dx, getYPosition() + dy); };

  switch (iconListKeyOf(event->code)) {
    case IconListKey::Delete:
    case IconListKey::Insert: {
      FXKPropertiesHandler* handler = browser().getPropertiesHandler();
      const FXuint id = iconListKeyOf(event->code) == IconListKey::Delete ? 66 : 67;
      if (!handler || !handler->isCommandAvailable(id)) return 0;
      handler->handle(this, FXSEL(vfx::SEL_COMMAND, id), nullptr);
      return 1;
    }
    case IconListKey::Return: {
      FXKBrowserItem* item = getElementData(getCurrentElement());
      FXKBrowserItem* current = browser().getCurrentItem();
      // Return acts only when the focused element shows the model's current item and that item can
      // be selected. It then sends the same message as a double click.
      if (!item || !current || !item->isSame(current) || !canSelectItem(item)) return 0;
      handle(this, FXSEL(vfx::SEL_DOUBLECLICKED, 0), item);
      return 1;
    }
    case IconListKey::Space: {
      // Space toggles or selects through clickItem in the details style only; with Alt held, in
      // browse-only mode or without a current element the key is left unhandled.
      if ((event->state & vfx::ALTMASK) || getViewStyle() != VIEW_DETAILS || browseOnly || !getCurrentElement())
        return 0;
      FXKBrowserItem* item = getElementData(getCurrentElement());
      return item && browser().clickItem(item, event->code, event->state, true) ? 1 : 0;
    }
    case IconListKey::Home: found = nav::firstSelectable(*this); break;
    case IconListKey::End: found = nav::lastSelectable(*this); break;
    case IconListKey::Left:
    case IconListKey::Right: {
      const bool right = iconListKeyOf(event->code) == IconListKey::Right;
      // In these modes Left and Right scroll, by a page when browsing only and by a line in
      // details. The key counts as handled even when no scroll bar is shown.
      if (browseOnly || getViewStyle() == VIEW_DETAILS) {
        if (horizontal->shown()) {
          const FXint step = browseOnly ? horizontal->getPage() : horizontal->getLine();
          scrollBy(right ? -step : step, 0);
        }
        return 1;
      }
      ItemIterator it = navigate(right ? FXKTerminal::NAV_RIGHT : FXKTerminal::NAV_LEFT);
      if (!it.atEnd()) found = *it;
      break;
    }
    case IconListKey::Up:
    case IconListKey::Down: {
      const bool down = iconListKeyOf(event->code) == IconListKey::Down;
      if (browseOnly) {
        if (vertical->shown()) scrollBy(0, down ? -vertical->getPage() : vertical->getPage());
        return 1;
      }
      FXKBrowserItem* current = browser().getCurrentItem();
      FXKBrowserItem* shown = getElementData(getCurrentElement());
      // If the model's current item is not the one the current element shows, a step would start
      // from the wrong place, so the key is swallowed without moving.
      if (current && !(shown && shown->isSame(current))) return 1;
      if (getViewStyle() == VIEW_DETAILS) {
        stepTo = nav::detailsStep(*this, down, (options & (ICONLIST_GROUPCHECKBOXES | ICONLIST_COLLAPSIBLE)) != 0);
      } else {
        ItemIterator it = navigate(down ? FXKTerminal::NAV_DOWN : FXKTerminal::NAV_UP);
        if (!it.atEnd()) stepTo = *it;
      }
      // With nowhere left to step, the view scrolls to its end instead. For content 1000 high in a
      // viewport of 300, Down goes to -700 and Up to 0.
      if (stepTo) {
        focusElement(stepTo, event->code, event->state);
      } else if (vertical->shown()) {
        setPosition(getXPosition(), down ? -(getContentHeight() - getViewportHeight()) : 0);
      }
      return 1;
    }
    case IconListKey::PageUp:
    case IconListKey::PageDown: {
      const bool down = iconListKeyOf(event->code) == IconListKey::PageDown;
      if (browseOnly) {
        if (vertical->shown()) scrollBy(0, down ? -vertical->getPage() : vertical->getPage());
        return 1;
      }
      // The scroll bar's page can be 0; the viewport height then stands in, so that a page step
      // still has a length.
      const FXint page = vertical->getPage() > 0 ? vertical->getPage() : getViewportHeight();
      const PageTarget t = nav::pageStep(*this, down, page);
      if (t.item) {
        found = t.item;
      } else if (t.scrollToEdge) {
        setPosition(getXPosition(), down ? -(getContentHeight() - getViewportHeight()) : 0);
        return 1;
      } else {
        return 0;
      }
      break;
    }
    case IconListKey::None: return 0;
  }
  // Home and End count as handled even if there is nothing to select, while Left and Right without
  // a neighbour return 0 so that the key can go elsewhere.
  if (!found) return iconListKeyOf(event->code) == IconListKey::Home || iconListKeyOf(event->code) == IconListKey::End;
  if (FXKBrowserItem* item = getElementData(found)) chooseItem(item, event->code, event->state);
  return 1;
}

long FXKIconList::onKeyRelease(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  auto* event = static_cast<FX::FXEvent*>(ptr);
  if (isRenaming()) return renameField_->handle(this, FXSEL(vfx::SEL_KEYRELEASE, 0), ptr);
  if (event && isConsumedKeyRelease(event->code)) return 1;
  // This goes straight to FXWindow and passes over FXKBrowserView's own handler, once the releases
  // that isConsumedKeyRelease claims have been filtered out.
  return FX::FXWindow::onKeyRelease(sender, sel, ptr);
}

// --- Mouse ----------------------------------------------------------------------

long FXKIconList::onLeftBtnPress(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // A press during a rename only commits the text; it neither selects nor focuses what lies under
  // the pointer.
  if (isRenaming()) {
    endEditing(true);
    return 1;
  }
  return FXKBrowserView::onLeftBtnPress(sender, sel, ptr);
}

long FXKIconList::onClicked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (getViewStyle() != VIEW_CATEGORY) return FXKBrowserView::onClicked(sender, sel, ptr);
  // A single click activates; a double click that follows is the same
  // activation, not a second one (see onCmdItemClicked).
  return handle(this, FXSEL(vfx::SEL_DOUBLECLICKED, 0), ptr);
}

// --- Focus -----------------------------------------------------------------------------

// The focus changes first, then the current element's size: its cells are
// laid out for the focus it has now.
long FXKIconList::onFocusIn(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (!getCurrentElement()) resumeFromCurrentItem(this);
  FXKTerminal* element = getCurrentElement();
  FXKBrowserItem* shown = getElementData(element);
  FXKBrowserItem* current = browser().getCurrentItem();
  const bool grow = shown && current && shown->isSame(current);
  // An element that does not show the model's current item is focused before the base handles the
  // focus change, and it is not grown below, since grow was decided earlier.
  if (!grow && (options & ICONLIST_FOCUSSELECTS) && element) focusElement(element, 0, 0);
  const long handled = FXKBrowserView::onFocusIn(sender, sel, ptr);
  // The base handler may have changed the current element, so it is compared again before the
  // remembered pointer is used.
  if (grow && element == getCurrentElement()) placeCurrent(this, element, true);
  return handled;
}

long FXKIconList::onFocusOut(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  FXKTerminal* element = getCurrentElement();
  FXKBrowserItem* shown = getElementData(element);
  // Read before the base handler runs, so the decision rests on the selection as it was when the
  // focus left.
  const bool shrink = shown && browser().isSelected(shown);
  const long handled = FXKBrowserView::onFocusOut(sender, sel, ptr);
  if (shrink && element == getCurrentElement()) placeCurrent(this, element, false);
  return handled;
}

long FXKIconList::onFocusSelf(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (isRenaming()) endEditing(true);
  return FXKBrowserView::onFocusSelf(sender, sel, ptr);
}

void FXKIconList::focusItem(FXKBrowserItem* item) {
  FXKTerminal* old = getCurrentElement();
  FXKBrowserView::focusItem(item);
  // The old element is shrunk only if the focus really moved. Focusing the same item again
  // therefore goes straight to growing it, without a shrink in between.
  if (old != getCurrentElement()) placeCurrent(this, old, false);
  if (item) placeCurrent(this, getCurrentElement(), true);
}

// --- The model's selection notices -------------------------------------------------

long FXKIconList::onModelDeselected(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  FXKBrowserItem* shown = getElementData(getCurrentElement());
  // A notice about an item other than the one the current element shows changes no size here; the
  // base handler receives it either way.
  if (shown && shown->isSame(static_cast<FXKBrowserItem*>(ptr))) placeCurrent(this, getCurrentElement(), false);
  return FXKBrowserView::onModelDeselected(sender, sel, ptr);
}

long FXKIconList::onModelSelected(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  FXKBrowserItem* shown = getElementData(getCurrentElement());
  if (shown && shown->isSame(static_cast<FXKBrowserItem*>(ptr))) placeCurrent(this, getCurrentElement(), true);
  return FXKBrowserView::onModelSelected(sender, sel, ptr);
}

// --- Help texts ------------------------------------------------------------------------

long FXKIconList::onUpdHelpAtPoint(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // The category panel answers 0 without asking the base, so no help text is looked up for the
  // pointer there.
  if (getViewStyle() == VIEW_CATEGORY) return 0;
  return FXKBrowserView::onUpdHelpAtPoint(sender, sel, ptr);
}

