// FXKIconList: the view that shows a browser model's items in one of six
// view styles (a list, a details table under a column header, large icons,
// thumbnails, tiles, or the category panel).
//
// It is a browser view: the groups of view items, the current element and
// selection through the model are the base's. The list adds the view styles
// with an appearance record each (fonts, ten colours, cell settings and a
// View menu caption; styles without a record share the default record), the
// column header with its column records, cell layout and painting, keyboard
// and mouse handling with hot tracking, the inline rename field, the
// context menu of the background, and view settings kept in the window's
// settings section.
//
//   FXKIconList* list = new FXKIconList(parent, browser, LAYOUT_FILL_X | LAYOUT_FILL_Y);
//   list->addViewStyle(VIEW_DETAILS);   // the first style offered becomes current
//   list->addViewStyle(VIEW_ICONS);
//
// The list's commands (message type SEL_COMMAND to the list) show a style
// (ID_VIEWSTYLE + style - 1), sort and group by a column (ID_SORTBY +
// column, ID_GROUPBY + column), and run the background menu's entries.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLIST_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLIST_H

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "browser_views/icon_list/ColumnInfo.h"
#include "browser_views/icon_list/FXKHeader.h"
#include "browser_views/icon_list/FXKIconListEditFiled.h"
#include "browser_views/icon_list/ViewStyle.h"
#include "browser_views/view/FXKBrowserView.h"
#include "platform/fox/FXSettingsWindow.h"
#include "platform/fox/FXWordLayout.h"

class FXKIconGroup;
class FXKIconItem;

class FXKIconList : public FXKBrowserView, public vfx::FXSettingsWindow {
  FXDECLARE(FXKIconList)
public:
  // Keyboard, mouse, hot tracking and focus.
  long onKeyPress(FX::FXObject*, FX::FXSelector, void*);
  long onKeyRelease(FX::FXObject*, FX::FXSelector, void*);
  long onLeftBtnPress(FX::FXObject*, FX::FXSelector, void*);
  long onClicked(FX::FXObject*, FX::FXSelector, void*);
  long onMotion(FX::FXObject*, FX::FXSelector, void*);
  long onLeave(FX::FXObject*, FX::FXSelector, void*);
  long onFocusIn(FX::FXObject*, FX::FXSelector, void*);
  long onFocusOut(FX::FXObject*, FX::FXSelector, void*);
  long onFocusSelf(FX::FXObject*, FX::FXSelector, void*);
  // The root element's animation (a group's expand animation).
  long onAnimationEnd(FX::FXObject*, FX::FXSelector, void*);
  long onAnimationBegin(FX::FXObject*, FX::FXSelector, void*);
  // Display and setting changes remake the pictures.
  long onDisplayChanged(FX::FXObject*, FX::FXSelector, void*);
  // Help texts.
  long onUpdHelpAtPoint(FX::FXObject*, FX::FXSelector, void*);
  long onUpdCurrentHelp(FX::FXObject*, FX::FXSelector, void*);
  // The model's notices.
  long onModelDeselected(FX::FXObject*, FX::FXSelector, void*);
  long onModelSelected(FX::FXObject*, FX::FXSelector, void*);
  long onModelDeleted(FX::FXObject*, FX::FXSelector, void*);
  // Group check boxes and the element commands.
  long onCmdGroupCheck(FX::FXObject*, FX::FXSelector, void*);
  long onCmdItemChecked(FX::FXObject*, FX::FXSelector, void*);
  long onCmdItemUnchecked(FX::FXObject*, FX::FXSelector, void*);
  long onCmdCheckGroupItems(FX::FXObject*, FX::FXSelector, void*);
  long onCmdUncheckGroupItems(FX::FXObject*, FX::FXSelector, void*);
  // An item or a group chosen by the mouse.
  long onCmdItemClicked(FX::FXObject*, FX::FXSelector, void*);
  long onCmdGroupClicked(FX::FXObject*, FX::FXSelector, void*);
  // The header's notices.
  long onUpdHeader(FX::FXObject*, FX::FXSelector, void*);
  long onCmdHeader(FX::FXObject*, FX::FXSelector, void*);
  long onHeaderChanged(FX::FXObject*, FX::FXSelector, void*);
  long onHeaderInserted(FX::FXObject*, FX::FXSelector, void*);
  long onHeaderDeleted(FX::FXObject*, FX::FXSelector, void*);
  // View styles.
  long onUpdViewStyle(FX::FXObject*, FX::FXSelector, void*);
  long onCmdViewStyle(FX::FXObject*, FX::FXSelector, void*);
  // Sorting and grouping by a column.
  long onUpdSortBy(FX::FXObject*, FX::FXSelector, void*);
  long onCmdSortBy(FX::FXObject*, FX::FXSelector, void*);
  long onUpdGroupBy(FX::FXObject*, FX::FXSelector, void*);
  long onCmdGroupBy(FX::FXObject*, FX::FXSelector, void*);
  // The background menu's commands.
  long onCmdArrangeMenu(FX::FXObject*, FX::FXSelector, void*);
  long onCmdChooseColumns(FX::FXObject*, FX::FXSelector, void*);
  long onUpdSelectAll(FX::FXObject*, FX::FXSelector, void*);
  long onCmdSelectAll(FX::FXObject*, FX::FXSelector, void*);
  long onUpdSelectNone(FX::FXObject*, FX::FXSelector, void*);
  long onCmdSelectNone(FX::FXObject*, FX::FXSelector, void*);
  long onCmdRefresh(FX::FXObject*, FX::FXSelector, void*);
  long onCmdFlipExpand(FX::FXObject*, FX::FXSelector, void*);
  // The rename field.
  long onRenameChanged(FX::FXObject*, FX::FXSelector, void*);
  long onRenameConfigure(FX::FXObject*, FX::FXSelector, void*);
  long onCmdCommitRename(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_HEADER = 70,                       /// the column header's notices
    ID_VIEWSTYLE = 71,                    /// show style (id - ID_VIEWSTYLE + 1), LIST to CATEGORY
    ID_VIEWSTYLE_LAST = 76,
    ID_SORTBY = 77,                       /// sort by column (id - ID_SORTBY)
    ID_SORTBY_LAST = 1077,
    ID_GROUPBY = 1078,                    /// group by column (id - ID_GROUPBY), again: ungroup
    ID_GROUPBY_LAST = 2078,
    ID_ARRANGEMENU = 2079,                /// pop up the Arrange Items By menu under the sender
    ID_CHOOSECOLUMNS = 2080,              /// the column selection dialog
    ID_SELECTALL = 2081,                  /// every selectable item into the model's active list
    ID_SELECTNONE = 2082,                 /// every item out of it
    ID_REFRESH = 2083,                    /// refresh the model
    ID_FLIPEXPAND = 2084,                 /// flip the expand state of the group in data
    ID_RENAMEFIELD = 2085,                /// the rename field's notices
    ID_COMMITRENAME = 2086,               /// commit the rename of the item in data
    ID_LINKCELL = 2087                    /// sent when a link cell is clicked (data: header index)
  };

  /// Window options the list reads, besides the browser view's.
  enum : vfx::FXuint {
    ICONLIST_BROWSEONLY = VIEW_NOSELECT,   /// arrow keys scroll; no rename, no space toggle
    ICONLIST_GROUPCHECKSITEMS = 0x00800000, /// a group's check box checks its items too
    ICONLIST_UNSORTED = 0x01000000,        /// model order; a header that does not sort
    ICONLIST_GROUPCHECKBOXES = 0x04000000, /// groups carry check boxes
    ICONLIST_COLLAPSIBLE = 0x10000000,     /// groups can be collapsed
    ICONLIST_FOCUSSELECTS = 0x20000000,    /// taking the focus selects the current element
    ICONLIST_DEFAULTCOLUMNS = 0x40000000   /// make the built-in columns Name and Details
  };

  /// Bits of the list's option word (setOptionBits).
  enum : vfx::FXuint {
    OPTION_FORMATTEDCELLS = 0x2,     /// every cell is formatted (rich) text
    OPTION_DESCENDANTS = 0x4,        /// show descendants, not only the container's children
    OPTION_BYITEMGROUP = 0x8,        /// group items by their model group item
    OPTION_GROUPING = 0x10,          /// grouping by a column is offered
    OPTION_COLLAPSED = 0x20          /// new groups start collapsed
  };

  /// Bits of the list's state word.
  enum : vfx::FXuint {
    STATE_RENAMING = 0x1             /// an inline rename runs
  };

  /// No group column.
  static constexpr vfx::FXint NO_GROUP_COLUMN = 0x7FFFFFFF;

  FXKIconList(FX::FXComposite* parent, FXKBrowser* browser, vfx::FXuint options = 0, vfx::FXint x = 0,
              vfx::FXint y = 0, vfx::FXint w = 0, vfx::FXint h = 0);
  ~FXKIconList() override;

  // --- Own virtual operations -------------------------------------------------

  /// Colour `index` of the current record; the element does not change the
  /// answer. In the alternative look a highlighted colour 5 is black.
  virtual vfx::FXColor getColor(vfx::FXint index, FXKTerminal* element = nullptr, bool highlight = false);
  /// Sets colour `index` of the current record and of the current style's
  /// record (the default record for a style without one); repaints.
  virtual void setColor(vfx::FXint index, const vfx::FXStockColor& colour);
  /// The width of the details table: the header's width plus its left pad.
  virtual vfx::FXint getDetailsWidth();
  virtual bool addSortCommands(FX::FXMenuPane* pane);
  virtual bool addGroupCommands(FX::FXMenuPane* pane);
  /// Fills a built-in column's record; true.
  virtual bool initColumn(ColumnInfo& info);
  virtual bool hasSecondImage();
  /// The browser view's sort key and direction.
  virtual void setSortOrder(vfx::FXint column, vfx::FXint direction);
  /// Stores the group column only.
  virtual void setGroupColumn(vfx::FXint column);
  /// With ICONLIST_DEFAULTCOLUMNS: the columns Name and Details.
  virtual void addDefaultColumns();
  /// Computes the cell size for the style and stacks the groups.
  virtual void layoutCells();
  /// A group for `key` whose model object has the parent `parent`.
  virtual FXKBrowserViewGroup* createGroup(vfx::FXint key, FXKBrowserItem* parent, FXKBrowserItem* data);
  /// Sorts by the column's record when the header has the column.
  virtual void sortByColumn(vfx::FXint column);
  virtual void sortBy(ColumnInfo& info);
  virtual void groupBy(vfx::FXint column);
  virtual void updateGroupCheck(FXKBrowserViewGroup* group);
  /// 0 none, 1 all, 2 some of the group's items checked.
  virtual vfx::FXint getGroupCheckState(FXKBrowserViewGroup* group);
  /// The first offered style of that name becomes current, with notice; an
  /// unknown name changes nothing.
  virtual void setViewStyleByName(const vfx::FXWString& name);
  /// The style's name; empty for a number outside 1 to 6.
  virtual vfx::FXWString getViewStyleName(vfx::FXint style);

  // --- Public operations ---------------------------------------------------------

  /// The icon size class of the current style: 0 small, 1 large, 2 extra large.
  vfx::FXint getIconSize() const { return viewStyleIconSize(style_); }
  /// The cell size; the cells are laid out first when the window needs it.
  vfx::FXint getCellWidth();
  vfx::FXint getCellHeight();
  void setBackImage(FX::FXImage* image);
  FX::FXImage* getBackImage() const { return backImage_; }
  void setSecondImage(FX::FXImage* image);
  FX::FXImage* getSecondImage() const { return secondImage_; }
  void setFormattedCells(bool formatted);
  bool hasFormattedCells() const { return (optionBits_ & OPTION_FORMATTEDCELLS) != 0; }
  /// Forget the element when it is the hot item (hot group header).
  void clearHotItem(FXKTerminal* element);
  void clearHotGroup(FXKTerminal* element);
  FXKTerminal* getHotItem() const { return hotItem_; }
  void setHotItem(FXKTerminal* element) { hotItem_ = element; }
  FXKTerminal* getHotGroup() const { return hotGroup_; }
  void setHotGroup(FXKTerminal* element) { hotGroup_ = element; }
  /// The list font (the application's normal font).
  FX::FXFont* getFont() const { return listFont_; }
  void clearViewStyles();
  /// Offers `style`; the first one offered becomes current.
  void addViewStyle(vfx::FXint style);
  const std::vector<vfx::FXint>& getViewStyles() const { return styles_; }
  bool offersViewStyle(vfx::FXint style) const;
  ViewStyleInfo getViewStyleInfo(vfx::FXint style) const;
  void setViewStyleInfo(vfx::FXint style, const ViewStyleInfo& info);
  /// Shows `style`; `notify` tells the target (SEL_CHANGED, message, null).
  void setViewStyle(vfx::FXint style, bool notify);
  vfx::FXint getViewStyle() const { return style_; }
  /// The background menu's entries (view styles, arrange and group-by
  /// cascades, refresh) into `pane`, as the context menu has them.
  bool fillViewMenu(FX::FXMenuPane* pane, FXKBrowserItem* item = nullptr, vfx::FXuint flags = 0) {
    return fillMenu(pane, item, flags);
  }
  /// Edits the cell text of `column` of the item in place.
  void startEditing(FXKBrowserItem* item, vfx::FXint column);
  /// Ends a rename: committed (command ID_COMMITRENAME) or cancelled.
  void endEditing(bool commit);
  bool isRenaming() const { return (state_ & STATE_RENAMING) != 0; }
  /// The header width of a shown column, else 0; its offset, else 0.
  vfx::FXint getColumnWidth(vfx::FXint column);
  vfx::FXint getColumnOffset(vfx::FXint column);
  /// A new column of that number, filled by initColumn, at the header's end.
  void addColumn(vfx::FXint column);
  /// Checks or unchecks the group (and its items, with ICONLIST_GROUPCHECKSITEMS).
  void checkGroup(FXKBrowserViewGroup* group, bool checked);
  /// Whether a column groups the list (grouping offered and a group column set).
  bool isGrouped() const { return (optionBits_ & OPTION_GROUPING) && groupColumn_ != NO_GROUP_COLUMN; }
  vfx::FXint getGroupColumn() const { return groupColumn_; }

  FXKHeader* getHeader() const { return header_; }
  FXKIconListEditFiled* getRenameField() const { return renameField_; }
  FXKBrowserItem* getRenameItem() const { return renameItem_; }
  vfx::FXint getRenameColumn() const { return renameColumn_; }
  const ViewStyleInfo& getCurrentInfo() const { return current_; }
  const ViewStyleInfo& getDefaultInfo() const { return default_; }
  FX::FXImage* getCheckImage() const { return checkImage_; }
  FX::FXImage* getExpandImage() const { return expandImage_; }
  vfx::FXWordLayout* getEmptyText() const { return emptyText_; }
  vfx::FXuint getOptionBits() const { return optionBits_; }
  void setOptionBits(vfx::FXuint bits) { optionBits_ = bits; }
  vfx::FXuint getStateBits() const { return state_; }
  bool isThemeKindAlternative() const { return themeKind1_ != 0; }
  vfx::FXint getHeaderPad() const { return headerPad_; }
  void setHeaderPad(vfx::FXint pad) { headerPad_ = pad; }
  vfx::FXint getLastStretchedWidth() const { return lastStretched_; }
  void setLastStretchedWidth(vfx::FXint width) { lastStretched_ = width; }
  /// Whether the automatic columns still wait to be sized once.
  bool columnsNeedSizing() const { return columnsNeedSizing_; }
  void setColumnsNeedSizing(bool on) { columnsNeedSizing_ = on; }
  /// The background picture's place and its rendered copy (layout and painting).
  const vfx::FXRect32& getBackImageRect() const { return backRect_; }
  void setBackImageRect(const vfx::FXRect32& rect) { backRect_ = rect; }
  FX::FXImage* getRenderedBack() const { return renderedBack_; }
  void setRenderedBack(FX::FXImage* image);
  /// The cell size the layout computed.
  void setCellSize(vfx::FXint width, vfx::FXint height) { cellWidth_ = width, cellHeight_ = height; }
  /// The last context menu pane (the list owns it).
  FX::FXMenuPane* getContextPane() const { return contextPane_; }
  void setContextPane(FX::FXMenuPane* pane);

  // --- Overrides of the library ------------------------------------------------------

  void create() override;
  void layout() override;
  void refresh(vfx::FXuint flags) override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  vfx::FXint getHeightForWidth(vfx::FXint width) override;
  vfx::FXint getContentWidth() override;
  vfx::FXint getContentHeight() override;
  void moveContents(vfx::FXint x, vfx::FXint y) override;
  void setBackColor(vfx::FXColor colour) override;
  bool readSettings() override;
  void writeSettings() override;

  // --- Overrides of the element window ------------------------------------------------

  FXKTerminal* getNodeAt(vfx::FXint x, vfx::FXint y) override;
  bool hasBackImage() const override;
  void drawBackground(vfx::FXDrawContext& dc, const vfx::FXRect32& rect) override;
  void paint(vfx::FXDrawContext& dc, const vfx::FXRect32& rect) override;

  // --- Overrides of the browser view ---------------------------------------------------

  bool fillMenu(FX::FXMenuPane* pane, FXKBrowserItem* item, vfx::FXuint flags) override;
  bool isItemFocused(FXKBrowserItem* item) override;
  bool isElementFocused(FXKBrowserViewItem* element) override;
  void ensureVisible(FXKTerminal* element) override;
  bool showsDescendants() override;
  bool groupsByItemGroup() override;
  bool usesSingleGroup() override;
  vfx::FXint getGroupKey(FXKBrowserItem* item) override;
  /// The key of the first group whose first item equals `element` by the
  /// group column (as that column compares); the largest key + 1 when none.
  vfx::FXint getGroupKeyOf(FXKIconItem* element);
  FXKBrowserViewGroup* createGroup(vfx::FXint key, FXKBrowserItem* data) override;
  FXKBrowserViewItem* createItemElement(FXKBrowserViewGroup* group, FXKBrowserItem* item) override;
  void updateItemElement(FXKBrowserViewItem* element) override;
  void updateGroup(FXKBrowserViewGroup* group) override;
  vfx::FXint compareItems(FXKBrowserViewItem* a, FXKBrowserViewItem* b, vfx::FXint column) override;
  vfx::FXint compareGroups(FXKBrowserViewGroup* a, FXKBrowserViewGroup* b) override;
  bool isSorted() override;
  void focusItem(FXKBrowserItem* item) override;

protected:
  FXKIconList() = default;

  /// Measures the automatic columns and gives them their widths.
  void sizeColumnsAutomatically();
  /// Fits the stretchable columns to the viewport.
  void stretchColumns();
  /// Places the rename field over the cell it edits.
  void placeRenameField();

  /// Puts a record into force: fonts, colours, cell settings, caption; the
  /// window's back colour follows colour 0.
  void applyViewStyleInfo(const ViewStyleInfo& info);
  /// Makes the check-box and expand pictures (again); `remade` uses the
  /// check box's remake options.
  void makeImages(bool remade);
  void deleteImages();
  /// Drops the rendered copy of the background picture.
  void dropRenderedBack();

private:
  void rememberCaptionWidth(vfx::FXint column, vfx::FXint width);
  void forgetCaptionWidth(vfx::FXint column);
  bool isCaptionWidth(vfx::FXint column, vfx::FXint width) const;

  FXKHeader* header_ = nullptr;                     // 1
  vfx::FXint cellWidth_ = 0;                        // 2
  vfx::FXint cellHeight_ = 0;
  FX::FXImage* backImage_ = nullptr;                // 3, not owned
  FX::FXImage* secondImage_ = nullptr;              //    not owned
  FX::FXImage* renderedBack_ = nullptr;             //    owned unless it is backImage_
  vfx::FXRect32 backRect_;                          // 4
  vfx::FXint style_ = VIEW_NONE;                    // 5
  std::vector<vfx::FXint> styles_;                  // 6
  vfx::FXint lastStretched_ = 0;                    // 7
  std::map<vfx::FXint, ViewStyleInfo> records_;     // 8
  ViewStyleInfo default_;                           // 9
  ViewStyleInfo current_;                           // 10
  FXKTerminal* hotItem_ = nullptr;                  // 11
  FXKTerminal* hotGroup_ = nullptr;
  FX::FXImage* checkImage_ = nullptr;               // 12, owned
  FX::FXImage* expandImage_ = nullptr;              //     owned
  FX::FXMenuPane* contextPane_ = nullptr;           // 13, owned
  FXKIconListEditFiled* renameField_ = nullptr;     // 14
  std::unique_ptr<FXKBrowserItem> activated_;       // the item a click in CATEGORY activated last
  FXKBrowserItem* renameItem_ = nullptr;            // 15, owned clone
  vfx::FXint renameColumn_ = 0;
  vfx::FXuint state_ = 0;                           // 16
  vfx::FXuint optionBits_ = 0;                      // 17
  vfx::FXint headerPad_ = 0;                        // 18
  FX::FXFont* listFont_ = nullptr;                  // 19
  vfx::FXint themeKind1_ = 0;                       // 20
  vfx::FXWordLayout* emptyText_ = nullptr;          // 21, owned
  vfx::FXint groupColumn_ = NO_GROUP_COLUMN;
  bool columnsNeedSizing_ = true;
  // The caption widths the layout gave automatic columns of an empty list
  // (column number, width): such a width still counts as unset, so that the
  // first items size the column.
  std::vector<std::pair<vfx::FXint, vfx::FXint>> captionWidths_;
  bool createdOnce_ = false;
};

#endif
