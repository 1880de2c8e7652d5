// FXKBrowser: the browser model, the document that browser and icon views
// show.
//
// It keeps a private copy of the current item, a secondary item, and seven
// item lists, each guarded by a mutex of its own:
//
//   0 the selection               4 items the views do not show
//   1 checked items (subtrees)    5 items known to have no children
//   2 exclusions under a check    6 items without a check box
//   3 items that may not be selected or checked
//
// Every change is announced twice: to the model's FOX target as
// (SEL_CHANGED, message) with the item, after the last-change record has been
// filled, and to the attached views as (SEL_SELECTED or SEL_DESELECTED,
// ID_VIEW) with the item. A model collects change flags and refreshes
// itself later, once, through a chore (ID_DEFERREDREFRESH) on the
// application's queue; the views then get (SEL_CHANGED, ID_VIEW) with the
// flags.
//
// The model is counted (Processor::RefObject): the creator holds the first
// reference and every view one more; the last release destroys it. Queries
// about an item (title, help, icons, list membership) are virtual, with empty
// answers by default; a subclass answers from its own data. A browser may
// hand parts of its tree to mounted browsers, to which most queries are
// forwarded; nothing in this system mounts one.
//
// Threads: everything runs on the GUI thread. An operation holds at most one
// list's mutex, and nothing is announced while one is held.
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKBROWSER_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKBROWSER_H

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "browser_views/model/FXKBrowserItem.h"
#include "browser_views/model/FXKChildIterator.h"
#include "browser_views/model/FXKDocument.h"
#include "browser_views/model/FXKIterator.h"
#include "browser_views/model/FXKPreviewFactory.h"
#include "browser_views/model/FXKPropertiesHandler.h"
#include "core/common/mutex.h"
#include "processor/ref/ref_object.h"
#include "processor/ref/ref_ptr.h"

class FXKBrowser;

/// The change being announced: filled immediately before the target is
/// told, and still set while the views are told.
struct BrowserChange {
  FXKBrowserItem* item = nullptr;  /// the item concerned; not owned
  vfx::FXint list = 7;             /// 0 to 6, or 7 when no list is concerned
  vfx::FXint kind = 0;             /// FXKBrowser::CHANGE_*
};

/// One of the model's item lists.
struct FXKItemList {
  FXKBrowser* browser = nullptr;
  vfx::FXint index = 0;
  std::vector<FXKBrowserItem*> items;   /// owned clones, in the order they came
  std::unique_ptr<Common::Mutex> mutex;
  /// The number of items, published under the mutex after every change:
  /// views ask about every item they show, and most lists are empty, which
  /// this answers without taking the mutex.
  std::atomic<std::size_t> count{0};

  /// Called with the mutex held, after `items` changed.
  void itemsChanged() { count.store(items.size(), std::memory_order_release); }
  bool isEmpty() const { return count.load(std::memory_order_acquire) == 0; }
};

class FXKBrowser : public FXKDocument, public FXKIterator, public Processor::RefObject {
  FXDECLARE_ABSTRACT(FXKBrowser)
public:
  long onSelected(FX::FXObject*, FX::FXSelector, void*);
  long onDeselected(FX::FXObject*, FX::FXSelector, void*);
  long onCmdAddToSelection(FX::FXObject*, FX::FXSelector, void*);
  long onRemoveFromSelection(FX::FXObject*, FX::FXSelector, void*);
  long onUpdHelp(FX::FXObject*, FX::FXSelector, void*);
  long onUpdSecondHelp(FX::FXObject*, FX::FXSelector, void*);
  long onChoreRefresh(FX::FXObject*, FX::FXSelector, void*);
  long onMountChanged(FX::FXObject*, FX::FXSelector, void*);
  long onMountInserted(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_PROPERTIES = 62,            /// the Properties entry's command
    ID_ADDTOSELECTION = 10062,     /// add the data item to the selection silently; the views are told
    ID_REMOVEFROMSELECTION,        /// remove it silently; the views are told
    ID_QUERYHELP,                  /// update: the sender gets the current item's help
    ID_QUERYSECONDHELP,            /// update: the sender gets the current item's second help
    ID_DEFERREDREFRESH             /// chore: the deferred refresh
  };

  /// Selection and check modes (combined).
  enum : vfx::FXuint {
    MODE_SINGLECHECK = 0x1,   /// checking an item unchecks every other one; selecting drops the others
    MODE_SELECT = 0x2,        /// selecting adds the item and drops the others (the default)
    MODE_TOGGLE = 0x4,        /// the space key or a click toggles the item; others stay
    MODE_EXTENDED = 0x8,      /// others stay while Shift or Control is held
    MODE_CLICKCHECK = 0x10,   /// a click on a checkable item toggles its check
    MODE_TREECHECK = 0x100    /// checks cover subtrees; list 2 holds exclusions
  };

  /// The lists.
  enum : vfx::FXint {
    LIST_SELECTION = 0,
    LIST_CHECKED = 1,
    LIST_EXCLUDED = 2,
    LIST_UNSELECTABLE = 3,
    LIST_HIDDEN = 4,
    LIST_CHILDLESS = 5,
    LIST_NOCHECKBOX = 6,
    LIST_COUNT = 7,
    LIST_NONE = 7   /// in a change record: no list
  };

  /// Kinds of change.
  enum : vfx::FXint { CHANGE_ADDED = 1, CHANGE_REMOVED = 2, CHANGE_CURRENT = 3, CHANGE_SECONDARY = 4 };

  /// Change flags of refresh.
  enum : vfx::FXuint {
    REFRESH_ITEMS = 0x1,          /// items or their children changed
    REFRESH_SELECTABLE = 0x10,    /// list 3 changed
    REFRESH_CURRENT = 0x20,       /// the current or the secondary item changed
    REFRESH_LIST = 0x40,          /// a list changed
    REFRESH_CHECK = 0x80,         /// a check changed
    REFRESH_OUTER = 0x400,        /// the shell's outer browser too
    REFRESH_NOW = 0x800,          /// an immediate refresh
    REFRESH_PRUNE = 0x1000,       /// drop list entries the tree no longer holds
    REFRESH_NEVERPRUNE = 0x80000000u,
    REFRESH_ALL = 0xFFFFFFFFu
  };

  /// A mounted browser and the part of the tree it owns.
  struct Mount {
    FXKBrowserItem* first = nullptr;   /// owned
    FXKBrowserItem* root = nullptr;    /// owned: the subtree's root
    Processor::RefPtr<FXKBrowser> browser;
  };
  using MountMap = std::map<vfx::FXuint, Mount>;

public:
  /// A model of `app`'s; the creator holds its first reference.
  explicit FXKBrowser(FX::FXApp* app);
  ~FXKBrowser() override;

  FX::FXApp* getApp() const { return app_; }

  // --- Non-virtual operations -------------------------------------------

  void setTarget(FX::FXObject* target, vfx::FXuint message);
  FX::FXObject* getTarget() const { return target_; }
  vfx::FXuint getMessage() const { return message_; }

  /// Makes a copy of `item` current unless it already is (the very pointer,
  /// or the same item); null clears it. Answers the current item afterwards.
  FXKBrowserItem* changeCurrentItem(FXKBrowserItem* item, bool notify);
  /// The same for the secondary item.
  void changeSecondaryItem(FXKBrowserItem* item, bool notify);
  void updateItemList(vfx::FXint n, FXKBrowserItem* item, bool add, bool notify);
  /// Empties list n, announcing each entry's removal when asked.
  void clearList(vfx::FXint n, bool notify);
  /// A copy of the current item made by the browser that owns it; null
  /// without a current item. The caller owns it.
  FXKBrowserItem* cloneCurrentItem();
  /// Takes an item out of list 3 (selectable) or puts it in (not).
  void setSelectable(FXKBrowserItem* item, bool selectable, bool notify);

  FXKBrowserItem* getCurrentItem() const { return current_; }
  FXKBrowserItem* getSecondaryItem() const { return secondary_; }
  const BrowserChange& getLastChange() const { return lastChange_; }

  vfx::FXuint getMode() const { return mode_; }
  void setMode(vfx::FXuint mode) { mode_ = mode; }
  /// The list that clickItem and the views' select-all work on: 0 or 1.
  vfx::FXint getActiveList() const { return activeList_; }
  void setActiveList(vfx::FXint n) { activeList_ = n; }
  vfx::FXuint getPendingFlags() const { return pending_; }

  /// The number of entries of list n (0 for another n).
  vfx::FXint getListSize(vfx::FXint n) const;
  /// Clones of list n's entries, in order; the caller owns them.
  std::vector<FXKBrowserItem*> copyList(vfx::FXint n) const;

  /// Takes over `handler` (null: none), asked for the Properties entry.
  void setPropertiesHandler(FXKPropertiesHandler* handler);
  FXKPropertiesHandler* getPropertiesHandler() const { return properties_; }

  const MountMap& getMounts() const { return mounts_; }

  // --- Virtual operations -------------------------------------------------

  /// The children of an item (null: the root), or null.
  virtual FXKChildIterator* getChildren(FXKBrowserItem* item, vfx::FXuint flags);
  virtual bool queryItem(FXKBrowserItem* item);
  virtual bool isSelected(FXKBrowserItem* item);
  virtual bool canSelect(FXKBrowserItem* item);
  /// 0 unchecked, 1 checked, 2 partly checked.
  virtual vfx::FXint getCheckState(FXKBrowserItem* item);
  virtual bool mayHaveChildren(FXKBrowserItem* item);
  virtual bool isItemVisible(FXKBrowserItem* item);
  virtual bool isCheckable(FXKBrowserItem* item);
  /// For list 1 the check state; else whether list n holds the item.
  virtual vfx::FXint isInList(vfx::FXint n, FXKBrowserItem* item);
  /// Collects the flags for one deferred refresh.
  virtual void refresh(vfx::FXuint flags);
  virtual void refreshNow();
  virtual bool selectItem(FXKBrowserItem* item, vfx::FXuint key, vfx::FXuint modifiers, bool notify);
  /// state 0 unchecks, 1 checks, 2 toggles.
  virtual bool setCheck(FXKBrowserItem* item, vfx::FXuint modifiers, bool notify, vfx::FXint state);
  virtual bool clickItem(FXKBrowserItem* item, vfx::FXuint key, vfx::FXuint modifiers, bool notify);
  virtual bool selectSingle(FXKBrowserItem* item, bool notify);
  /// Icon sizes: 0 small, 1 large, 2 extra large.
  virtual FX::FXIcon* getIcon(FXKBrowserItem* item, vfx::FXint size);
  virtual FX::FXIcon* getOpenIcon(FXKBrowserItem* item, vfx::FXint size);
  virtual vfx::FXuint getOverlayCount(FXKBrowserItem* item);
  virtual FX::FXIcon* getOverlayIcon(FXKBrowserItem* item, vfx::FXint index, vfx::FXint size);
  virtual bool getItemFlag(FXKBrowserItem* item);
  virtual vfx::FXWString getTitle(FXKBrowserItem* item);
  virtual vfx::FXWString getHelp(FXKBrowserItem* item);
  /// Rich-text markup.
  virtual vfx::FXWString getDescription(FXKBrowserItem* item);
  virtual vfx::FXWString getSecondHelp(FXKBrowserItem* item);
  /// Adds the model's entries for an item to a context menu; answers
  /// whether it added any.
  virtual bool fillContextMenu(FX::FXMenuPane* pane, FXKBrowserItem* item);
  virtual bool popupMenu(FXKBrowserItem* item, FX::FXWindow* owner, vfx::FXint x, vfx::FXint y);
  virtual bool updateItem(FXKBrowserItem* item);
  virtual vfx::FXint compareTitles(FXKBrowserItem* a, const vfx::FXWString& ta, FXKBrowserItem* b,
                                   const vfx::FXWString& tb);
  virtual FXKPreviewFactory getPreviewFactory(FXKBrowserItem* item);
  /// The mount that owns an item, or null.
  virtual const Mount* findOwner(const FXKBrowserItem* item) const;
  virtual FXKBrowserItem* setCurrentItem(FXKBrowserItem* item, bool notify, vfx::FXuint flags);
  virtual void setSecondaryItem(FXKBrowserItem* item, bool notify);
  virtual void setItemInList(vfx::FXint n, FXKBrowserItem* item, bool add, bool notify);
  virtual void changeListEntry(FXKItemList& list, FXKBrowserItem* item, bool add, bool notify);
  virtual FXKBrowserItem* getRoot();
  virtual FXKChildIterator* createIterator(FXKBrowserItem* item, const MountMap& mounts, vfx::FXuint flags);
  virtual vfx::FXuint reservedQuery2();
  virtual vfx::FXuint reservedQuery3();
  virtual vfx::FXuint reservedQuery4();
  /// A clone of the deepest node on the way from `root` to `item`.
  virtual FXKBrowserItem* findAncestor(FXKBrowserItem* root, FXKBrowserItem* item);
  virtual void reservedHook();
  virtual FXKBrowserItem* cloneItem(FXKBrowserItem* item);
  virtual FX::FXIcon* loadIcon(const void* data, vfx::FXuval size, vfx::FXColor colour);
  virtual void doRefresh(vfx::FXuint flags);

protected:
  FXKBrowser() = default;

  /// Mounts `browser` for the items of `key`, taking over both items; the
  /// model attaches itself as a view of the mounted browser.
  void addMount(vfx::FXuint key, FXKBrowserItem* first, FXKBrowserItem* root, FXKBrowser* browser);

  // List operations; to notify is to fill the last change, tell the target
  // and tell the views.
  bool listContains(FXKItemList& list, const FXKBrowserItem* item);
  void listAdd(FXKItemList& list, FXKBrowserItem* item, bool notify);
  void listRemove(FXKItemList& list, FXKBrowserItem* item, bool notify);
  void listClear(FXKItemList& list, bool notify);
  void listClearAllBut(FXKItemList& list, FXKBrowserItem* item, bool notify);
  void listRemoveDescendants(FXKItemList& list, FXKBrowserItem* item);

  FXKItemList& list(vfx::FXint n) { return lists_[n]; }
  /// Whether `n` names a list.
  static bool isList(vfx::FXint n) { return n >= 0 && n < LIST_COUNT; }

private:
  void announce(FXKItemList& list, FXKBrowserItem* item, vfx::FXint kind);
  /// Stores a copy of `item` in `slot` (the current or the secondary item)
  /// and announces it as `kind` when asked.
  FXKBrowserItem* replaceItem(FXKBrowserItem*& slot, FXKBrowserItem* item, bool notify, vfx::FXint kind,
                              vfx::FXuint flags);
  void tellTarget(FXKBrowserItem* item);
  void postRefresh();
  void pruneLists();
  FXKBrowser* ownerBrowser(const FXKBrowserItem* item) const;
  /// The innermost (or outermost) entry of list n that is an ancestor of `item`.
  FXKBrowserItem* ancestorIn(vfx::FXint n, const FXKBrowserItem* item, bool innermost);
  bool holdsDescendant(vfx::FXint n, const FXKBrowserItem* item);
  FX::FXIcon* propertiesIcon();

  FX::FXApp* app_ = nullptr;
  FXKBrowserItem* root_ = nullptr;
  FXKBrowserItem* current_ = nullptr;
  FXKBrowserItem* secondary_ = nullptr;
  FX::FXObject* target_ = nullptr;
  vfx::FXuint message_ = 0;
  FXKPropertiesHandler* properties_ = nullptr;
  vfx::FXuint pending_ = 0;
  vfx::FXuint mode_ = MODE_SELECT;
  FXKItemList lists_[LIST_COUNT];
  MountMap mounts_;
  vfx::FXint activeList_ = 0;
  BrowserChange lastChange_;

  // The Properties picture: the strip as the application loaded it (kept
  // and freed here only when the application does not cache it) and its
  // first frame, made once.
  FX::FXIcon* propertiesStrip_ = nullptr;
  bool ownsPropertiesStrip_ = false;
  FX::FXIcon* propertiesFrame_ = nullptr;
};

#endif
