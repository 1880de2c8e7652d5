// The browser view over a test model: rebuild rules, grouping, the stable
// sort, the model's notices, the item iterator, scrolling an element into
// view, and its life with and without the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "browser_views/view/FXKBrowserView.h"
#include "tests/browser_views/model/browser_test_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::PathItem;
using browser_test::pathOf;
using browser_test::TreeModel;
using velmora_test::app;
using velmora_test::runUntil;

// An item that names its group by the first letter of its path.
class LetterItem : public PathItem {
public:
  explicit LetterItem(const std::string& path) : PathItem(path), group_(new PathItem(path.substr(0, 1))) {}
  LetterItem(const LetterItem& o) : PathItem(o), group_(new PathItem(*o.group_)) {}
  FXKBrowserItem* clone() const override { return new LetterItem(*this); }
  FXKBrowserItem* getGroupItem() const override { return group_.get(); }

private:
  std::unique_ptr<PathItem> group_;
};

// Elements numbered as they are made, so a rebuild shows in new numbers.
class NumberedItem : public FXKBrowserViewItem {
public:
  NumberedItem(FXKBrowserViewGroup* g, FXKBrowserItem* i) : FXKBrowserViewItem(g, i), serial(++made) {}
  static int made;
  int serial;
};
int NumberedItem::made = 0;

class TestView : public FXKBrowserView {
public:
  using FXKBrowserView::FXKBrowserView;
  FXKBrowserViewItem* createItemElement(FXKBrowserViewGroup* g, FXKBrowserItem* i) override {
    return new NumberedItem(g, i);
  }
  vfx::FXuval onNoChildren(FXKBrowserItem* item) override {
    noChildren.push_back(item ? pathOf(item) : "(root)");
    return 0;
  }
  vfx::FXint compareItems(FXKBrowserViewItem* a, FXKBrowserViewItem* b, vfx::FXint) override {
    return compare ? compare(pathOf(a->getItem()), pathOf(b->getItem())) : 0;
  }
  bool isSorted() override { return sorted; }
  bool groupsByItemGroup() override { return byItemGroup; }
  bool usesSingleGroup() override { return singleGroup; }
  vfx::FXint getGroupKey(FXKBrowserItem* item) override {
    if (letterKeys) return pathOf(item)[0];
    return keyed ? static_cast<vfx::FXint>(pathOf(item).size()) : FXKBrowserView::getGroupKey(item);
  }
  long handle(FX::FXObject* sender, FX::FXSelector sel, void* ptr) override {
    if (FXSELTYPE(sel) == vfx::SEL_COMMAND && FXSELID(sel) >= ID_ITEMSELECTED && FXSELID(sel) <= ID_GROUPDESELECTED)
      commands.push_back(FXSELID(sel));
    return FXKBrowserView::handle(sender, sel, ptr);
  }

  std::vector<std::string> noChildren;
  std::vector<vfx::FXuint> commands;
  std::function<int(const std::string&, const std::string&)> compare;
  bool sorted = false, byItemGroup = false, singleGroup = false, keyed = false, letterKeys = false;
};

class BrowserView : public testing::Test {
protected:
  void SetUp() override {
    drainChores();
    model = makeModel<TreeModel>();
    model->children[""] = {"b", "a", "c"};
    main = new FX::FXMainWindow(&app(), "view", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 200, 100);
    view = new TestView(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    model->handle(view, FXSEL(vfx::SEL_CREATE, 0), nullptr);
  }
  void TearDown() override {
    if (main->id()) app().destroyWindow(main);
    delete main;
    model.reset();
    drainChores();
  }
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (auto it = view->begin(); !it.atEnd(); ++it) out.push_back(pathOf((*it)->getItem()));
    return out;
  }
  std::vector<int> serials() const {
    std::vector<int> out;
    for (auto it = view->begin(); !it.atEnd(); ++it) out.push_back(static_cast<NumberedItem*>(*it)->serial);
    return out;
  }
  std::vector<vfx::FXint> groupKeys() const {
    std::vector<vfx::FXint> out;
    for (FXKTerminal* g : view->getRoot().getChildren()) out.push_back(static_cast<FXKBrowserViewGroup*>(g)->getKey());
    return out;
  }
  Processor::RefPtr<TreeModel> model;
  FX::FXMainWindow* main = nullptr;
  TestView* view = nullptr;
};

TEST_F(BrowserView, RebuildsOnlyWhenAskedOrWhenTheContainerChanges) {
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  EXPECT_EQ(shown(), (std::vector<std::string>{"b", "a", "c"}));
  const std::vector<int> first = serials();
  view->refresh(FXKBrowser::REFRESH_CURRENT);
  EXPECT_EQ(serials(), first);
  view->refresh(FXKBrowser::REFRESH_SELECTABLE);
  EXPECT_NE(serials(), first);
  // The shown container follows the model's secondary item.
  model->children["a"] = {"a/x", "a/y"};
  PathItem a = model->item("a");
  model->changeSecondaryItem(&a, false);
  view->refresh(0);
  EXPECT_EQ(shown(), (std::vector<std::string>{"a/x", "a/y"}));
  // The model's change notice reaches the view as its refresh.
  model->children["a"] = {"a/z"};
  model->refresh(FXKBrowser::REFRESH_ITEMS);
  drainChores();
  EXPECT_EQ(shown(), (std::vector<std::string>{"a/z"}));
}

TEST_F(BrowserView, AnEmptyModelShowsNothing) {
  model->children.clear();
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  EXPECT_TRUE(view->isEmpty());
  EXPECT_EQ(view->getCurrentElement(), nullptr);
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  EXPECT_EQ(view->noChildren, (std::vector<std::string>{"(root)", "(root)"}));
}

TEST_F(BrowserView, TheCurrentElementSurvivesARebuildThroughItsItem) {
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  EXPECT_EQ(pathOf(view->getCurrentData()), "b");  // the first one
  PathItem c = model->item("c");
  model->changeCurrentItem(&c, false);
  view->refresh(FXKBrowser::REFRESH_CURRENT);
  EXPECT_EQ(pathOf(view->getCurrentData()), "c");
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  EXPECT_EQ(pathOf(view->getCurrentData()), "c");
}

TEST_F(BrowserView, GroupingByDefaultByItemGroupSingleAndByKey) {
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  EXPECT_EQ(groupKeys(), (std::vector<vfx::FXint>{FXKBrowserViewGroup::DEFAULT_KEY}));
  // By the items' group items (a group not found by its item is looked up
  // by key, so the keys tell the letters apart too).
  view->byItemGroup = true;
  view->letterKeys = true;
  view->clear();
  for (const char* p : {"ax", "bx", "ay"}) view->placeItem(new LetterItem(p));
  ASSERT_EQ(view->getRoot().getChildren().size(), 2u);
  EXPECT_EQ(shown(), (std::vector<std::string>{"ax", "ay", "bx"}));
  PathItem groupA("a");
  ASSERT_NE(view->findGroupByItem(&groupA), nullptr);
  EXPECT_EQ(view->findElement(&groupA), view->findGroupByItem(&groupA));
  // One group for all.
  view->byItemGroup = false;
  view->letterKeys = false;
  view->singleGroup = true;
  view->clear();
  for (const char* p : {"ax", "bx"}) view->placeItem(new LetterItem(p));
  EXPECT_EQ(groupKeys(), (std::vector<vfx::FXint>{FXKBrowserViewGroup::DEFAULT_KEY}));
  // By key (here the length of the path).
  view->singleGroup = false;
  view->keyed = true;
  view->clear();
  for (const char* p : {"aa", "b", "cc", "d"}) view->placeItem(new PathItem(p));
  EXPECT_EQ(groupKeys(), (std::vector<vfx::FXint>{2, 1}));
  EXPECT_EQ(shown(), (std::vector<std::string>{"aa", "cc", "b", "d"}));
}

TEST_F(BrowserView, SortingIsStableInBothDirections) {
  // Ordered by first letter only, so "a1" and "a2" compare equal.
  view->compare = [](const std::string& a, const std::string& b) { return (a[0] > b[0]) - (a[0] < b[0]); };
  for (const char* p : {"b1", "a1", "c1", "a2", "b2"}) view->placeItem(new PathItem(p));
  view->setSortOrder(0, 1);
  view->sortItems();
  EXPECT_EQ(shown(), (std::vector<std::string>{"a1", "a2", "b1", "b2", "c1"}));
  view->setSortOrder(0, -1);
  view->sortItems();
  EXPECT_EQ(shown(), (std::vector<std::string>{"c1", "b1", "b2", "a1", "a2"}));
}

TEST_F(BrowserView, AComparatorOfDifferencesSortsByItsSign) {
  // Check states 0..2 compared as a difference answer -2 to 2.
  std::map<std::string, int> state{{"x", 2}, {"y", 0}, {"z", 1}, {"w", 0}};
  view->compare = [&](const std::string& a, const std::string& b) { return state[a] - state[b]; };
  for (const char* p : {"x", "y", "z", "w"}) view->placeItem(new PathItem(p));
  view->sortItems();
  EXPECT_EQ(shown(), (std::vector<std::string>{"y", "w", "z", "x"}));
  // An inconsistent comparator (1 both ways) still keeps every element once.
  view->compare = [](const std::string&, const std::string&) { return 1; };
  view->sortItems();
  std::vector<std::string> after = shown();
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, (std::vector<std::string>{"w", "x", "y", "z"}));
}

// Lists of every length up to a few merge levels, keys with many ties:
// the order is the one a stable sort gives, in both directions; answers
// that contradict each other still keep every element once.
TEST_F(BrowserView, TheMergeSortsListsOfEveryLength) {
  // Paths "<key>-<serial>": ordered by the key only.
  view->compare = [](const std::string& a, const std::string& b) { return a[0] - b[0]; };
  for (int n = 0; n <= 40; ++n) {
    view->clear();
    std::vector<std::string> paths;
    for (int i = 0; i < n; ++i) paths.push_back(std::string(1, static_cast<char>('a' + (i * 7 + n) % 5)) + "-" +
                                                std::to_string(i));
    for (const std::string& p : paths) view->placeItem(new PathItem(p));
    for (int direction : {1, -1}) {
      std::vector<std::string> want = paths;
      std::stable_sort(want.begin(), want.end(), [direction](const std::string& a, const std::string& b) {
        return direction > 0 ? a[0] < b[0] : a[0] > b[0];
      });
      view->setSortOrder(0, direction);
      view->sortItems();
      // The second sort starts from the first one's order, where equal
      // keys kept the order they were placed in.
      EXPECT_EQ(shown(), want) << n << " items, direction " << direction;
    }
    std::map<std::pair<std::string, std::string>, int> asked;
    view->compare = [&asked](const std::string& a, const std::string& b) {
      return ++asked[{a, b}] % 2 == 0 ? 1 : -1;
    };
    view->sortItems();
    std::vector<std::string> after = shown(), all = paths;
    std::sort(after.begin(), after.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(after, all) << n << " items";
    view->compare = [](const std::string& a, const std::string& b) { return a[0] - b[0]; };
  }
}

TEST_F(BrowserView, InsertedAndDeletedItems) {
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  PathItem d("d"), a("a"), unknown("q");
  view->handle(model.get(), FXSEL(vfx::SEL_INSERTED, FXKDocument::ID_VIEW), &d);
  view->handle(model.get(), FXSEL(vfx::SEL_INSERTED, FXKDocument::ID_VIEW), &a);  // already shown
  EXPECT_EQ(shown(), (std::vector<std::string>{"b", "a", "c", "d"}));
  model->updateItemList(FXKBrowser::LIST_HIDDEN, &unknown, true, false);
  view->handle(model.get(), FXSEL(vfx::SEL_INSERTED, FXKDocument::ID_VIEW), &unknown);  // not shown
  EXPECT_EQ(shown().size(), 4u);
  // The current element's item goes: the view has no current element.
  PathItem b("b");
  ASSERT_EQ(pathOf(view->getCurrentData()), "b");
  view->handle(model.get(), FXSEL(vfx::SEL_DELETED, FXKDocument::ID_VIEW), &b);
  EXPECT_EQ(view->getCurrentElement(), nullptr);
  EXPECT_EQ(shown(), (std::vector<std::string>{"a", "c", "d"}));
  view->handle(model.get(), FXSEL(vfx::SEL_DELETED, FXKDocument::ID_VIEW), &unknown);
  EXPECT_EQ(shown().size(), 3u);
  // The shown container goes: everything does.
  model->children["a"] = {"a/x"};
  model->changeSecondaryItem(&a, false);
  view->refresh(0);
  view->handle(model.get(), FXSEL(vfx::SEL_DELETED, FXKDocument::ID_VIEW), &a);
  EXPECT_TRUE(view->isEmpty());
  EXPECT_EQ(view->getContainerItem(), nullptr);
}

TEST_F(BrowserView, CheckChangesBecomeTheElementCommands) {
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  PathItem a("a");
  model->setCheck(&a, 0, true, 1);
  model->setCheck(&a, 0, true, 0);
  model->selectItem(&a, 0, 0, true);  // list 0: a repaint, no command
  EXPECT_EQ(view->commands,
            (std::vector<vfx::FXuint>{FXKBrowserView::ID_ITEMSELECTED, FXKBrowserView::ID_ITEMDESELECTED}));
}

TEST_F(BrowserView, TheItemIteratorBothWays) {
  EXPECT_TRUE(view->begin().atEnd());
  EXPECT_TRUE(view->begin() == view->end());
  view->keyed = true;
  for (const char* p : {"a", "bb", "c"}) view->placeItem(new PathItem(p));
  new FXKBrowserViewGroup(view, 99, nullptr);  // an empty group in between
  view->placeItem(new PathItem("ddd"));
  EXPECT_EQ(shown(), (std::vector<std::string>{"a", "c", "bb", "ddd"}));
  auto it = view->end();
  --it;
  EXPECT_EQ(pathOf((*it)->getItem()), "ddd");
  --it;
  EXPECT_EQ(pathOf((*it)->getItem()), "bb");
  --it;
  --it;
  EXPECT_EQ(pathOf((*it)->getItem()), "a");
  --it;  // stays at the first
  EXPECT_EQ(pathOf((*it)->getItem()), "a");
  EXPECT_TRUE(it == view->begin());
  PathItem c("c");
  EXPECT_EQ(pathOf((*view->findItem(&c))->getItem()), "c");
  EXPECT_TRUE(view->findItem(nullptr).atEnd());
  PathItem bbItem("bb");
  auto* bb = *view->findElementIterator(*view->findItem(&bbItem));
  EXPECT_EQ(pathOf(bb->getItem()), "bb");
}

TEST_F(BrowserView, EnsureVisibleScrollsTheLeast) {
  for (int i = 0; i < 10; ++i) {
    FXKBrowserViewItem* e = view->placeItem(new PathItem("i" + std::to_string(i)));
    e->setGeometry(0, i * 30, 100, 30);
  }
  view->setContentSize(100, 300);
  main->create();
  main->show(vfx::PLACEMENT_DEFAULT);
  ASSERT_TRUE(runUntil([&] { return !app().peekEvent() && main->shown(); }));
  view->layout();
  const vfx::FXint viewport = view->getViewportHeight();
  // The group sits at the root's origin; item 4 ends 150 down.
  PathItem i4("i4"), i0("i0");
  auto* fourth = *view->findItem(&i4);
  view->setPosition(0, 0);
  view->ensureVisible(fourth);
  EXPECT_EQ(view->getYPosition(), viewport - 150);
  view->ensureVisible(*view->findItem(&i0));
  EXPECT_EQ(view->getYPosition(), 0);
}

TEST_F(BrowserView, ACreatedViewDeletedWithoutDestroyDetaches) {
  auto* other = new TestView(main, model.get());
  main->create();
  EXPECT_NE(other->id(), 0u);
  EXPECT_TRUE(model->isAttached(other));
  delete other;
  EXPECT_FALSE(model->isAttached(static_cast<FX::FXObject*>(nullptr)));
  for (FX::FXObject* v : model->getViews()) EXPECT_NE(v, static_cast<FX::FXObject*>(other));
  model->refreshNow();  // would reach a dead view otherwise
  // The hand-attached view goes with the window.
  delete main;
  main = new FX::FXMainWindow(&app(), "again");
  EXPECT_TRUE(model->getViews().empty());
}

TEST_F(BrowserView, AViewWithoutAModelThrowsTheNullReferenceError) {
  auto* bare = new TestView(main, nullptr);
  try {
    bare->refresh(FXKBrowser::REFRESH_ITEMS);
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), Processor::kNullReferenceText);
  }
}

}  // namespace
