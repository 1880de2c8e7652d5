// What the icon list's tests share: a model whose items have titles, icons,
// groups, visibility and check states set by the test, a fixture whose
// window shows one list, column records, and lookups of groups and items.
#ifndef TESTS_BROWSER_VIEWS_ICON_LIST_ICON_LIST_KIT_H
#define TESTS_BROWSER_VIEWS_ICON_LIST_ICON_LIST_KIT_H

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKIconList.h"
#include "tests/browser_views/model/browser_test_kit.h"
#include "tests/platform/fox/fox_test_input.h"

namespace icon_list_test {

using browser_test::PathItem;

/// An item that may belong to a group item (another path).
class GroupedItem : public PathItem {
public:
  GroupedItem(std::string path, std::string group) : PathItem(std::move(path)), group_(std::move(group)) {}
  FXKBrowserItem* clone() const override { return new GroupedItem(*this); }
  FXKBrowserItem* getGroupItem() const override { return group_.path().empty() ? nullptr : const_cast<PathItem*>(&group_); }

private:
  PathItem group_;
};

/// A flat model: the root's children in order, each with what the test set.
class ListModel : public FXKBrowser {
public:
  explicit ListModel(FX::FXApp* app) : FXKBrowser(app) {}

  std::vector<std::string> paths;
  std::map<std::string, std::string> titles;     // path -> title (the path when absent)
  std::map<std::string, std::string> groups;     // path -> group path
  std::map<std::string, FX::FXIcon*> icons;      // path -> icon of every size
  FX::FXIcon* smallIcon = nullptr;               // when set, every item's small icon
  std::set<std::string> hidden;
  std::map<std::string, int> checks;

  static std::string pathOf(const FXKBrowserItem* item) {
    const auto* p = dynamic_cast<const PathItem*>(item);
    return p ? p->path() : std::string();
  }

  FXKChildIterator* createIterator(FXKBrowserItem* item, const MountMap&, vfx::FXuint) override {
    if (!pathOf(item).empty()) return nullptr;
    return new Walk(this);
  }
  FXKBrowserItem* getRoot() override { return &root_; }
  vfx::FXWString getTitle(FXKBrowserItem* item) override {
    auto it = titles.find(pathOf(item));
    return vfx::FXWString(it == titles.end() ? pathOf(item).c_str() : it->second.c_str());
  }
  FX::FXIcon* getIcon(FXKBrowserItem* item, vfx::FXint size) override {
    if (size == 0 && smallIcon && icons.count(pathOf(item))) return smallIcon;
    auto it = icons.find(pathOf(item));
    return it == icons.end() ? nullptr : it->second;
  }
  bool isItemVisible(FXKBrowserItem* item) override { return hidden.count(pathOf(item)) == 0; }
  vfx::FXint getCheckState(FXKBrowserItem* item) override {
    auto it = checks.find(pathOf(item));
    return it == checks.end() ? 0 : it->second;
  }

private:
  class Walk : public FXKChildIterator {
  public:
    explicit Walk(ListModel* m) {
      for (const auto& p : m->paths) {
        auto g = m->groups.find(p);
        items_.emplace_back(new GroupedItem(p, g == m->groups.end() ? std::string() : g->second));
      }
    }
    void next() override { ++at_; }
    bool isValid() const override { return at_ < items_.size(); }
    FXKBrowserItem* current() const override { return items_[at_].get(); }

  private:
    std::vector<std::unique_ptr<GroupedItem>> items_;
    std::size_t at_ = 0;
  };
  PathItem root_{"", true};
};

/// Groups by the items' group items, one key for each (the first letter
/// of the group's path), as the shell's category view does with its groups.
class GroupingList : public FXKIconList {
public:
  using FXKIconList::FXKIconList;
  vfx::FXint getGroupKey(FXKBrowserItem* item) override {
    const std::string path = ListModel::pathOf(item ? item->getGroupItem() : nullptr);
    return path.empty() ? FXKBrowserViewGroup::DEFAULT_KEY : static_cast<vfx::FXint>(path[0]);
  }
};

/// A test whose window shows one list of type `List` over a model of type
/// `Model`. SetUp makes the model; the test (or its fixture's SetUp) fills
/// it and opens the window; the window, the list and the model go after
/// each test, and the chores they left are run.
template <class Model, class List = FXKIconList>
class ListWindowTest : public testing::Test {
protected:
  void SetUp() override {
    browser_test::drainChores();
    model = browser_test::makeModel<Model>();
  }
  void TearDown() override {
    closeWindow();
    model.reset();
    browser_test::drainChores();
  }
  /// A borderless window of `width` x `height` at the screen's corner, the
  /// list (of type `Shown`) filling it with `options`; neither created yet.
  template <class Shown = List>
  void openWindow(const char* title, vfx::FXint width, vfx::FXint height, vfx::FXuint options = 0) {
    main = new FX::FXMainWindow(&velmora_test::app(), title, nullptr, nullptr, vfx::DECOR_NONE, 0, 0, width, height);
    list = new Shown(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y | options);
  }
  /// Destroys the window with the list, when there is one.
  void closeWindow() {
    if (main && main->id()) velmora_test::app().destroyWindow(main);
    delete main;
    main = nullptr;
    list = nullptr;
  }

  Processor::RefPtr<Model> model;
  FX::FXMainWindow* main = nullptr;
  List* list = nullptr;
};

/// A column record: `title` also its ID unless `id` is given.
inline ColumnInfo makeColumn(vfx::FXint number, const char* title, vfx::FXuint flags = 0, vfx::FXint width = -1,
                             const char* id = nullptr) {
  ColumnInfo c;
  c.column = number;
  c.title = title;
  c.id = id ? id : title;
  c.flags = flags;
  c.width = width;
  return c;
}

/// The groups of a list, in order.
inline std::vector<FXKIconGroup*> groupsOf(FXKIconList* list) {
  std::vector<FXKIconGroup*> out;
  for (FXKTerminal* child : list->getRoot().getChildren())
    if (auto* g = dynamic_cast<FXKIconGroup*>(child)) out.push_back(g);
  return out;
}

/// The item elements of a list, in display order.
inline std::vector<FXKIconItem*> itemsOf(FXKIconList* list) {
  std::vector<FXKIconItem*> out;
  for (auto it = list->begin(); !it.atEnd(); ++it)
    if (auto* item = dynamic_cast<FXKIconItem*>(*it)) out.push_back(item);
  return out;
}

/// The element of the item at `path`, or null.
inline FXKIconItem* itemOf(FXKIconList* list, const std::string& path) {
  for (FXKIconItem* item : itemsOf(list))
    if (ListModel::pathOf(item->getItem()) == path) return item;
  return nullptr;
}

/// Where screenshots go.
inline std::string shotPath(const std::string& name) {
  return std::string(VELMORA_BINARY_DIR) + "/velmora-iconlist-" + name + ".png";
}

}  // namespace icon_list_test

#endif
