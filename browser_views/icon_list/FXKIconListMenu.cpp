/*
 * Builds the background menu of the icon list from a Contents record that supplies the target,
 * styles, header, fillers and icons. fillBackground does the assembly: it fills the sub-panes
 * first and attaches them only when they turn out to have entries, because an empty cascade would
 * be of no use. The column helpers read the header's flags and turn column numbers into command
 * ids. Whatever is added to a pane that already has a window id is created at once, since the
 * pane's own creation has already passed.
 */
#include "browser_views/icon_list/FXKIconListMenu.h"

#include <algorithm>

#include "browser_views/icon_list/ViewStyle.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

using vfx::FXint;
using vfx::FXuint;
using vfx::FXWString;

namespace IconListMenu {

namespace {

// A message without a translation gives an empty string, so callers need no null test.
FXWString text(std::uint32_t message) {
  const char16_t* t = Common::translateMessage(message);
  return FXWString(t ? t : u"");
}

// The bound keeps the id ranges apart: column 1000 gives sort id 77 + 1000 = 1077, just below
// ID_GROUPBY, and group id 1078 + 1000 = 2078, just below ID_ARRANGEMENU. Column 1001 would run
// into the next command.
bool isMenuColumn(FXint column) { return column >= 0 && column <= MAX_MENU_COLUMN; }

/// A cascade that owns its pane, created when the menu already exists.
void addCascade(FX::FXMenuPane* pane, std::uint32_t message, FX::FXIcon* icon, FX::FXMenuPane* sub) {
  auto* cascade = new vfx::FXOwningMenuCascade(pane, vfx::fxhotkeylabel(text(message)), icon, sub,
                                               vfx::MENU_CASCADE_ENTRY);
  if (pane->id()) cascade->create();
}

}  // namespace

FXWString defaultStyleCaption(FXint style) {
  switch (style) {
    case VIEW_LIST: return text(Common::Msg::ViewStyleList);
    case VIEW_DETAILS: return text(Common::Msg::ViewStyleDetails);
    case VIEW_ICONS: return text(Common::Msg::ViewStyleIcons);
    case VIEW_THUMBNAILS:
    case VIEW_TILES:
    case VIEW_CATEGORY: return text(Common::Msg::ViewStyleTiles);
    default: return FXWString();
  }
}

// The result is true even when no column qualified; fillBackground looks at the pane's children to
// learn whether anything was added.
bool addSortCommands(FX::FXMenuPane* pane, FX::FXObject* target, const FXKHeader& header) {
  for (FXint i = 0; i < header.getNumItems(); ++i) {
    const ColumnInfo* info = header.getColumnInfo(i);
    // Header positions may have no column record, so the null test comes before the flags are
    // read.
    if (!info || !(info->flags & ColumnInfo::SORTABLE) || (info->flags & ColumnInfo::NOT_ARRANGED)) continue;
    if (!isMenuColumn(info->column)) continue;
    auto* entry = new vfx::FXMenuRadio(pane, vfx::fxhotkeylabel(info->title), target,
                                       ID_SORTBY + static_cast<FXuint>(info->column), vfx::MENU_ENTRY);
    if (pane->id()) entry->create();
  }
  return true;
}

bool addGroupCommands(FX::FXMenuPane* pane, FX::FXObject* target, const FXKHeader& header) {
  // Both bits must be set, so the masked flags are compared with the whole mask; a plain non-zero
  // test would let a column through that is only sortable.
  const FXuint wanted = ColumnInfo::SORTABLE | ColumnInfo::GROUPABLE;
  for (FXint i = 0; i < header.getNumItems(); ++i) {
    const ColumnInfo* info = header.getColumnInfo(i);
    if (!info || (info->flags & wanted) != wanted || !isMenuColumn(info->column)) continue;
    auto* entry = new vfx::FXMenuCheck(pane, vfx::fxhotkeylabel(info->title), target,
                                       ID_GROUPBY + static_cast<FXuint>(info->column), vfx::MENU_ENTRY);
    if (pane->id()) entry->create();
  }
  return true;
}

bool offersColumnSelection(const FXKHeader& header) {
  // Only the two bits together rule a column out. A column that is just hidden, or just always
  // shown, still counts.
  const FXuint fixedHidden = ColumnInfo::HIDDEN | ColumnInfo::ALWAYS_SHOWN;
  for (FXint i = 0; i < header.getNumItems(); ++i) {
    const ColumnInfo* info = header.getColumnInfo(i);
    if (info && !(info->flags & ColumnInfo::NOT_OFFERED) && (info->flags & fixedHidden) != fixedHidden) return true;
  }
  return false;
}

// The order of the additions is the order of the entries: styles, separator, Group by, Arrange
// Items By, Column Selection, Refresh. A null pane is ignored.
void fillBackground(FX::FXMenuPane* pane, const Contents& c, FXuint flags) {
  if (!pane) return;
  FX::FXWindow* owner = pane->getOwner();
  // A single offered style leaves nothing to choose, so neither style entries nor the separator
  // appear.
  const bool styles = c.offeredStyles.size() > 1;
  const bool cascadeStyles = styles && (flags & MENU_VIEW_CASCADE);

  // Without the cascade flag this is the menu itself and the style entries land straight in it.
  FX::FXMenuPane* stylePane = cascadeStyles ? new FX::FXMenuPane(owner) : pane;
  if (styles) {
    for (FXint style : c.offeredStyles) {
      if (!isViewStyle(style)) continue;
      FXWString caption = c.styleCaption ? c.styleCaption(style) : FXWString();
      // The record's own caption wins; the built-in one serves when there is no caption function
      // or it returns an empty string.
      if (caption.isEmpty()) caption = defaultStyleCaption(style);
      auto* entry = new vfx::FXMenuRadio(stylePane, vfx::fxhotkeylabel(caption), c.target,
                                         ID_VIEWSTYLE + static_cast<FXuint>(style), vfx::MENU_ENTRY);
      if (stylePane->id()) entry->create();
    }
  }

  auto* arrange = new FX::FXMenuPane(owner);
  if (c.addSortCommands) c.addSortCommands(arrange);
  FX::FXMenuPane* group = nullptr;
  if (c.groupingOffered) {
    group = new FX::FXMenuPane(owner);
    if (c.addGroupCommands) c.addGroupCommands(group);
    // A pane that no cascade has taken over still belongs to this function, so an empty one is
    // deleted here and the null pointer skips the cascade below.
    if (!group->numChildren()) {
      delete group;
      group = nullptr;
    }
  }

  if (styles) {
    // From here on the cascade owns stylePane.
    if (cascadeStyles) addCascade(pane, Common::Msg::MenuView, nullptr, stylePane);
    auto* separator = new FX::FXMenuSeparator(pane);
    if (pane->id()) separator->create();
  }
  if (group) addCascade(pane, Common::Msg::MenuGroupBy, nullptr, group);
  if (arrange->numChildren())
    addCascade(pane, Common::Msg::MenuArrangeItemsBy, c.arrangeIcon, arrange);
  else
    delete arrange;

  // The column choice is offered only if the details style is among those offered, even when
  // another style is current.
  const bool detailsOffered =
      std::find(c.offeredStyles.begin(), c.offeredStyles.end(), static_cast<FXint>(VIEW_DETAILS)) !=
      c.offeredStyles.end();
  if (c.header && detailsOffered && c.header->getNumItems() > 0 && offersColumnSelection(*c.header)) {
    auto* entry = new FX::FXMenuCommand(pane, vfx::fxhotkeylabel(text(Common::Msg::MenuColumnSelection)),
                                        c.columnsIcon, c.target, ID_COLUMNSELECTION, vfx::MENU_ENTRY);
    if (pane->id()) entry->create();
  }
  auto* refresh = new FX::FXMenuCommand(pane, vfx::fxhotkeylabel(text(Common::Msg::MenuRefresh)), c.refreshIcon,
                                        c.target, ID_REFRESH, vfx::MENU_ENTRY);
  if (pane->id()) refresh->create();
}

}  // namespace IconListMenu
