// FXKBrowserViewItem and FXKBrowserViewGroup: the elements of a browser
// view. The view's root holds groups; each group holds the item elements of
// the items placed in it. Each owns the browser item it was made for (a
// clone).
#ifndef VELMORA_BROWSER_VIEWS_VIEW_FXKBROWSERVIEWITEM_H
#define VELMORA_BROWSER_VIEWS_VIEW_FXKBROWSERVIEWITEM_H

#include "browser_views/model/FXKBrowserItem.h"
#include "browser_views/view/FXKContainer.h"
#include "browser_views/view/fxkcast.h"

class FXKBrowserView;
class FXKBrowserViewGroup;

class FXKBrowserViewItem : public FXKTerminal {
  FXDECLARE(FXKBrowserViewItem)
public:
  /// Appended to `group`, showing `item`, which it takes over.
  FXKBrowserViewItem(FXKBrowserViewGroup* group, FXKBrowserItem* item);
  ~FXKBrowserViewItem() override;

  /// Rebuilds what the element shows from the model; nothing here.
  virtual void refreshItem();

  FXKBrowserItem* getItem() const { return item_; }
  FXKBrowserViewGroup* getGroup() const;

protected:
  FXKBrowserViewItem() = default;

private:
  FXKBrowserItem* item_ = nullptr;
};

class FXKBrowserViewGroup : public FXKContainer {
  FXDECLARE(FXKBrowserViewGroup)
public:
  /// The key of the default group.
  static constexpr vfx::FXint DEFAULT_KEY = 0x7FFFFFFF;

  /// Appended to the view's root, taking over `groupItem` (may be null).
  FXKBrowserViewGroup(FXKBrowserView* view, vfx::FXint key, FXKBrowserItem* groupItem);
  /// Inserted into the root right after `after` (at the end when it is not there).
  FXKBrowserViewGroup(FXKTerminal* after, FXKBrowserView* view, vfx::FXint key, FXKBrowserItem* groupItem);
  ~FXKBrowserViewGroup() override;

  virtual void refreshGroup();

  /// The first item element whose item is the same as `item`, or null.
  FXKBrowserViewItem* findItem(const FXKBrowserItem* item) const;
  /// The nearest item element before (after) `child`, or from the end
  /// (start) for null, that the view lets select; null when none.
  FXKBrowserViewItem* previousSelectable(const FXKTerminal* child) const;
  FXKBrowserViewItem* nextSelectable(const FXKTerminal* child) const;

  vfx::FXint getKey() const { return key_; }
  FXKBrowserItem* getGroupItem() const { return groupItem_; }
  FXKBrowserView* getView() const;

protected:
  FXKBrowserViewGroup() = default;

private:
  vfx::FXint key_ = DEFAULT_KEY;
  FXKBrowserItem* groupItem_ = nullptr;
};

/// The element as an item element, or null.
inline FXKBrowserViewItem* asViewItem(FXKTerminal* element) { return fxkcast<FXKBrowserViewItem>(element); }
/// The element as a group, or null.
inline FXKBrowserViewGroup* asViewGroup(FXKTerminal* element) { return fxkcast<FXKBrowserViewGroup>(element); }

#endif
