// FXKHeaderItem: an item of the icon list's header, owning a copy of its
// column's record. Its label and icon start as the record's title and icon;
// changing them later leaves the record alone.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKHEADERITEM_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKHEADERITEM_H

#include <memory>

#include "browser_views/icon_list/ColumnInfo.h"

class FXKHeaderItem : public FX::FXHeaderItem {
  FXDECLARE(FXKHeaderItem)
public:
  explicit FXKHeaderItem(const ColumnInfo& info);
  ~FXKHeaderItem() override;

  /// The record, or null for an item made without one.
  ColumnInfo* getColumnInfo() const { return info_.get(); }

protected:
  FXKHeaderItem() = default;

private:
  std::unique_ptr<ColumnInfo> info_;
};

#endif
