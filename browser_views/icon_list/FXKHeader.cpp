/*
 * Extends FOX's header with columns that can be hidden, a menu to toggle them and a quick lookup
 * by column number. Each item carries a ColumnInfo whose HIDDEN flag decides visibility; a hidden
 * item stays in the header at size 0, with its width kept in the record. A right click builds the
 * menu, its entries come back as ID_TOGGLE plus the item's index, and hideColumn or showColumn
 * changes flag and size and tells the target. recalc counts changes so that the lookup index can
 * be matched against the current items.
 */
#include "browser_views/icon_list/FXKHeader.h"

#include "browser_views/view/fxkcast.h"

static_assert(FX::FXHeader::ID_LAST < FXKHeader::ID_TOGGLE, "the toggles lie above the header's own ids");

FXDEFMAP(FXKHeader) FXKHeaderMap[] = {
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONPRESS, 0, FXKHeader::onRightBtnPress),
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONRELEASE, 0, FXKHeader::onRightBtnRelease),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKHeader::ID_COLUMNMENU, FXKHeader::onCmdColumnMenu),
    FXMAPFUNCS(vfx::SEL_UPDATE, FXKHeader::ID_TOGGLE, FXKHeader::ID_TOGGLE_LAST, FXKHeader::onUpdToggle),
    FXMAPFUNCS(vfx::SEL_COMMAND, FXKHeader::ID_TOGGLE, FXKHeader::ID_TOGGLE_LAST, FXKHeader::onCmdToggle),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKHeader::ID_COLUMNSCHANGED, FXKHeader::onCmdColumnsChanged),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONRELEASE, 0, FXKHeader::onLeftBtnRelease),
    FXMAPFUNC(vfx::SEL_MOTION, 0, FXKHeader::onMotion),
};
FXIMPLEMENT(FXKHeader, FX::FXHeader, FXKHeaderMap, ARRAYNUMBER(FXKHeaderMap))

using vfx::FXint;

// The press is only marked as handled; the menu opens on the release.
long FXKHeader::onRightBtnPress(FX::FXObject*, FX::FXSelector, void*) { return 1; }

long FXKHeader::onRightBtnRelease(FX::FXObject*, FX::FXSelector, void* ptr) {
  handle(this, FXSEL(vfx::SEL_COMMAND, ID_COLUMNMENU), ptr);
  return 1;
}

long FXKHeader::onCmdColumnMenu(FX::FXObject*, FX::FXSelector, void*) {
  // The previous pane is deleted here and not after popup, since popup returns while the menu is
  // still open. Building it anew also matches the entries to the present column order.
  delete menu_;
  menu_ = new FX::FXMenuPane(this);
  if (!fillColumnMenu(menu_)) {
    delete menu_;
    menu_ = nullptr;
    return 1;
  }
  menu_->create();
  FXint x = 0, y = 0;
  FXuint buttons = 0;
  // The place comes from the pointer and not from the event, so the command also works when sent
  // without one.
  getRoot()->getCursorPosition(x, y, buttons);
  menu_->popup(nullptr, x, y);
  return 1;
}

long FXKHeader::onUpdToggle(FX::FXObject* sender, FX::FXSelector sel, void*) {
  const FXint index = static_cast<FXint>(FXSELID(sel)) - ID_TOGGLE;
  const ColumnInfo* info = getColumnInfo(index);
  if (!info || !sender) return 0;
  const bool always = (info->flags & ColumnInfo::ALWAYS_SHOWN) != 0;
  // The sender is the menu entry, which is told its state by messages. An always-shown column
  // appears disabled and ticked, whatever its HIDDEN flag says.
  sender->handle(this, FXSEL(vfx::SEL_COMMAND, always ? FX::FXWindow::ID_DISABLE : FX::FXWindow::ID_ENABLE), nullptr);
  const bool checked = always || isColumnVisible(index);
  sender->handle(this, FXSEL(vfx::SEL_COMMAND, checked ? FX::FXWindow::ID_CHECK : FX::FXWindow::ID_UNCHECK), nullptr);
  return 1;
}

long FXKHeader::onCmdToggle(FX::FXObject*, FX::FXSelector sel, void*) {
  const FXint index = static_cast<FXint>(FXSELID(sel)) - ID_TOGGLE;
  ColumnInfo* info = getColumnInfo(index);
  // A column that is always shown stays, also when the command comes
  // without its (disabled) menu entry.
  if (!info || (info->flags & ColumnInfo::ALWAYS_SHOWN)) return 0;
  if (isColumnVisible(index))
    hideColumn(index, true);
  else
    showColumn(index, true);
  // The target has by now received SEL_DELETED or SEL_INSERTED with the index; this SEL_CHANGED
  // with 0 follows it.
  tell(vfx::SEL_CHANGED, 0);
  return 0;
}

long FXKHeader::onCmdColumnsChanged(FX::FXObject*, FX::FXSelector, void*) {
  if (!getTarget()) return 0;
  // Sends -1 where a toggle sends 0, so the target can tell the two apart, and passes the target's
  // answer back.
  return getTarget()->handle(this, FXSEL(vfx::SEL_CHANGED, getSelector()), reinterpret_cast<void*>(FXival(-1)));
}

// A drag on the edge of a hidden column must not open it: it stays closed
// until it is shown.
long FXKHeader::onLeftBtnRelease(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // FOX's handler must run first, as it is the one that may resize the item; the correction then
  // closes a hidden item again.
  const long answer = FX::FXHeader::onLeftBtnRelease(sender, sel, ptr);
  keepHiddenClosed();
  return answer;
}

long FXKHeader::onMotion(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  const long answer = FX::FXHeader::onMotion(sender, sel, ptr);
  keepHiddenClosed();
  return answer;
}

void FXKHeader::keepHiddenClosed() {
  for (FXint i = 0; i < getNumItems(); ++i)
    if (!isColumnVisible(i) && getItemSize(i) != 0) setItemSize(i, 0);
}

// --- Life cycle ------------------------------------------------------------------------

FXKHeader::FXKHeader(FX::FXComposite* parent, FX::FXObject* target, FXSelector selector, vfx::FXuint options)
    : FX::FXHeader(parent, target, selector, options) {}

// A menu pane is a window of its own and no child of the header, so the header has to delete,
// create and destroy it itself.
FXKHeader::~FXKHeader() {
  delete menu_;
  menu_ = nullptr;
}

void FXKHeader::create() {
  if (menu_ && !menu_->id()) menu_->create();
  FX::FXHeader::create();
}

void FXKHeader::destroy() {
  if (menu_) menu_->destroy();
  FX::FXHeader::destroy();
}

void FXKHeader::recalc() {
  // Makes the count differ from the one stored in indexChanges_, which marks the index as out of
  // date.
  ++itemChanges_;
  FX::FXHeader::recalc();
}

// --- Columns ---------------------------------------------------------------------------

FX::FXHeaderItem* FXKHeader::createItem(const FX::FXString& text, FX::FXIcon* icon, FXint size, void* ptr) {
  // Data given through FOX's calls is taken for a ColumnInfo without a check, so callers must pass
  // nothing else there.
  if (ptr) return createItem(*static_cast<const ColumnInfo*>(ptr));
  // Made through FOX's own calls, without a record: one from what was given.
  ColumnInfo info;
  info.title = vfx::FXWString(text);
  info.icon = icon;
  info.width = size;
  return createItem(info);
}

FXKHeaderItem* FXKHeader::createItem(const ColumnInfo& info) { return new FXKHeaderItem(info); }

void FXKHeader::rebuildIndex() const {
  index_.clear();
  index_.reserve(static_cast<std::size_t>(getNumItems()));
  for (FXint i = 0; i < getNumItems(); ++i) {
    auto* item = fxkcast<FXKHeaderItem>(items[i]);
    ColumnInfo* info = item ? item->getColumnInfo() : nullptr;
    // Each entry holds the column number as it is now and a pointer to the live number in the
    // record, so the two can be compared later.
    index_.push_back({info, info ? info->column : 0, info ? &info->column : nullptr});
  }
  // Entries without a record point at their own number, which leaves no `now` null. This waits for
  // a second pass because an entry has its lasting address only once it is in the vector.
  for (IndexEntry& entry : index_)
    if (!entry.now) entry.now = &entry.column;
  indexChanges_ = itemChanges_;
}

FXint FXKHeader::rebuildAndFind(FXint column) const {
  // The rebuild comes first so that the lookup uses entries that match the current items.
  rebuildIndex();
  return indexOfColumn(column);
}

// False also for an index that has no record, so callers need no check of their own.
bool FXKHeader::isColumnVisible(FXint index) const {
  const ColumnInfo* info = getColumnInfo(index);
  return info && !(info->flags & ColumnInfo::HIDDEN);
}

bool FXKHeader::fillColumnMenu(FX::FXMenuPane* pane) {
  if (!pane) return false;
  bool added = false;
  // The second bound keeps the ids within the range that the message map sends to the toggle
  // handlers.
  for (FXint i = 0; i < getNumItems() && i <= ID_TOGGLE_LAST - ID_TOGGLE; ++i) {
    const ColumnInfo* info = getColumnInfo(i);
    if (!info || (info->flags & ColumnInfo::NOT_OFFERED)) continue;
    // The id is made from the header index and not from a count of entries, so the handlers get
    // the column back by subtracting ID_TOGGLE, even after skipped columns.
    new FX::FXMenuCheck(pane, vfx::fxhotkeylabel(info->title), this, ID_TOGGLE + i, vfx::MENU_ENTRY);
    added = true;
  }
  return added;
}

// The first match wins if two columns share an id; -1 means none.
FXint FXKHeader::findItemById(const vfx::FXWString& id) const {
  for (FXint i = 0; i < getNumItems(); ++i) {
    const ColumnInfo* info = getColumnInfo(i);
    if (info && info->id == id) return i;
  }
  return -1;
}

FXint FXKHeader::getVisibleItemSize(FXint index) const {
  if (!isColumnVisible(index)) return 0;
  return getItemSize(index);
}

FXint FXKHeader::getItemNaturalWidth(FXint index) const {
  if (index < 0 || index >= getNumItems()) return 0;
  const FX::FXHeaderItem* item = getItem(index);
  FXint width = 0;
  if (!item->getText().empty() && getFont()) width += getFont()->getTextWidth(item->getText());
  if (item->getIcon()) width += item->getIcon()->getWidth() + 4;
  // For a text 50 wide, an icon 16 wide, a border of 2 and paddings of 4, this gives 50 + 20 + 4 +
  // 8 = 82.
  return width + 2 * getBorderWidth() + getPadLeft() + getPadRight();
}

FXint FXKHeader::appendColumn(const ColumnInfo& info, bool notify) {
  const FXint at = appendItem(createItem(info), notify);
  if (info.flags & ColumnInfo::HIDDEN) setItemSize(at, 0);
  recalc();
  return at;
}

FXint FXKHeader::insertColumn(FXint index, const ColumnInfo& info, bool notify) {
  // An index out of range is clamped: with five items, -1 becomes 0 and 9 becomes 5, which
  // appends.
  index = index < 0 ? 0 : (index > getNumItems() ? getNumItems() : index);
  const FXint at = insertItem(index, createItem(info), notify);
  if (info.flags & ColumnInfo::HIDDEN) setItemSize(at, 0);
  recalc();
  return at;
}

void FXKHeader::hideColumn(FXint index, bool notify) {
  ColumnInfo* info = getColumnInfo(index);
  if (!info || (info->flags & ColumnInfo::HIDDEN)) return;
  // The flag changes before the target is told, so a target that asks during the message gets the
  // new state.
  info->flags |= ColumnInfo::HIDDEN;
  // FOX draws the item by its size: a hidden one keeps its width in the
  // record and takes none on the screen.
  if (getItemSize(index) > 0) info->width = getItemSize(index);
  setItemSize(index, 0);
  if (notify) tell(vfx::SEL_DELETED, index);
  recalc();
}

void FXKHeader::showColumn(FXint index, bool notify) {
  ColumnInfo* info = getColumnInfo(index);
  if (!info || !(info->flags & ColumnInfo::HIDDEN)) return;
  info->flags &= ~ColumnInfo::HIDDEN;
  // Without a stored positive width, such as the automatic -1, the size is left alone.
  if (info->width > 0) setItemSize(index, info->width);
  if (notify) tell(vfx::SEL_INSERTED, index);
  recalc();
}

void FXKHeader::tell(FX::FXSelType type, vfx::FXival data) {
  // The number travels in the pointer itself, so the target must read it as an integer and not
  // follow it. Without a target nothing is sent.
  if (getTarget()) getTarget()->handle(this, FXSEL(type, getSelector()), reinterpret_cast<void*>(data));
}
