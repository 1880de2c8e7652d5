/*
 * Builds header items from a column record, raising a negative width to 0 and keeping a private
 * copy of the record.
 */
#include "browser_views/icon_list/FXKHeaderItem.h"

#include <algorithm>

FXIMPLEMENT(FXKHeaderItem, FX::FXHeaderItem, nullptr, 0)

FXKHeaderItem::FXKHeaderItem(const ColumnInfo& info)
    : FX::FXHeaderItem(info.title.toFXString(), info.icon, std::max(0, info.width),
                       reinterpret_cast<void*>(info.data)),
      info_(new ColumnInfo(info)) {
  setArrowDir(vfx::CHECK_MAYBE);  // no arrow
}

FXKHeaderItem::~FXKHeaderItem() = default;
