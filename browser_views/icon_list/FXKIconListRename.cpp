// The icon list's inline rename: the field over the cell being renamed, and
// the commit that asks the list's target to accept the new text.
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKIconList.h"

using vfx::FXint;

namespace {

// Null for a null item, for an item the list has no element for, and for an element that is not an
// FXKIconItem, so callers need only one test.
FXKIconItem* iconItemOf(FXKIconList* list, FXKBrowserItem* item) {
  return item ? dynamic_cast<FXKIconItem*>(list->findElement(item)) : nullptr;
}

}  // namespace

// Starts nothing while another rename runs or when the item has no icon element. The item is kept
// as a clone, and endEditing() uses that clone to look the element up again instead of trusting a
// pointer held since the start.
void FXKIconList::startEditing(FXKBrowserItem* item, FXint column) {
  if (isRenaming()) return;
  FXKIconItem* element = iconItemOf(this, item);
  if (!element) return;
  state_ |= STATE_RENAMING;
  delete renameItem_;
  renameItem_ = item->clone();
  renameColumn_ = column;

  renameField_->setText(FXKIconItem::getCellText(element, column).toFXString());
  renameField_->selectAll();
  renameField_->setCursorPos(renameField_->getLength());
  renameField_->setBackColor(getColor(ViewStyleInfo::COLOR_BACK));
  renameField_->setTextColor(getColor(ViewStyleInfo::COLOR_TEXT));
  renameField_->setSelBackColor(getColor(ViewStyleInfo::COLOR_RENAME_SELBACK));
  renameField_->setSelTextColor(getColor(ViewStyleInfo::COLOR_RENAME_SELTEXT));
  if (getCurrentInfo().font) renameField_->setFont(getCurrentInfo().font);
  const bool wrap = getViewStyle() != VIEW_LIST && getViewStyle() != VIEW_DETAILS;
  const vfx::FXuint style = renameField_->getTextStyle();
  // Only the word-wrap bit changes with the view style; the field's other style bits stay as they
  // were.
  renameField_->setTextStyle(wrap ? (style | FX::TEXT_WORDWRAP) : (style & ~FX::TEXT_WORDWRAP));
  renameField_->setFocus();
  recalc();
  update();
}

void FXKIconList::endEditing(bool commit) {
  if (!isRenaming()) return;
  // The flag goes before the commit runs: an endEditing() reached from inside it, for example
  // through onModelDeleted(), then returns at the first test.
  state_ &= ~STATE_RENAMING;
  // Read before the commit, whose handler may move the focus.
  const bool fieldHadFocus = renameField_->hasFocus();
  FXKIconItem* element = iconItemOf(this, renameItem_);
  if (commit && element) {
    handle(this, FXSEL(vfx::SEL_COMMAND, ID_COMMITRENAME), element);
    // The target may have rebuilt or left the list; what is left to do
    // needs no element.
  }
  recalc();
  update();
  delete renameItem_;
  renameItem_ = nullptr;
  if (fieldHadFocus) setFocus();
}

// Answers 1 only when the target takes the change. An unchanged text ends here without a message
// to the target.
long FXKIconList::onCmdCommitRename(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* element = dynamic_cast<FXKIconItem*>(static_cast<FXKTerminal*>(ptr));
  if (!element) return 0;
  const FXint column = renameColumn_;
  const vfx::FXWString before = FXKIconItem::getCellText(element, column);
  const vfx::FXWString after(renameField_->getText());
  if (before == after) {
    element->needsLayout();
    return 0;
  }
  // The new text is set before the target is asked, so the handler finds it on the element it is
  // given. Having no target counts as a refusal, and the old text comes back.
  element->setCellText(column, after);
  const FXKBrowserItem* edited = element->getItem();
  if (target && target->tryHandle(this, FXSEL(vfx::SEL_CHANGED, message), element)) return 1;
  // Not taken: the old text comes back, on the element if it still shows
  // the item.
  if (auto* still = dynamic_cast<FXKIconItem*>(findElement(edited))) still->setCellText(column, before);
  return 0;
}

long FXKIconList::onRenameChanged(FX::FXObject*, FX::FXSelector, void*) {
  recalc();
  return 1;
}

long FXKIconList::onRenameConfigure(FX::FXObject*, FX::FXSelector, void*) {
  // The frame drawn one pixel outside the field.
  update(renameField_->getX() - 1, renameField_->getY() - 1, renameField_->getWidth() + 2,
         renameField_->getHeight() + 2);
  return 1;
}

long FXKIconList::onModelDeleted(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  auto* item = static_cast<FXKBrowserItem*>(ptr);
  // Deleting the renamed item, or one that compares to it as ANCESTOR, drops the rename without a
  // commit, before the base class handles the deletion.
  if (isRenaming() && item && renameItem_ && (renameItem_->isSame(item) || item->compare(renameItem_) ==
                                                                                FXKBrowserItem::ANCESTOR))
    endEditing(false);
  return FXKBrowserView::onModelDeleted(sender, sel, ptr);
}

// The rename field's focus counts as the list's own, so the current item still answers true during
// a rename. Items are compared with isSame(), so a clone matches too.
bool FXKIconList::isItemFocused(FXKBrowserItem* item) {
  if (!hasFocus() && !renameField_->hasFocus()) return false;
  if (!getCurrentElement() || (options & ICONLIST_BROWSEONLY)) return false;
  FXKBrowserItem* shown = getElementData(getCurrentElement());
  return shown && item && shown->isSame(item);
}
