// FXKBrowserView: the view of a browser model.
//
// It shows the children of one item of the model (the container item) as
// windowless elements: the root holds groups, each group the item elements
// of the items placed in it. It attaches to the model while its window
// exists, rebuilds its elements when the model's tree or the shown container
// changes, follows the model's current item, updates single elements on the
// model's notices, and sorts groups and items stably by comparisons that
// subclasses supply. It has no look of its own: elements paint themselves.
//
// Every use of the model goes through a counted reference; a view whose
// reference is empty throws the framework's null-reference error.
#ifndef VELMORA_BROWSER_VIEWS_VIEW_FXKBROWSERVIEW_H
#define VELMORA_BROWSER_VIEWS_VIEW_FXKBROWSERVIEW_H

#include <unordered_map>

#include "browser_views/model/FXKBrowserPtr.h"
#include "browser_views/view/FXKBrowserViewItem.h"
#include "browser_views/view/FXKContainerWindow.h"

class FXKBrowserView : public FXKContainerWindow, public vfx::FXRefreshable {
  FXDECLARE(FXKBrowserView)
public:
  long onModelRefresh(FX::FXObject*, FX::FXSelector, void*);
  long onModelChanged(FX::FXObject*, FX::FXSelector, void*);
  long onModelDeselected(FX::FXObject*, FX::FXSelector, void*);
  long onModelSelected(FX::FXObject*, FX::FXSelector, void*);
  long onModelInserted(FX::FXObject*, FX::FXSelector, void*);
  long onModelDeleted(FX::FXObject*, FX::FXSelector, void*);
  long onCmdElementChanged(FX::FXObject*, FX::FXSelector, void*);
  long onFocusIn(FX::FXObject*, FX::FXSelector, void*);
  long onFocusOut(FX::FXObject*, FX::FXSelector, void*);
  long onLeftBtnPress(FX::FXObject*, FX::FXSelector, void*);
  long onUpdCurrentHelp(FX::FXObject*, FX::FXSelector, void*);
  long onUpdHelpAtPoint(FX::FXObject*, FX::FXSelector, void*);
  long onQueryHelp(FX::FXObject*, FX::FXSelector, void*);
  long onQueryTip(FX::FXObject*, FX::FXSelector, void*);
  long onRightBtnRelease(FX::FXObject*, FX::FXSelector, void*);
  long onCmdPopupMenu(FX::FXObject*, FX::FXSelector, void*);
  long onClicked(FX::FXObject*, FX::FXSelector, void*);
  long onDoubleClicked(FX::FXObject*, FX::FXSelector, void*);
  long onCmdToggleItemCheck(FX::FXObject*, FX::FXSelector, void*);
  long onCmdToggleGroupCheck(FX::FXObject*, FX::FXSelector, void*);
  long onCmdItemChosen(FX::FXObject*, FX::FXSelector, void*);
  long onCmdGroupChosen(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_HELPATPOINT = 30,      /// update: the sender gets the second help of the item at the event's point
    ID_CURRENTHELP = 31,      /// update: the sender gets the current item's help
    ID_POPUPMENU = FX::FXWindow::ID_QUERY_MENU,  /// pop up the context menu (data: the event, or null from the keyboard)
    ID_TOGGLECHECK = 62,      /// toggle the check of the item in data
    ID_TOGGLEGROUPCHECK = 63, /// toggle the check of the group item of the group in data
    ID_ITEMSELECTED = 64,     /// an item element was added to list 1 (data: the element)
    ID_ITEMDESELECTED,        /// ... removed from it
    ID_GROUPSELECTED,         /// the same for a group
    ID_GROUPDESELECTED,
    ID_ITEMCHOSEN = 68,       /// an item chosen by the mouse (data: the browser item)
    ID_GROUPCHOSEN = 69       /// a group chosen by the mouse (data: the group)
  };

  /// View options (window options).
  enum : vfx::FXuint {
    VIEW_NOSELECT = 0x100000,     /// no selection by the mouse, no focus mark
    VIEW_SECONDARY = 0x200000,    /// choosing an item with children makes it the secondary item
    VIEW_FOLLOWCURRENT = 0x400000 /// show the current item's children (else the secondary item's)
  };

  /// View flags.
  enum : vfx::FXuint {
    VFLAG_SHOWCURRENT = 0x1,   /// make the current element visible after the next layout
    VFLAG_WAITCURSOR = 0x2     /// the wait cursor while rebuilding
  };

  /// Update flags: what the view noted for the model's next refresh.
  enum : vfx::FXuint {
    UPDATE_FOLLOWCURRENT = 0x20   /// the model's current item is not the view's current element
  };

  /// Walks the item elements in display order.
  class ItemIterator {
  public:
    ItemIterator() = default;
    bool atEnd() const { return end_; }
    FXKBrowserViewItem* operator*() const;
    ItemIterator& operator++();
    ItemIterator& operator--();
    friend bool operator==(const ItemIterator& a, const ItemIterator& b);
    friend bool operator!=(const ItemIterator& a, const ItemIterator& b) { return !(a == b); }

  private:
    friend class FXKBrowserView;
    ItemIterator(const FXKContainer* root, bool end);
    bool firstFrom(std::size_t group);
    bool lastBefore(std::size_t group);

    bool end_ = true;
    const FXKContainer* root_ = nullptr;
    std::size_t group_ = 0;
    std::size_t item_ = 0;
  };

  FXKBrowserView(FX::FXComposite* parent, FXKBrowser* browser, vfx::FXuint options = 0, vfx::FXint x = 0,
                 vfx::FXint y = 0, vfx::FXint w = 0, vfx::FXint h = 0);
  ~FXKBrowserView() override;

  // --- Virtual operations -------------------------------------------------

  virtual void clear();
  virtual bool fillMenu(FX::FXMenuPane* pane, FXKBrowserItem* item, vfx::FXuint flags);
  virtual bool isItemSelected(FXKBrowserItem* item);
  virtual bool isElementSelected(FXKBrowserViewItem* element);
  virtual bool canSelectItem(FXKBrowserItem* item);
  virtual bool canSelectElement(FXKBrowserViewItem* element);
  virtual bool isItemFocused(FXKBrowserItem* item);
  virtual bool isElementFocused(FXKBrowserViewItem* element);
  virtual vfx::FXint getItemCheckState(FXKBrowserItem* item);
  virtual vfx::FXint getElementCheckState(FXKBrowserViewItem* element);
  virtual bool isItemCheckable(FXKBrowserItem* item);
  virtual bool isElementCheckable(FXKBrowserViewItem* element);
  virtual void ensureVisible(FXKTerminal* element);
  virtual void recalcAll(bool relayout);
  virtual bool showsDescendants();
  virtual bool groupsByItemGroup();
  virtual bool usesSingleGroup();
  virtual vfx::FXint getGroupKey(FXKBrowserItem* item);
  virtual FXKBrowserViewGroup* createGroup(vfx::FXint key, FXKBrowserItem* item);
  virtual vfx::FXuval onNoChildren(FXKBrowserItem* item);
  virtual FXKBrowserViewItem* createItemElement(FXKBrowserViewGroup* group, FXKBrowserItem* item);
  virtual void updateItemElement(FXKBrowserViewItem* element);
  virtual void updateGroup(FXKBrowserViewGroup* group);
  virtual bool isItemShown(FXKBrowserItem* item);
  virtual void addChildren(FXKBrowserItem* item, bool recurse);
  /// Selects `item` through the model as the key and modifiers ask.
  virtual void chooseItem(FXKBrowserItem* item, vfx::FXuint key, vfx::FXuint state);
  virtual bool setContainerItem(FXKBrowserItem* item);
  /// A new context menu pane for `item` (the background for null), owned by
  /// the view; null when nothing went into it.
  virtual FX::FXMenuPane* createMenuPane(FXKBrowserItem* item);
  virtual vfx::FXint compareItems(FXKBrowserViewItem* a, FXKBrowserViewItem* b, vfx::FXint sortKey);
  virtual vfx::FXint compareGroups(FXKBrowserViewGroup* a, FXKBrowserViewGroup* b);
  virtual bool isSorted();
  virtual void arrange();
  /// Makes the element of `item` current.
  virtual void focusItem(FXKBrowserItem* item);
  virtual FXKBrowserItem* getCurrentContainer();
  /// Moves the focus to `element`: its item (or its group's item) is chosen;
  /// a group without one becomes current itself.
  virtual void focusElement(FXKTerminal* element, vfx::FXuint key, vfx::FXuint state);
  virtual FXKBrowserItem* getElementData(FXKTerminal* element);

  // --- The library's -------------------------------------------------------

  void create() override;
  void destroy() override;
  bool canFocus() const override;
  void resize(vfx::FXint w, vfx::FXint h) override;
  void position(vfx::FXint x, vfx::FXint y, vfx::FXint w, vfx::FXint h) override;
  /// Rebuilds and follows the model as `flags` ask (the model's change flags).
  void refresh(vfx::FXuint flags) override;

  // --- Non-virtual operations -----------------------------------------------

  /// The model; throws the null-reference error when there is none.
  FXKBrowser& browser() const;
  const FXKBrowserPtr& getBrowserRef() const { return browser_; }

  void setSortOrder(vfx::FXint sortKey, vfx::FXint direction);
  vfx::FXint getSortKey() const { return sortKey_; }
  vfx::FXint getSortDirection() const { return sortDirection_; }
  void setGroupKey(vfx::FXint key) { groupKey_ = key; }
  vfx::FXint getViewGroupKey() const { return groupKey_; }
  bool isEmpty() const;
  FXKTerminal* getCurrentElement() const { return current_; }
  void setCurrentElement(FXKTerminal* element) { current_ = element; }
  FXKBrowserViewGroup* getCurrentGroup() const;
  FXKBrowserItem* getCurrentData();
  FXKBrowserItem* getContainerItem() const { return container_; }
  vfx::FXuint getViewFlags() const { return viewFlags_; }
  void setViewFlags(vfx::FXuint flags) { viewFlags_ = flags; }
  vfx::FXuint getUpdateFlags() const { return updateFlags_; }
  /// Whether the view is attached to its model (between create and destroy).
  bool isAttached() const { return browser_ && browser_->isAttached(this); }

  ItemIterator begin() const;
  ItemIterator end() const;
  ItemIterator findItem(const FXKBrowserItem* item) const;
  ItemIterator findElementIterator(const FXKBrowserViewItem* element) const;
  /// The element showing `item`, else the group standing for it, else null.
  FXKTerminal* findElement(const FXKBrowserItem* item) const;
  FXKBrowserViewGroup* findGroupByKey(vfx::FXint key) const;
  FXKBrowserViewGroup* findGroupByItem(const FXKBrowserItem* item) const;
  /// Places `item` (taken over) in its group; answers the new element.
  FXKBrowserViewItem* placeItem(FXKBrowserItem* item);
  FXKBrowserViewItem* addItemToGroup(FXKBrowserViewGroup* group, FXKBrowserItem* item);
  /// Sorts the groups, then each group's items, stably.
  void sortItems();

  /// The selectable item element before (after) the current one.
  ItemIterator previousSelectable();
  ItemIterator nextSelectable();
  /// The nearest item element from the current one in a direction
  /// (FXKTerminal::NAV_LEFT ... NAV_DOWN); the end when there is none.
  ItemIterator navigate(vfx::FXint direction);
  ItemIterator findNearest(FXKTerminal* element, vfx::FXint direction);
  /// The last press event the view handled (its click count and modifier
  /// state); before the first, a blank event (no clicks, no modifiers).
  const FX::FXEvent& getPressEvent() const { return pressEvent_; }

protected:
  FXKBrowserView() = default;

  /// Notes (UPDATE_FOLLOWCURRENT) when the model's current item and the
  /// current element's item differ.
  void noteCurrentDiffers();
  /// Shows an element becoming current: scrolled into view now, or after
  /// the pending layout; repainted.
  void showElement(FXKTerminal* element);

private:
  void rebuild();
  void attach(bool on);
  /// A list notice of the model for `item`: the element command of a check
  /// change, else a repaint.
  long listNotice(FXKBrowserItem* item, vfx::FXuint itemCommand, vfx::FXuint groupCommand);

  FXKTerminal* current_ = nullptr;
  FXKBrowserItem* container_ = nullptr;
  /// The first group of each key, as the root's children stood when it was
  /// made (its count of child changes): every item placed asks for its group.
  mutable std::unordered_map<vfx::FXint, FXKBrowserViewGroup*> groupsByKey_;
  mutable unsigned long groupsByKeyMade_ = ~0ul;
  FXKBrowserPtr browser_;
  FX::FXMenuPane* menu_ = nullptr;
  FX::FXEvent pressEvent_{};
  vfx::FXuint updateFlags_ = 0;
  vfx::FXint sortKey_ = 0;
  vfx::FXint groupKey_ = 0;
  vfx::FXint sortDirection_ = 1;
  vfx::FXuint viewFlags_ = VFLAG_SHOWCURRENT | VFLAG_WAITCURSOR;
};

#endif
