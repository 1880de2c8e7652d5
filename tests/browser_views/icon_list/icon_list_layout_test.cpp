// The icon list's layout: column sizing and stretching, the empty list,
// narrow windows, very long lists and what one changed item costs.
#include <gtest/gtest.h>

#include <functional>

#include "tests/browser_views/icon_list/icon_list_kit.h"
#include "tests/platform/fox/fox_test_focus.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using icon_list_test::groupsOf;
using icon_list_test::itemOf;
using icon_list_test::itemsOf;
using icon_list_test::ListModel;
using velmora_test::app;
using vfx::FXint;

class ListLayout : public testing::Test {
protected:
  void SetUp() override {
    drainChores();
    model = makeModel<ListModel>();
  }
  void TearDown() override {
    if (main && main->id()) app().destroyWindow(main);
    delete main;
    model.reset();
    drainChores();
  }
  void makeList(FXint style, FXint width, FXint height, vfx::FXuint options = 0) {
    main = new FX::FXMainWindow(&app(), "layout", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, width, height);
    list = new FXKIconList(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y | options);
    list->addViewStyle(style);
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    list->refresh(FXKBrowser::REFRESH_ALL);
    list->layout();
    vfx_test::settle(app());
  }
  void resize(FXint width) {
    main->resize(width, main->getHeight());
    vfx_test::settle(app());
    list->layout();
  }
  std::vector<FXint> widths() const {
    std::vector<FXint> out;
    for (FXint i = 0; i < list->getHeader()->getNumItems(); ++i) out.push_back(list->getHeader()->getItemSize(i));
    return out;
  }

  Processor::RefPtr<ListModel> model;
  FX::FXMainWindow* main = nullptr;
  FXKIconList* list = nullptr;
};

TEST_F(ListLayout, AnEmptyDetailsListShowsItsHeaderAndTheEmptyText) {
  makeList(VIEW_DETAILS, 360, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  EXPECT_TRUE(list->isEmpty());
  EXPECT_TRUE(list->getHeader()->shown());
  EXPECT_EQ(list->getContentHeight(), 0);
  vfx::fxsavewindowpng(main, icon_list_test::shotPath("empty"));
  const vfx_test::WindowPicture picture = vfx_test::grabPicture(main);
  // Some text below the header, in the text colour.
  bool text = false;
  const FXint top = list->getHeader()->getHeight();
  for (FXint y = top; y < top + 40 && !text; ++y)
    for (FXint x = 5; x < 200 && !text; ++x) text = picture.at(x, y) != (list->getBackColor() & 0xffffff);
  EXPECT_TRUE(text);
}

// Columns 0 and Details stretch; a third column of its own width stays.
TEST_F(ListLayout, StretchingPinsAtTheMinimumAndLeavesHiddenColumnsAlone) {
  model->paths = {"a", "b"};
  makeList(VIEW_DETAILS, 600, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  FXKHeader* header = list->getHeader();
  ColumnInfo fixed;
  fixed.column = 5;
  fixed.width = 80;
  header->appendColumn(fixed);
  header->setItemSize(2, 80);
  ColumnInfo hidden;
  hidden.column = 6;
  hidden.flags = ColumnInfo::STRETCH;
  header->appendColumn(hidden);
  header->setItemSize(3, 50);
  header->hideColumn(3, false);
  header->setItemSize(0, 100);
  header->setItemSize(1, 100);
  header->getColumnInfo(0)->minWidth = 60;
  header->getColumnInfo(1)->minWidth = 70;
  list->setColumnsNeedSizing(true);
  list->setLastStretchedWidth(-1);
  list->recalc();
  list->layout();
  std::vector<FXint> grown = widths();
  // Growing: at most twice as wide in one step.
  EXPECT_LE(grown[0], 200);
  EXPECT_LE(grown[1], 200);
  EXPECT_GT(grown[0], 100);
  EXPECT_EQ(grown[2], 80);
  EXPECT_EQ(header->getVisibleItemSize(3), 0);
  // Shrinking far below the minimums pins both at their minimum.
  resize(120);
  list->setColumnsNeedSizing(true);
  list->recalc();
  list->layout();
  const std::vector<FXint> shrunk = widths();
  EXPECT_EQ(shrunk[0], 60);
  EXPECT_EQ(shrunk[1], 70);
  EXPECT_EQ(shrunk[2], 80);
  EXPECT_FALSE(header->isColumnVisible(3));
  EXPECT_EQ(header->getVisibleItemSize(3), 0);
}

// A window 0 or 1 pixel wide still gives every cell a row of its own.
TEST_F(ListLayout, NarrowWindowsGiveOneCellPerRow) {
  model->paths = {"a", "b", "c"};
  for (FXint style : {VIEW_ICONS, VIEW_TILES, VIEW_CATEGORY}) {
    makeList(style, 1, 200);
    const std::vector<FXKIconItem*> items = itemsOf(list);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_GT(items[1]->getY(), items[0]->getY()) << style;
    EXPECT_EQ(items[1]->getX(), items[0]->getX()) << style;
    app().destroyWindow(main);
    delete main;
    main = nullptr;
  }
}

// The last row of a category group with several cells per row and a
// remainder lies inside the group.
TEST_F(ListLayout, CategoryRowsWithARemainderStayInTheirGroup) {
  model->paths = {"a", "b", "c", "d", "e"};
  main = new FX::FXMainWindow(&app(), "layout", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 700, 400);
  list = new FXKIconList(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
  ViewStyleInfo info = list->getViewStyleInfo(VIEW_CATEGORY);
  info.cellsPerRow = 2;
  list->setViewStyleInfo(VIEW_CATEGORY, info);
  list->addViewStyle(VIEW_CATEGORY);
  main->create();
  main->show(vfx::PLACEMENT_DEFAULT);
  list->refresh(FXKBrowser::REFRESH_ALL);
  list->layout();
  const FXKIconGroup* group = groupsOf(list).at(0);
  const std::vector<FXKIconItem*> items = itemsOf(list);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[1]->getY(), items[0]->getY());
  EXPECT_GT(items[2]->getY(), items[0]->getY());
  EXPECT_LE(items[4]->getY() + items[4]->getHeight(), group->getHeight());
}

// Far down a long list nothing wraps at 16 bits.
TEST_F(ListLayout, AHundredThousandItemsLayOutToTheEnd) {
  for (int i = 0; i < 100000; ++i) model->paths.push_back("i" + std::to_string(i));
  makeList(VIEW_DETAILS, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS | FXKIconList::ICONLIST_UNSORTED);
  const std::vector<FXKIconItem*> items = itemsOf(list);
  ASSERT_EQ(items.size(), 100000u);
  const FXint row = list->getCellHeight();
  EXPECT_EQ(items.back()->getY(), items.front()->getY() + 99999 * row);
  EXPECT_GT(list->getContentHeight(), 100000 * row);
  list->ensureVisible(items.back());
  vfx_test::settle(app());
  vfx::FXPoint32 corner{0, 0};
  items.back()->toWindow(corner);
  EXPECT_GE(corner.y, 0);
  EXPECT_LE(corner.y + row, list->getViewportHeight());
  vfx::fxsavewindowpng(main, icon_list_test::shotPath("long-end"));
}

// A changed title lays out that item's cell again and no other.
TEST_F(ListLayout, OneChangedItemLaysOutOnlyItsCell) {
  for (int i = 0; i < 50; ++i) model->paths.push_back("i" + std::to_string(i));
  makeList(VIEW_DETAILS, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  std::map<FXKIconItem*, unsigned long> before;
  for (FXKIconItem* item : itemsOf(list)) before[item] = item->findCell(0)->text->getLayoutCount();
  model->titles["i7"] = "changed";
  FXKBrowserItem* changed = itemOf(list, "i7")->getItem();
  list->handle(model.get(), FXSEL(vfx::SEL_VERIFY, 60), changed);
  list->layout();
  vfx_test::settle(app());
  int relaid = 0;
  for (FXKIconItem* item : itemsOf(list))
    if (item->findCell(0)->text->getLayoutCount() != before[item]) {
      ++relaid;
      EXPECT_EQ(ListModel::pathOf(item->getItem()), "i7");
    }
  EXPECT_EQ(relaid, 1);
  EXPECT_EQ(FXKIconItem::getCellText(itemOf(list, "i7"), 0).toUTF8(), "changed");
}

}  // namespace

namespace {

// A group asked to lay out again marks every item once more, also after its
// items laid out, and an item that comes in already laid out.
TEST_F(ListLayout, AGroupLayoutRequestReachesEveryItemEachTime) {
  for (int i = 0; i < 20; ++i) model->paths.push_back("i" + std::to_string(i));
  makeList(VIEW_DETAILS, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  const std::vector<FXKIconItem*> items = itemsOf(list);
  ASSERT_EQ(items.size(), 20u);
  auto* group = dynamic_cast<FXKIconGroup*>(items.front()->getParent());
  ASSERT_NE(group, nullptr);
  for (int round = 0; round < 2; ++round) {
    for (FXKIconItem* item : items) EXPECT_FALSE(item->isLayoutPending());
    group->needsLayout();
    for (FXKIconItem* item : items) EXPECT_TRUE(item->isLayoutPending());
    list->layout();
    vfx_test::settle(app());
  }
  // One item laid out on its own; the group's next request marks it again.
  items[3]->needsLayout();
  list->layout();
  vfx_test::settle(app());
  EXPECT_FALSE(items[3]->isLayoutPending());
  group->needsLayout();
  EXPECT_TRUE(items[3]->isLayoutPending());
  list->layout();
  vfx_test::settle(app());
  // An item laid out in another group joins this one.
  FXKIconItem* moved = items[5];
  auto* other = new FXKIconGroup(list, 777, nullptr);
  moved->reparent(other);
  list->layout();
  vfx_test::settle(app());
  group->needsLayout();
  EXPECT_FALSE(moved->isLayoutPending());
  moved->reparent(group);
  EXPECT_TRUE(moved->isLayoutPending());
}

}  // namespace

namespace {

// A text changed after the list was laid out and painted shows on the next
// paint, whether the model's notice or the cell itself changed it, also when
// that paint comes before the window's layout pass: the changed cell is laid
// out before it is painted. Once the pass has run the list looks as one made
// with that text.
TEST_F(ListLayout, ACellTextChangedAfterLayoutShowsOnTheNextPaint) {
  model->paths = {"a", "b", "c"};
  // What a list shows after `change`, and whether its first paint after it,
  // before the layout pass, drew the item's new text.
  struct Seen {
    vfx_test::WindowPicture picture;
    bool textBeforeTheLayoutPass = false;
  };
  const auto show = [this](FXint style, const std::function<void()>& change) {
    makeList(style, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
    if (style == VIEW_DETAILS) {
      list->getHeader()->setItemSize(0, 200);
      list->handle(list->getHeader(), FXSEL(vfx::SEL_CHANGED, FXKIconList::ID_HEADER), nullptr);
    }
    list->layout();
    vfx_test::settle(app());
    Seen seen;
    change();
    app().repaint();   // the repaints waiting, and no layout pass yet
    FXKIconItem* item = itemOf(list, "b");
    const vfx::FXRect32 text = item->findCell(0)->textRect;
    vfx::FXPoint32 at{text.x, text.y};
    item->toWindow(at);
    const vfx_test::WindowPicture early = vfx_test::grabPicture(list);
    for (FXint y = at.y; y < at.y + text.h && y < early.height; ++y)
      for (FXint x = std::max(0, at.x); x < at.x + text.w && x < early.width; ++x)
        if (early.at(x, y) != (list->getBackColor() & 0x00ffffffu)) seen.textBeforeTheLayoutPass = true;
    vfx_test::settleQueue(app());
    seen.picture = vfx_test::grabPicture(list);
    app().destroyWindow(main);
    delete main;
    main = nullptr;
    return seen;
  };
  struct Case {
    const char* how;
    std::function<void()> change;
  } cases[] = {
      {"the model's notice",
       [this] {
         model->titles["b"] = "A changed title";
         list->handle(model.get(), FXSEL(vfx::SEL_VERIFY, 60), itemOf(list, "b")->getItem());
       }},
      {"the cell", [this] { itemOf(list, "b")->setCellText(0, vfx::FXWString("A changed title")); }},
  };
  for (FXint style : {VIEW_LIST, VIEW_DETAILS, VIEW_ICONS}) {
    for (const Case& c : cases) {
      model->titles.erase("b");
      const Seen changed = show(style, c.change);
      model->titles["b"] = "A changed title";
      const Seen fresh = show(style, [] {});
      ASSERT_TRUE(changed.picture.grabbed && fresh.picture.grabbed);
      EXPECT_TRUE(changed.textBeforeTheLayoutPass) << "style " << style << ", " << c.how;
      EXPECT_TRUE(changed.picture.pixels == fresh.picture.pixels) << "style " << style << ", " << c.how;
    }
  }
}

}  // namespace
