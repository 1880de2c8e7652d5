/*
 * Tells whether two browser items name the same shell entry, and copies one; a null other item
 * compares as UNRELATED.
 */
#include "browser_views/model/FXKShellBrowserItem.h"

FXIMPLEMENT_ABSTRACT(FXKShellBrowserItem, FXKBrowserItem, nullptr, 0)

vfx::FXint FXKShellBrowserItem::compare(const FXKBrowserItem* other) const {
  const auto* shell = dynamic_cast<const FXKShellBrowserItem*>(other);
  return shell && shell->names(key_, number_) ? SAME : UNRELATED;
}

FXKBrowserItem* FXKShellBrowserItem::clone() const { return new FXKShellBrowserItem(*this); }
