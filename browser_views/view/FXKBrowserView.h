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

  enum {
    ID_ITEMSELECTED = 64,     /// an item element was added to list 1 (data: the element)
    ID_ITEMDESELECTED,        /// ... removed from it
    ID_GROUPSELECTED,         /// the same for a group
    ID_GROUPDESELECTED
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
  virtual bool setContainerItem(FXKBrowserItem* item);
  virtual vfx::FXint compareItems(FXKBrowserViewItem* a, FXKBrowserViewItem* b, vfx::FXint sortKey);
  virtual vfx::FXint compareGroups(FXKBrowserViewGroup* a, FXKBrowserViewGroup* b);
  virtual bool isSorted();
  virtual void arrange();
  /// Makes the element of `item` current.
  virtual void focusItem(FXKBrowserItem* item);
  virtual FXKBrowserItem* getCurrentContainer();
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

protected:
  FXKBrowserView() = default;

private:
  void rebuild();
  void attach(bool on);
  /// A list notice of the model for `item`: the element command of a check
  /// change, else a repaint.
  long listNotice(FXKBrowserItem* item, vfx::FXuint itemCommand, vfx::FXuint groupCommand);

  FXKTerminal* current_ = nullptr;
  FXKBrowserItem* container_ = nullptr;
  FXKBrowserPtr browser_;
  FX::FXMenuPane* menu_ = nullptr;
  vfx::FXint sortKey_ = 0;
  vfx::FXint groupKey_ = 0;
  vfx::FXint sortDirection_ = 1;
  vfx::FXuint viewFlags_ = VFLAG_SHOWCURRENT | VFLAG_WAITCURSOR;
};

#endif
