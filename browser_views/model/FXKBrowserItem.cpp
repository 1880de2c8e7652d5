/*
 * Default answers for a browser item, and the row-based item of a simple list. isSame goes through
 * the virtual compare, so a subclass that overrides compare also redefines identity for every
 * caller of isSame.
 */
#include "browser_views/model/FXKBrowserItem.h"

FXIMPLEMENT_ABSTRACT(FXKBrowserItem, FX::FXObject, nullptr, 0)

vfx::FXWString FXKBrowserItem::getText() const { return vfx::FXWString(); }

vfx::FXWString FXKBrowserItem::getSecondText() const { return vfx::FXWString(); }

vfx::FXuint FXKBrowserItem::getValue() const { return 0; }

vfx::FXint FXKBrowserItem::compare(const FXKBrowserItem* other) const { return other == this ? SAME : UNRELATED; }

bool FXKBrowserItem::isSame(const FXKBrowserItem* other) const { return other && compare(other) == SAME; }

// The copy has its own address, so under the base compare it is UNRELATED to its original. A
// subclass whose clones must match overrides both compare and clone.
FXKBrowserItem* FXKBrowserItem::clone() const { return new FXKBrowserItem(*this); }

bool FXKBrowserItem::hasChildren() const { return false; }

bool FXKBrowserItem::queryFlag1() const { return false; }

bool FXKBrowserItem::queryFlag2() const { return true; }

void FXKBrowserItem::update() {}

void FXKBrowserItem::auxHook() {}

FXKBrowserItem* FXKBrowserItem::getGroupItem() const { return nullptr; }

vfx::FXint FXKSimpleBrowserItem::compare(const FXKBrowserItem* other) const {
  // The class has no meta-class of its own, so the type test is C++'s.
  const auto* simple = dynamic_cast<const FXKSimpleBrowserItem*>(other);
  return simple && simple->row_ == row_ ? SAME : UNRELATED;
}

FXKBrowserItem* FXKSimpleBrowserItem::clone() const { return new FXKSimpleBrowserItem(*this); }
