// ColumnInfo: one column of an icon list, copied into the header item that
// shows it.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_COLUMNINFO_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_COLUMNINFO_H

#include <vector>

#include "platform/fox/vfx.h"

struct ColumnInfo {
  /// Column numbers the list knows; owners choose the others.
  enum : vfx::FXint {
    COLUMN_NAME = 0,
    COLUMN_DETAILS = 0x7FFFFFFE,
    COLUMN_CHECK = 0x7FFFFFFF
  };

  /// Flags.
  enum : vfx::FXuint {
    CENTERED = 0x1,           /// cell text centred
    RIGHT_ALIGNED = 0x2,      /// cell text right-aligned
    CHECKBOX = 0x4,           /// the check-box column
    STRETCH = 0x20,           /// takes part in column stretching
    SORTABLE = 0x100,         /// a header click sorts by it
    GROUP_HIDDEN = 0x200,     /// hidden because the list is grouped by it
    HIDDEN = 0x400,
    ALWAYS_SHOWN = 0x800,     /// checked and disabled in the column menu
    NOT_OFFERED = 0x1000,     /// neither in the column menu nor in the column dialog
    NOT_ARRANGED = 0x2000,    /// not in the Arrange Items By menu
    NUMERIC = 0x4000,         /// cells compare as numbers
    MODEL_ORDER = 0x8000,     /// cells compare by the items' model order
    NAME_COLUMN = 0x10000,
    FORMATTED = 0x20000,      /// cells are rich text
    LINK = 0x40000,           /// a click on the cell text is a command
    GROUPABLE = 0x80000       /// offered in the Group by menu
  };

  vfx::FXint column = 0;
  vfx::FXint width = -1;         /// -1: automatic
  vfx::FXint minWidth = -1;      /// -1: measured from the contents
  vfx::FXWString title;
  FX::FXIcon* icon = nullptr;    /// not owned
  vfx::FXint reserved = 0;
  vfx::FXuint flags = 0;
  vfx::FXint sortOrder = 1;      /// 1 ascending, -1 descending, 0 not yet set
  vfx::FXWString id;             /// the key in the settings
  vfx::FXWString text1;
  vfx::FXWString text2;
  std::vector<vfx::FXWString> texts;
  vfx::FXuval data = 0;          /// the header item's data
  vfx::FXuchar extra = 0;
};

#endif
