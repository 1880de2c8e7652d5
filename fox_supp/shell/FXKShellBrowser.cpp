/*
 * Answers a browser model's questions about the items of a shell window. An item is only a key and
 * a number; each question first looks for a counterpart in the window's outer browser and passes
 * the question there, and otherwise goes to the window's item table. Changes of the current item
 * and of the item list are copied to the outer browser in the same way. The window is a plain back
 * pointer, so the lookups test it and fall back to neutral answers once detachWindow has cleared
 * it.
 */
#include "fox_supp/shell/FXKShellBrowser.h"

#include "fox_supp/shell/FXKShellWindow.h"

// The base's handler gives the sender the current item's help.
FXDEFMAP(FXKShellBrowser) FXKShellBrowserMap[] = {
    FXMAPFUNC(vfx::SEL_UPDATE, FXKBrowser::ID_QUERYHELP, FXKBrowser::onUpdHelp),
};
FXIMPLEMENT_ABSTRACT(FXKShellBrowser, FXKBrowser, FXKShellBrowserMap, ARRAYNUMBER(FXKShellBrowserMap))

namespace {

const FXKShellBrowserItem* shellItem(const FXKBrowserItem* item) {
  // A null item and an item of another kind both give null, so callers need just one test.
  return dynamic_cast<const FXKShellBrowserItem*>(item);
}

}  // namespace

FXKShellBrowser::FXKShellBrowser(FXKShellWindow* w) : FXKBrowser(w ? w->getApp() : nullptr), window(w) {}

FXKShellBrowser::~FXKShellBrowser() = default;

vfx::FXint FXKShellBrowser::windowIconSize(vfx::FXint size) {
  // The two scales differ: model size 1 becomes ITEMICON_LARGE (2) and 2 becomes ITEMICON_EXTRA
  // (3). ITEMICON_MEDIUM is never produced.
  switch (size) {
    case 1:
      return ITEMICON_LARGE;
    case 2:
      return ITEMICON_EXTRA;
    default:
      return ITEMICON_SMALL;
  }
}

FXKBrowserItem* FXKShellBrowser::getOuterCounterpart(const FXKBrowserItem* item) const {
  const FXKShellBrowserItem* shell = shellItem(item);
  if (!shell || !window) return nullptr;
  ItemProperties* record = window->findItem(shell->getKey(), shell->getNumber());
  return record ? window->getOuterItem(record) : nullptr;
}

bool FXKShellBrowser::hasOuterCounterpart(const FXKBrowserItem* item) const {
  const FXKShellBrowserItem* shell = shellItem(item);
  if (!shell || !window) return false;
  ItemProperties* record = window->findItem(shell->getKey(), shell->getNumber());
  return record && window->hasOuterItem(record);
}

FXKBrowser* FXKShellBrowser::outerFor(const FXKBrowserItem* item, FXKBrowserItem*& counterpart) const {
  // Either both results are set or both are null: the counterpart is cleared before the first
  // early return, and the outer browser is returned only when a counterpart was found.
  counterpart = nullptr;
  if (!window) return nullptr;
  FXKBrowser* outer = window->outerBrowserInUse();
  if (!outer || !hasOuterCounterpart(item)) return nullptr;
  counterpart = getOuterCounterpart(item);
  return counterpart ? outer : nullptr;
}

void FXKShellBrowser::refresh(vfx::FXuint flags) {
  if ((flags & REFRESH_OUTER) && window) {
    // Only REFRESH_OUTER is passed on; the caller's other flags apply to this model alone.
    if (FXKBrowser* outer = window->outerBrowserInUse()) outer->refresh(REFRESH_OUTER);
  }
  FXKBrowser::refresh(flags);
}

// Each question goes to the outer browser for an item with a counterpart
// there; otherwise the window answers for the item's record (`none` for an
// item of another kind).
template <class Answer, class AskOuter, class AskWindow>
Answer FXKShellBrowser::ask(FXKBrowserItem* item, Answer none, AskOuter askOuter, AskWindow askWindow) {
  FXKBrowserItem* counterpart = nullptr;
  if (FXKBrowser* outer = outerFor(item, counterpart)) return askOuter(outer, counterpart);
  const FXKShellBrowserItem* shell = shellItem(item);
  // The window must be tested before askWindow runs, because the functions passed in by the
  // getters use it without a test of their own.
  if (!shell || !window) return none;
  return askWindow(shell->getKey(), shell->getNumber());
}

FX::FXIcon* FXKShellBrowser::getIcon(FXKBrowserItem* item, vfx::FXint size) {
  // The outer browser is a model too and gets the size unchanged; only the window's table needs it
  // converted by windowIconSize.
  return ask<FX::FXIcon*>(
      item, nullptr, [&](FXKBrowser* outer, FXKBrowserItem* other) { return outer->getIcon(other, size); },
      [&](const std::string& key, vfx::FXuint n) { return window->getItemIcon(key, n, windowIconSize(size)); });
}

FX::FXIcon* FXKShellBrowser::getOpenIcon(FXKBrowserItem* item, vfx::FXint size) {
  return ask<FX::FXIcon*>(
      item, nullptr, [&](FXKBrowser* outer, FXKBrowserItem* other) { return outer->getOpenIcon(other, size); },
      [&](const std::string& key, vfx::FXuint n) { return window->getItemOpenIcon(key, n, windowIconSize(size)); });
}

vfx::FXuint FXKShellBrowser::getOverlayCount(FXKBrowserItem* item) {
  FXKBrowserItem* counterpart = nullptr;
  if (FXKBrowser* outer = outerFor(item, counterpart)) return outer->getOverlayCount(counterpart);
  // The count does not depend on the record, so ask() is not needed; an item of another kind also
  // counts 1, and getOverlayIcon then answers null for it.
  return 1;
}

FX::FXIcon* FXKShellBrowser::getOverlayIcon(FXKBrowserItem* item, vfx::FXint index, vfx::FXint size) {
  // The index matters only to the outer browser, since the window keeps a single overlay per item.
  return ask<FX::FXIcon*>(
      item, nullptr,
      [&](FXKBrowser* outer, FXKBrowserItem* other) { return outer->getOverlayIcon(other, index, size); },
      [&](const std::string& key, vfx::FXuint n) { return window->getItemOverlay(key, n, windowIconSize(size)); });
}

vfx::FXWString FXKShellBrowser::getTitle(FXKBrowserItem* item) {
  return ask<vfx::FXWString>(
      item, vfx::FXWString(u"Untitled"), [](FXKBrowser* outer, FXKBrowserItem* other) { return outer->getTitle(other); },
      [&](const std::string& key, vfx::FXuint n) { return window->getItemTitle(key, n); });
}

vfx::FXWString FXKShellBrowser::getHelp(FXKBrowserItem* item) {
  return ask<vfx::FXWString>(
      item, vfx::FXWString(), [](FXKBrowser* outer, FXKBrowserItem* other) { return outer->getHelp(other); },
      [&](const std::string& key, vfx::FXuint n) { return window->getItemHelp(key, n); });
}

vfx::FXWString FXKShellBrowser::getDescription(FXKBrowserItem* item) {
  return ask<vfx::FXWString>(
      item, vfx::FXWString(), [](FXKBrowser* outer, FXKBrowserItem* other) { return outer->getDescription(other); },
      [&](const std::string& key, vfx::FXuint n) { return window->getItemDescription(key, n); });
}

vfx::FXWString FXKShellBrowser::getSecondHelp(FXKBrowserItem* item) {
  // Only an outer browser can give a text that differs from getHelp; the window is asked for the
  // same help property.
  return ask<vfx::FXWString>(
      item, vfx::FXWString(), [](FXKBrowser* outer, FXKBrowserItem* other) { return outer->getSecondHelp(other); },
      [&](const std::string& key, vfx::FXuint n) { return window->getItemHelp(key, n); });
}

FXKBrowserItem* FXKShellBrowser::setCurrentItem(FXKBrowserItem* item, bool notify, vfx::FXuint flags) {
  // The base runs first and its answer, not the requested item, is mirrored, so the outer browser
  // follows what this model really made current. A null answer leaves the outer browser's current
  // item as it was.
  FXKBrowserItem* current = FXKBrowser::setCurrentItem(item, notify, flags);
  FXKBrowserItem* counterpart = nullptr;
  if (current) {
    if (FXKBrowser* outer = outerFor(current, counterpart)) outer->changeCurrentItem(counterpart, notify);
  }
  return current;
}

void FXKShellBrowser::setItemInList(vfx::FXint n, FXKBrowserItem* item, bool add, bool notify) {
  FXKBrowserItem* counterpart = nullptr;
  // Here the outer list is updated before this one, the reverse of setCurrentItem. An item without
  // a counterpart, null included, changes only this model's list.
  if (FXKBrowser* outer = outerFor(item, counterpart)) outer->updateItemList(n, counterpart, add, notify);
  FXKBrowser::setItemInList(n, item, add, notify);
}
