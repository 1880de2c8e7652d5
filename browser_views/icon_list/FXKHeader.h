// FXKHeader: the column header of the icon list.
//
// A FOX header whose items are FXKHeaderItems, each with its column's
// record. Columns may be hidden (their item stays, with width 0) and found
// by column number or ID. A right click opens a menu of check entries that
// show and hide the columns; the target (the list) hears of each change:
// (SEL_DELETED or SEL_INSERTED, message) with the column's index, then
// (SEL_CHANGED, message) with 0.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKHEADER_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKHEADER_H

#include <vector>

#include "browser_views/icon_list/ColumnInfo.h"
#include "browser_views/icon_list/FXKHeaderItem.h"

class FXKHeader : public FX::FXHeader {
  FXDECLARE(FXKHeader)
public:
  long onRightBtnPress(FX::FXObject*, FX::FXSelector, void*);
  long onRightBtnRelease(FX::FXObject*, FX::FXSelector, void*);
  long onCmdColumnMenu(FX::FXObject*, FX::FXSelector, void*);
  long onUpdToggle(FX::FXObject*, FX::FXSelector, void*);
  long onCmdToggle(FX::FXObject*, FX::FXSelector, void*);
  long onCmdColumnsChanged(FX::FXObject*, FX::FXSelector, void*);
  long onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void*);
  long onMotion(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_COLUMNMENU = FX::FXHeader::ID_LAST,  /// pop up the column menu at the pointer
    ID_TOGGLE = 63,                          /// show or hide column (id - ID_TOGGLE)
    ID_TOGGLE_LAST = ID_TOGGLE + 1000,       /// the menu lists the first 1001 columns
    ID_COLUMNSCHANGED = 1064                 /// tell the target the columns changed
  };

  /// The options the icon list makes its header with: button style,
  /// continuous tracking, resizable columns, the list's full width.
  static constexpr vfx::FXuint OPTIONS = FX::HEADER_BUTTON | FX::HEADER_TRACKING | FX::HEADER_RESIZE |
                                         FX::LAYOUT_FILL_X;

  FXKHeader(FX::FXComposite* parent, FX::FXObject* target = nullptr, FXSelector selector = 0,
            vfx::FXuint options = OPTIONS);
  ~FXKHeader() override;

  void create() override;
  void destroy() override;
  /// Also tells the index of the columns that the items may have changed.
  void recalc() override;

  /// Whether the column at `index` is shown; false out of range.
  virtual bool isColumnVisible(vfx::FXint index) const;
  /// A new item for a record.
  virtual FXKHeaderItem* createItem(const ColumnInfo& info);
  /// Adds the column toggles; true when it added any.
  virtual bool fillColumnMenu(FX::FXMenuPane* pane);

  /// The record of the column at `index`, or null.
  ColumnInfo* getColumnInfo(vfx::FXint index) const;
  /// The index of the first column of that number, or -1.
  vfx::FXint findItemByColumn(vfx::FXint column) const;
  /// The record of the first column of that number, or null.
  ColumnInfo* findColumnInfo(vfx::FXint column) const;
  /// The index of the first column of that ID, or -1.
  vfx::FXint findItemById(const vfx::FXWString& id) const;
  /// The width a column takes: 0 when hidden or out of range.
  vfx::FXint getVisibleItemSize(vfx::FXint index) const;
  /// The width the caption needs: text, icon, frame and pads; 0 out of range.
  vfx::FXint getItemNaturalWidth(vfx::FXint index) const;

  vfx::FXint appendColumn(const ColumnInfo& info, bool notify = false);
  vfx::FXint insertColumn(vfx::FXint index, const ColumnInfo& info, bool notify = false);
  void hideColumn(vfx::FXint index, bool notify = true);
  void showColumn(vfx::FXint index, bool notify = true);

  /// The column menu while it exists.
  FX::FXMenuPane* getColumnMenu() const { return menu_; }

protected:
  FXKHeader() = default;
  FX::FXHeaderItem* createItem(const FX::FXString& text, FX::FXIcon* icon, FXint size, void* ptr) override;

private:
  /// What the index knows of the item at one place.
  struct IndexEntry {
    ColumnInfo* info;     // null for an item without a record
    vfx::FXint column;    // the record's number when the index was made (0 without one)
    const vfx::FXint* now;  // the record's number as it is (`column` without one)
  };

  void tell(FX::FXSelType type, vfx::FXival data);
  void keepHiddenClosed();
  bool indexHolds() const {
    return indexChanges_ == itemChanges_ && index_.size() == static_cast<std::size_t>(getNumItems());
  }
  void rebuildIndex() const;
  vfx::FXint indexOfColumn(vfx::FXint column) const;
  vfx::FXint rebuildAndFind(vfx::FXint column) const;

  FX::FXMenuPane* menu_ = nullptr;
  // The list asks for the records of columns by number for every cell it
  // lays out and every pair it compares, so the header keeps an index of
  // its items. FOX's item calls are not virtual, but each of them (insert,
  // extract, remove, replace, clear, resize) asks for a new layout: the
  // index holds while no layout was asked for and the count of items stayed.
  unsigned itemChanges_ = 1;
  mutable std::vector<IndexEntry> index_;
  mutable unsigned indexChanges_ = 0;
};

inline ColumnInfo* FXKHeader::getColumnInfo(vfx::FXint index) const {
  if (index < 0 || index >= getNumItems()) return nullptr;
  // An item's record is made with it and lives as long as it.
  if (!indexHolds()) rebuildIndex();
  return index_[static_cast<std::size_t>(index)].info;
}

// The records are the program's to change: a number that changed since the
// index was made makes it again. The first match counts, so only the
// records up to it need to keep their numbers.
inline vfx::FXint FXKHeader::indexOfColumn(vfx::FXint column) const {
  if (!indexHolds()) return rebuildAndFind(column);
  const IndexEntry* entries = index_.data();
  const std::size_t count = index_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (*entries[i].now != entries[i].column) return rebuildAndFind(column);
    if (entries[i].column == column && entries[i].info) return static_cast<vfx::FXint>(i);
  }
  return -1;
}

inline vfx::FXint FXKHeader::findItemByColumn(vfx::FXint column) const { return indexOfColumn(column); }

inline ColumnInfo* FXKHeader::findColumnInfo(vfx::FXint column) const {
  const vfx::FXint at = indexOfColumn(column);
  return at < 0 ? nullptr : index_[static_cast<std::size_t>(at)].info;
}

#endif
