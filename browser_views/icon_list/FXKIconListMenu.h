// The icon list's background context menu: the view styles (straight in the
// pane, or in a "View" cascade), the "Group by" and "Arrange Items By"
// cascades, "Column Selection..." and "Refresh". Every entry's target is the
// list; the marks of the style, sort and group entries come from the list's
// updates.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLISTMENU_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLISTMENU_H

#include <functional>
#include <vector>

#include "browser_views/icon_list/FXKHeader.h"

namespace IconListMenu {

/// Command ids of the list's menu entries.
enum : vfx::FXuint {
  ID_VIEWSTYLE = 70,          /// + style (71 to 76)
  ID_SORTBY = 77,             /// + column number (77 to 1077)
  ID_GROUPBY = 1078,          /// + column number (1078 to 2078)
  ID_ARRANGEMENU = 2079,      /// pop up the Arrange Items By menu under the sender
  ID_COLUMNSELECTION = 2080,
  ID_SELECTALL = 2081,
  ID_SELECTNONE = 2082,
  ID_REFRESH = 2083,
  ID_FLIPGROUP = 2084         /// flip the expand state of the group in data
};

/// The highest column number that gets a sort or a group entry: the ids
/// are 16 bits wide.
constexpr vfx::FXint MAX_MENU_COLUMN = 1000;

/// What fillMenu's flags may ask.
enum : vfx::FXuint { MENU_VIEW_CASCADE = 0x2 /** the styles go into a "View" cascade */ };

/// The View menu's caption of a style when its record has none: "List",
/// "Details", "Icons", and "Tiles" for thumbnails, tiles and the category
/// panel; empty for any other number.
vfx::FXWString defaultStyleCaption(vfx::FXint style);

/// One radio entry per sortable column in the Arrange menu (flag SORTABLE
/// without NOT_ARRANGED), in header order.
bool addSortCommands(FX::FXMenuPane* pane, FX::FXObject* target, const FXKHeader& header);

/// One check entry per groupable column (SORTABLE and GROUPABLE).
bool addGroupCommands(FX::FXMenuPane* pane, FX::FXObject* target, const FXKHeader& header);

/// Whether "Column Selection..." has anything to offer: some column that
/// the dialog lists and that is not both hidden and always shown.
bool offersColumnSelection(const FXKHeader& header);

/// What the background menu is made of.
struct Contents {
  FX::FXObject* target = nullptr;              /// the list
  std::vector<vfx::FXint> offeredStyles;
  std::function<vfx::FXWString(vfx::FXint)> styleCaption;   /// the record's caption (may be empty)
  const FXKHeader* header = nullptr;
  bool groupingOffered = false;
  /// The list's own fillers (its virtual operations).
  std::function<bool(FX::FXMenuPane*)> addSortCommands;
  std::function<bool(FX::FXMenuPane*)> addGroupCommands;
  FX::FXIcon* arrangeIcon = nullptr;
  FX::FXIcon* columnsIcon = nullptr;
  FX::FXIcon* refreshIcon = nullptr;
};

/// Fills the background menu into `pane` as `flags` ask.
void fillBackground(FX::FXMenuPane* pane, const Contents& contents, vfx::FXuint flags);

}  // namespace IconListMenu

#endif
