// The view's input: the pointer, the keys, the context menu and the
// clipboard.
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "core/xml/xml_node.h"
#include "text_format/view/FXKTextView.h"

namespace {

FX::FXString menuLabel(std::uint32_t id) { return vfx::fxhotkeylabel(vfx::FXWString(Common::translateMessage(id))); }

}  // namespace

void FXKTextView::fillContextMenu(FX::FXMenuPane* pane) {
  if (layout_->hasSelection()) new FX::FXMenuCommand(pane, menuLabel(Common::Msg::MenuCopy), nullptr, this, ID_COPY);
  new FX::FXMenuCommand(pane, menuLabel(Common::Msg::MenuCopyAll), nullptr, this, ID_COPY_ALL);
  new FX::FXMenuCommand(pane, menuLabel(Common::Msg::MenuSelectAll), nullptr, this, ID_SELECT_ALL);
}

// --- Pointer -------------------------------------------------------------

namespace {

FX::FXCursor* appCursor(FX::FXApp* app, FX::FXDefaultCursor which) { return app->getDefaultCursor(which); }

// A key's text for the clipboard or the selection in the asked type:
// STRING is Latin-1, the others UTF-8.
FX::FXString textForType(const vfx::FXWString& text, FX::FXDragType type) {
  if (type != FX::FXWindow::stringType) return text.toFXString();
  std::string latin;
  latin.reserve(static_cast<size_t>(text.length()));
  for (int i = 0; i < text.length(); ++i) {
    const char16_t c = text.charAt(i);
    // Latin-1 agrees with Unicode up to 0xFF: U+00E9 becomes the byte E9, while U+20AC becomes a
    // question mark. A character outside the basic plane is two units and gives two question
    // marks.
    latin.push_back(c < 0x100 ? static_cast<char>(c) : '?');
  }
  return FX::FXString(latin.data(), static_cast<FXint>(latin.size()));
}

bool isTextType(FX::FXDragType type) {
  // utf8Type is 0 until FOX has registered it, and an unset type must not match a target of 0.
  return type == FX::FXWindow::stringType || (FX::FXWindow::utf8Type && type == FX::FXWindow::utf8Type);
}

}  // namespace

bool FXKTextView::selectable() const { return (options & TEXTVIEW_SELECTABLE) != 0; }

// Run after the layout's selection changes. Ownership is taken only if the window exists and does
// not hold it yet, and is given up when the selection is empty or the view is not selectable. No
// text is copied here: onSelectionRequest() reads it when asked.
void FXKTextView::applySelectionRule() {
  if (!layout_) return;
  if (layout_->hasSelection() && selectable()) {
    if (!hasSelection() && id()) {
      FX::FXDragType types[2] = {stringType, utf8Type};
      acquireSelection(types, utf8Type ? 2 : 1);
    }
  } else if (hasSelection()) {
    releaseSelection();
  }
}

void FXKTextView::setPointerCursor(bool link) {
  FX::FXCursor* cursor = appCursor(getApp(), link ? FX::DEF_HAND_CURSOR : FX::DEF_ARROW_CURSOR);
  setDefaultCursor(cursor);
  setDragCursor(cursor);
}

// pressed_ tells a hovering pointer from a drag. A drag in a selectable view extends the selection
// and leaves the cursor alone; otherwise a link takes the hand cursor and ends the event here, and
// the rest goes on to the base class.
long FXKTextView::onMotion(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXEvent* event = static_cast<FX::FXEvent*>(ptr);
  int x = event->win_x, y = event->win_y;
  viewToDocument(x, y);
  if (!selectable() || !pressed_) {
    if (layout_->hoverAt(x, y)) {
      setPointerCursor(true);
      return 1;
    }
  } else {
    // Once the pointer nears or leaves the edge, startAutoScroll() starts a timer and returns
    // true; onAutoScroll() then extends the selection instead.
    if (!startAutoScroll(event, false)) {
      layout_->extendSelectionTo(x, y);
      applySelectionRule();
    }
    return 1;
  }
  setPointerCursor(false);
  // The qualified call looks the message up in the base class's map; a plain handle() would come
  // back to this method.
  return FX::FXScrollArea::handle(sender, sel, ptr);
}

long FXKTextView::onLeave(FX::FXObject* sender, FXSelector sel, void* ptr) {
  layout_->clearFocus();
  layout_->hoverAt(-1, -1);
  setPointerCursor(false);
  return FX::FXScrollArea::handle(sender, sel, ptr);
}

long FXKTextView::onFocusIn(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXScrollArea::handle(sender, sel, ptr);
  if (horizontal->shown()) horizontal->update();
  if (vertical->shown()) vertical->update();
  return 1;
}

long FXKTextView::onFocusOut(FX::FXObject* sender, FXSelector sel, void* ptr) {
  layout_->clearFocus();
  layout_->hoverAt(-1, -1);
  FX::FXScrollArea::handle(sender, sel, ptr);
  if (horizontal->shown()) horizontal->update();
  if (vertical->shown()) vertical->update();
  return 1;
}

long FXKTextView::onLeftBtnPress(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXEvent* event = static_cast<FX::FXEvent*>(ptr);
  pressed_ = 1;
  // The target may delete this view while it handles the press. The local copy keeps the flag
  // itself alive, so it can be read without touching a member; when it is false, the method
  // returns at once.
  const std::shared_ptr<bool> alive = alive_;
  if (target && target->tryHandle(this, FXSEL(vfx::SEL_LEFTBUTTONPRESS, message), ptr)) return 1;
  if (!*alive) return 1;
  if (selectable() && isEnabled()) {
    // The grab keeps motion and the release coming here when the pointer leaves the window during
    // a drag.
    grab();
    int x = event->win_x, y = event->win_y;
    viewToDocument(x, y);
    // Shift wins over Control, and both over the click count. Without them one click places the
    // cursor, two select a word, and three or more select the box, as Control does with one.
    if (event->state & vfx::SHIFTMASK)
      layout_->extendSelectionTo(x, y);
    else if (event->state & vfx::CONTROLMASK)
      layout_->selectBoxAt(x, y);
    else if (event->click_count <= 1)
      layout_->setCursorAt(x, y);
    else if (event->click_count == 2)
      layout_->selectWordAt(x, y);
    else
      layout_->selectBoxAt(x, y);
    applySelectionRule();
  }
  FX::FXScrollArea::handle(sender, sel, ptr);
  return 1;
}

long FXKTextView::onLeftBtnRelease(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXEvent* event = static_cast<FX::FXEvent*>(ptr);
  // pressed_ is cleared before anything calls out, so the old value is kept to tell a click begun
  // here from a stray release.
  const int wasPressed = pressed_;
  pressed_ = 0;
  const std::shared_ptr<bool> alive = alive_;
  if (target && target->tryHandle(this, FXSEL(vfx::SEL_LEFTBUTTONRELEASE, message), ptr)) return 1;
  if (!*alive) return 1;
  ungrab();
  if (selectable()) {
    stopAutoScroll();
    applySelectionRule();
  }
  // A drag that selected text does not follow the link it ends on. A release whose press was
  // cancelled by onUngrabbed() finds wasPressed at 0 and is not a click either.
  if (!layout_->hasSelection() && wasPressed) {
    flags &= ~FLAG_TIP;
    handle(this, FXSEL(vfx::SEL_FOCUS_SELF, 0), ptr);
    if (!*alive) return 1;
    int x = event->win_x, y = event->win_y;
    viewToDocument(x, y);
    if (const TextState* link = layout_->linkAt(x, y)) {
      // Copies, since running the link may replace the text and with it the style that link points
      // to.
      const vfx::FXWString url = link->linkTarget;
      const std::shared_ptr<Verbs::FXKVerbProcessor> verbs = link->linkVerbs;
      if (runLink(url, verbs) || !*alive) return 1;
    }
  }
  return FX::FXScrollArea::handle(sender, sel, ptr);
}

long FXKTextView::onRightBtnPress(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXEvent* event = static_cast<FX::FXEvent*>(ptr);
  const std::shared_ptr<bool> alive = alive_;
  FX::FXScrollArea::handle(sender, sel, ptr);
  if (!*alive || !selectable() || !isEnabled()) return 0;
  if (event->win_x < 0 || event->win_x > width || event->win_y < 0 || event->win_y > height) return 0;
  destroyContextMenu();
  contextMenu_.reset(new FX::FXMenuPane(this, vfx::POPUP_SHRINKWRAP));
  fillContextMenu(contextMenu_.get());
  contextMenu_->create();
  contextMenu_->popup(nullptr, event->root_x, event->root_y);
  return 1;
}

long FXKTextView::onUngrabbed(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXScrollArea::handle(sender, sel, ptr);
  // The grab can be lost without a release; the drag must end then, or later motion would go on
  // selecting.
  pressed_ = 0;
  if (selectable()) stopAutoScroll();
  return 1;
}

long FXKTextView::onAutoScroll(FX::FXObject* sender, FXSelector sel, void* ptr) {
  // The base class scrolls first. A still pointer then lies over other text, so its position is
  // read afresh and the selection extended to it.
  FX::FXScrollArea::onAutoScroll(sender, sel, ptr);
  if (pressed_ && selectable()) {
    FXint x = 0, y = 0;
    FXuint buttons = 0;
    getCursorPosition(x, y, buttons);
    viewToDocument(x, y);
    layout_->extendSelectionTo(x, y);
    applySelectionRule();
  }
  return 1;
}

// --- Clipboard and selection ------------------------------------------------

long FXKTextView::onCmdCopy(FX::FXObject*, FXSelector, void*) {
  if (!selectable() || !hasSelection()) return 1;
  FX::FXDragType types[2] = {stringType, utf8Type};
  // The text is taken now and kept, so later changes of the document or the selection do not alter
  // what is pasted.
  if (acquireClipboard(types, utf8Type ? 2 : 1)) clipboardText_ = layout_->getSelectedText();
  return 1;
}

long FXKTextView::onCmdCopyAll(FX::FXObject*, FXSelector, void*) {
  FX::FXDragType types[2] = {stringType, utf8Type};
  if (acquireClipboard(types, utf8Type ? 2 : 1)) clipboardText_ = layout_->getText();
  return 1;
}

long FXKTextView::onCmdSelectAll(FX::FXObject*, FXSelector, void*) {
  layout_->selectAll();
  applySelectionRule();
  return 1;
}

long FXKTextView::onClipboardLost(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXScrollArea::handle(sender, sel, ptr);
  clipboardText_.remove();
  return 1;
}

long FXKTextView::onClipboardRequest(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXEvent* event = static_cast<FX::FXEvent*>(ptr);
  if (FX::FXScrollArea::handle(sender, sel, ptr)) return 1;
  if (!isTextType(event->target)) return 0;
  setDNDData(FX::FROM_CLIPBOARD, event->target, textForType(clipboardText_, event->target));
  return 1;
}

long FXKTextView::onSelectionRequest(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXEvent* event = static_cast<FX::FXEvent*>(ptr);
  if (FX::FXScrollArea::handle(sender, sel, ptr)) return 1;
  if (!isTextType(event->target)) return 0;
  // Unlike the clipboard's text, the selection's is read at the moment of the request.
  setDNDData(FX::FROM_SELECTION, event->target, textForType(layout_->getSelectedText(), event->target));
  return 1;
}

// --- Keys ------------------------------------------------------------------

namespace {

FXuint arrowDirection(FXuint key) {
  switch (key) {
    case vfx::KEY_Up: return FXKTextLayout::DIRECTION_UP;
    case vfx::KEY_Down: return FXKTextLayout::DIRECTION_DOWN;
    case vfx::KEY_Left: return FXKTextLayout::DIRECTION_LEFT;
    case vfx::KEY_Right: return FXKTextLayout::DIRECTION_RIGHT;
    default: return 0;
  }
}

}  // namespace

bool FXKTextView::scrollFocusIntoView() {
  TextRect r;
  if (!layout_->getFocusRect(r)) return false;
  makeRectVisible(r.x, r.y, r.x + r.w, r.y + r.h, true);
  return true;
}

long FXKTextView::onKeyPress(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXEvent* event = static_cast<FX::FXEvent*>(ptr);
  flags &= ~FLAG_TIP;
  if (!isEnabled()) return 0;
  const std::shared_ptr<bool> alive = alive_;
  if (target && target->tryHandle(this, FXSEL(vfx::SEL_KEYPRESS, message), ptr)) return 1;
  if (!*alive) return 1;
  const FXuint key = vfx::fxkeypadtwin(event->code);
  bool arrowIdle = false;
  switch (key) {
    case vfx::KEY_Tab:
    case vfx::KEY_ISO_Left_Tab: {
      const bool back = key == vfx::KEY_ISO_Left_Tab || (event->state & vfx::SHIFTMASK);
      layout_->moveFocus(back ? FXKTextLayout::FOCUS_PREVIOUS : FXKTextLayout::FOCUS_NEXT);
      if (scrollFocusIntoView()) return 1;
      // Past the first or the last link: the next widget takes the focus.
      layout_->clearFocus();
      return FX::FXScrollArea::handle(sender, sel, ptr);
    }
    case vfx::KEY_Up:
    case vfx::KEY_Down:
    case vfx::KEY_Left:
    case vfx::KEY_Right: {
      const FXuint direction = arrowDirection(key);
      // First finds what the arrow would focus, without moving anything. The focus moves only if
      // that box is at least partly on screen; otherwise the view tries to scroll by one line,
      // which can bring the box closer for a later press.
      if (TextBox* next = layout_->findNearestEntry(layout_->getFocusedBox(), direction, 2)) {
        int x = next->x, y = next->y;
        documentToView(x, y);
        const bool visible = x < viewport_w && y < viewport_h && static_cast<long long>(x) + next->w > 0 &&
                             static_cast<long long>(y) + next->h > 0;
        if (visible) {
          layout_->focusInDirection(direction, 1);
          scrollFocusIntoView();
          return 1;
        }
      }
      const bool vertically = direction == FXKTextLayout::DIRECTION_UP || direction == FXKTextLayout::DIRECTION_DOWN;
      FX::FXScrollBar* bar = vertically ? vertical : horizontal;
      if (bar->shown()) {
        const int position = vertically ? pos_y : pos_x;
        const int viewport = vertically ? getViewportHeight() : getViewportWidth();
        const int content = vertically ? getContentHeight() : getContentWidth();
        const bool backwards = direction == FXKTextLayout::DIRECTION_UP || direction == FXKTextLayout::DIRECTION_LEFT;
        const int line = std::max(bar->getLine(), 1);
        if (backwards && position != 0) {
          vertically ? setPosition(pos_x, pos_y + line) : setPosition(pos_x + line, pos_y);
          return 1;
        }
        // Positions are 0 at the start and negative further on. With a viewport of 100 and content
        // of 300, position -150 gives 250, less than 300, and scrolls; at -200 the end is reached
        // and the key counts as idle.
        if (!backwards && viewport - position < content) {
          vertically ? setPosition(pos_x, pos_y - line) : setPosition(pos_x - line, pos_y);
          return 1;
        }
      }
      // Neither a link nor scrolling took the arrow, so the focus is dropped below and the base
      // class sees the key.
      arrowIdle = true;
      break;
    }
    case vfx::KEY_Page_Up:
    case vfx::KEY_Page_Down:
      if (vertical->shown()) {
        const int page = vertical->getPage();
        setPosition(pos_x, key == vfx::KEY_Page_Up ? pos_y + page : pos_y - page);
        return 1;
      }
      break;
    case vfx::KEY_Return: {
      const TextState* link = nullptr;
      if (const LinkEntry* entry = layout_->getFocusEntry()) {
        // Style runs are keyed by where they start, so the run covering a position is the last one
        // starting at or before it. With runs at 0, 10 and 25, an entry starting at 12 finds 25
        // and steps back to 10. If even the first run starts later, there is no link.
        auto style = layout_->getStyleRuns().upper_bound(entry->start);
        if (style != layout_->getStyleRuns().begin()) link = &std::prev(style)->second;
      } else if (const TextBox* box = layout_->getFocusedBox()) {
        link = layout_->linkAt(box->x, box->y);
      }
      if (link && (link->flags & TEXT_LINK)) {
        const vfx::FXWString url = link->linkTarget;
        const std::shared_ptr<Verbs::FXKVerbProcessor> verbs = link->linkVerbs;
        return runLink(url, verbs, false);
      }
      break;
    }
    case vfx::KEY_c:
    case vfx::KEY_Insert:
      if ((event->state & vfx::CONTROLMASK) && selectable()) return handle(this, FXSEL(vfx::SEL_COMMAND, ID_COPY), nullptr);
      break;
    case vfx::KEY_a:
      if ((event->state & vfx::CONTROLMASK) && selectable())
        return handle(this, FXSEL(vfx::SEL_COMMAND, ID_SELECT_ALL), nullptr);
      break;
    default:
      break;
  }
  if (arrowIdle && layout_->getFocusedBox()) layout_->clearFocus();
  return FX::FXScrollArea::handle(sender, sel, ptr);
}

long FXKTextView::onKeyRelease(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXEvent* event = static_cast<FX::FXEvent*>(ptr);
  if (!isEnabled()) return 0;
  const std::shared_ptr<bool> alive = alive_;
  if (target && target->tryHandle(this, FXSEL(vfx::SEL_KEYRELEASE, message), ptr)) return 1;
  if (!*alive) return 1;
  // Releases of keys that the press handler uses for focus and scrolling stop here instead of
  // reaching the base class alone. Arrow and page keys count only while their bar is shown.
  switch (vfx::fxkeypadtwin(event->code)) {
    case vfx::KEY_Tab:
    case vfx::KEY_ISO_Left_Tab:
      if (layout_->getFocusedBox()) return 1;
      break;
    case vfx::KEY_Left:
    case vfx::KEY_Right:
      if (horizontal->shown()) return 1;
      break;
    case vfx::KEY_Up:
    case vfx::KEY_Down:
    case vfx::KEY_Page_Up:
    case vfx::KEY_Page_Down:
      if (vertical->shown()) return 1;
      break;
    default:
      break;
  }
  return FX::FXScrollArea::handle(sender, sel, ptr);
}

// Passes the hot key to the main window as an ordinary key press, unless that window is missing or
// is this view, and reports it handled in either case.
long FXKTextView::onShellKeyPress(FX::FXObject*, FXSelector, void* ptr) {
  vfx::FXApp* app = vfx::FXApp::of(getApp());
  FX::FXWindow* shell = app ? app->getMainWindow(false) : nullptr;
  if (shell && shell != this) shell->handle(this, FXSEL(vfx::SEL_KEYPRESS, 0), ptr);
  return 1;
}

long FXKTextView::onShellKeyRelease(FX::FXObject*, FXSelector, void*) { return 1; }

// --- Tooltips -------------------------------------------------------------

vfx::FXWString FXKTextView::tooltipText(const ValueRecord& tooltip) {
  // XML tooltips need no layout: their text parts are joined in order. A record that is neither
  // XML nor text gives an empty string.
  if (const XmlNode* node = tooltip.asXml()) {
    std::u16string text;
    for (const std::u16string& part : node->Text) text += part;
    return vfx::FXWString(text.c_str(), static_cast<FXint>(text.size()));
  }
  const vfx::FXWString* markup = tooltip.asText();
  if (!markup) return vfx::FXWString();
  // Tooltips show plain text: the markup is laid out on its own first.
  FXKTextLayout plain(this, 0);
  plain.setText(*markup);
  // The unbounded width keeps the tip's lines from being broken to fit a window.
  plain.layout(FXKTextLayout::kUnboundedWidth, 0, true);
  return plain.getText();
}

long FXKTextView::onQueryTip(FX::FXObject* sender, FXSelector, void*) {
  // A key press or a plain click clears FLAG_TIP, which keeps the tip away until FOX sets it
  // again.
  if (!(flags & FLAG_TIP) || !sender) return 0;
  FXint x = 0, y = 0;
  FXuint buttons = 0;
  getCursorPosition(x, y, buttons);
  viewToDocument(x, y);
  const ValueRecord* tooltip = layout_->tooltipAt(x, y);
  if (!tooltip) return 0;
  vfx::fxsetstringvalue(sender, this, tooltipText(*tooltip));
  return 1;
}
