// FXKShellCategoryView: the shell window's main view, an icon list over the
// window's browser model whose groups are named categories and whose items
// are the window's entries, each named by its verb and number.
//
// The shell builds it in its layout, makes itself the view's target (its
// activation message) and offers the category style. Activating an item (a
// click in the category style, Return, a double click) sends the target
// (SEL_DOUBLECLICKED, message) with the entry's FXKShellBrowserItem; the
// context menu of an entry is the window's menu pane of its verb.
//
//   auto* view = new FXKShellCategoryView(frame, window, LAYOUT_FILL_X | LAYOUT_FILL_Y);
//   FXKShellCategoryGroup* group = view->getGroup("boot");
//   view->addItem(group, "linux", 3);
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKSHELLCATEGORYVIEW_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKSHELLCATEGORYVIEW_H

#include <string>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/model/FXKShellBrowserItem.h"
#include "browser_views/view/FXKShellViewOwner.h"

/// A category of the shell's main view: an icon group with the category's
/// name in the menu file (8-bit text, compared byte for byte).
class FXKShellCategoryGroup : public FXKIconGroup {
public:
  FXKShellCategoryGroup(FXKBrowserView* view, vfx::FXint key) : FXKIconGroup(view, key, nullptr) {}

  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

private:
  std::string name_;
};

class FXKShellCategoryView : public FXKIconList {
  FXDECLARE(FXKShellCategoryView)
public:
  /// A view over `window`'s browser model, kept with the window.
  FXKShellCategoryView(FX::FXComposite* parent, FXKShellViewOwner* window, vfx::FXuint options = 0);

  FXKShellViewOwner* getShellWindow() const { return window_; }

  /// The first category of that name, or null.
  FXKShellCategoryGroup* findGroup(const std::string& name) const;
  /// The category of that name, made at the end when there is none; the
  /// view is laid out again either way.
  FXKShellCategoryGroup* getGroup(const std::string& name);
  /// A new element for the entry (key, number) in `group`.
  FXKIconItem* addItem(FXKBrowserViewGroup* group, const std::string& key, vfx::FXuint number);
  /// The element of the entry (key, number), in the whole view or in one
  /// group; null when there is none.
  FXKIconItem* findItem(const std::string& key, vfx::FXuint number) const;
  FXKIconItem* findItem(const FXKBrowserViewGroup* group, const std::string& key, vfx::FXuint number) const;
  /// Deletes the element of the entry in `group`; the view keeps no
  /// current, hot or renamed element pointing at it.
  void removeItem(FXKBrowserViewGroup* group, const std::string& key, vfx::FXuint number);
  /// Deletes every category without entries.
  void deleteEmptyGroups();

  FXKBrowserViewGroup* createGroup(vfx::FXint key, FXKBrowserItem* data) override;
  /// The entries are the window's, not a walk of the model: a refresh
  /// fills every element again from the model instead of rebuilding.
  void refresh(vfx::FXuint flags) override;
  FX::FXMenuPane* createMenuPane(FXKBrowserItem* item) override;

protected:
  FXKShellCategoryView() = default;

private:
  /// The element is going: nothing of the view may point at it afterwards.
  void forget(FXKTerminal* element);

  FXKShellViewOwner* window_ = nullptr;
};

#endif
