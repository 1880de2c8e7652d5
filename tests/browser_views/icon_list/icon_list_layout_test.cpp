// The icon list's layout: column sizing and stretching, the empty list,
// narrow windows, very long lists and what one changed item costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "tests/browser_views/icon_list/icon_list_kit.h"
#include "tests/platform/fox/fox_test_focus.h"
#include "tests/platform/fox/fox_test_input.h"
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

class ListLayout : public icon_list_test::ListWindowTest<ListModel> {
protected:
  template <class Shown = FXKIconList>
  void makeList(FXint style, FXint width, FXint height, vfx::FXuint options = 0, vfx::FXuint optionBits = 0) {
    openWindow<Shown>("layout", width, height, options);
    list->setOptionBits(list->getOptionBits() | optionBits);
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
  // What the list shows once its window has settled; the window goes.
  vfx_test::WindowPicture takePicture() {
    vfx_test::settleQueue(app());
    vfx_test::WindowPicture picture = vfx_test::grabPicture(list);
    closeWindow();
    return picture;
  }
  std::vector<FXint> widths() const {
    std::vector<FXint> out;
    for (FXint i = 0; i < list->getHeader()->getNumItems(); ++i) out.push_back(list->getHeader()->getItemSize(i));
    return out;
  }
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

// A table first shown empty gives its automatic columns their caption
// width; the first items size them all the same, so that no name is cut,
// while a width a hand or the program gave meanwhile stays. With stretching
// off the Name column is exactly its widest cell; with it on, never narrower.
TEST_F(ListLayout, AnEmptyTableFilledLaterSizesItsColumnsByTheItems) {
  if (!vfx_test::hasTestInput(app())) GTEST_SKIP() << "no test extension";
  const std::vector<std::string> names = {"a.txt", "a rather long name of a file.txt", "an even longer name, surely wider"};
  struct Case {
    const char* what;
    bool stretch;
    FXint drag;      // pixels the Name column's edge is dragged while empty
    FXint program;   // a width the program gives it while empty (0: none)
  } cases[] = {
      {"automatic", false, 0, 0},
      {"automatic, stretched", true, 0, 0},
      {"dragged by a hand", false, 37, 0},
      {"set by the program", false, 0, 90},
  };
  for (const Case& c : cases) {
    model->paths.clear();
    makeList(VIEW_DETAILS, 700, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
    FXKHeader* header = list->getHeader();
    if (!c.stretch)
      for (FXint i = 0; i < header->getNumItems(); ++i) header->getColumnInfo(i)->flags &= ~ColumnInfo::STRETCH;
    list->recalc();
    list->layout();
    vfx_test::settle(app());
    const FXint caption = header->getItemNaturalWidth(0);
    const FXint shown = header->getItemSize(0);   // the empty table shows its caption
    ASSERT_GE(shown, caption) << c.what;
    FXint wanted = -1;
    if (c.drag) {
      const FXint edge = header->getItemOffset(0) + header->getItemSize(0) - 2;
      vfx_test::pointerTo(header, edge, header->getHeight() / 2);
      vfx_test::buttonDown(app());
      vfx_test::pointerTo(header, edge + c.drag / 2, header->getHeight() / 2);
      vfx_test::pointerTo(header, edge + c.drag, header->getHeight() / 2);
      vfx_test::buttonUp(app());
      wanted = header->getItemSize(0);
      ASSERT_NE(wanted, shown) << c.what;   // the drag took
    }
    if (c.program) {
      header->setItemSize(0, c.program);
      wanted = c.program;
    }
    model->paths = names;
    list->refresh(FXKBrowser::REFRESH_ALL);
    list->layout();
    vfx_test::settle(app());
    ASSERT_EQ(itemsOf(list).size(), names.size()) << c.what;
    FXint widest = caption;
    for (FXKIconItem* item : itemsOf(list)) widest = std::max(widest, item->getColumnWidth(0));
    ASSERT_GT(widest, shown) << c.what;
    EXPECT_EQ(header->getColumnInfo(0)->minWidth, widest) << c.what;
    if (wanted >= 0)
      EXPECT_EQ(header->getItemSize(0), wanted) << c.what;
    else if (c.stretch)
      EXPECT_GE(header->getItemSize(0), widest) << c.what;
    else
      EXPECT_EQ(header->getItemSize(0), widest) << c.what;
    closeWindow();
  }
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
    closeWindow();
  }
}

// The last row of a category group with several cells per row and a
// remainder lies inside the group.
TEST_F(ListLayout, CategoryRowsWithARemainderStayInTheirGroup) {
  model->paths = {"a", "b", "c", "d", "e"};
  openWindow("layout", 700, 400);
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

// Groups keyed by the number in their group item's path.
class NumberedGroups : public FXKIconList {
public:
  using FXKIconList::FXKIconList;
  FXint getGroupKey(FXKBrowserItem* item) override {
    const std::string path = ListModel::pathOf(item ? item->getGroupItem() : nullptr);
    return path.empty() ? FXKBrowserViewGroup::DEFAULT_KEY : std::stoi(path.substr(1));
  }
};

// The same far down a list of ten thousand groups (of one item each: the
// list looks a group up by its key among all of them).
TEST_F(ListLayout, TenThousandGroupsLayOutToTheEnd) {
  for (int i = 0; i < 10000; ++i) {
    const std::string path = "i" + std::to_string(i);
    model->paths.push_back(path);
    model->groups[path] = "g" + std::to_string(i);
  }
  makeList<NumberedGroups>(VIEW_DETAILS, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS | FXKIconList::ICONLIST_UNSORTED,
                           FXKIconList::OPTION_BYITEMGROUP);
  const std::vector<FXKIconGroup*> groups = groupsOf(list);
  ASSERT_EQ(groups.size(), 10000u);
  for (std::size_t i = 1; i < groups.size(); ++i)
    ASSERT_EQ(groups[i]->getY(), groups[i - 1]->getY() + groups[i - 1]->getHeight()) << i;
  EXPECT_GT(groups.back()->getY(), 10000 * list->getCellHeight());   // far past 16 bits
  EXPECT_EQ(list->getContentHeight(), groups.back()->getY() + groups.back()->getHeight());
  FXKIconItem* last = itemsOf(list).back();
  list->ensureVisible(last);
  vfx_test::settle(app());
  vfx::FXPoint32 corner{0, 0};
  last->toWindow(corner);
  EXPECT_GE(corner.y, 0);
  EXPECT_LE(corner.y + last->getHeight(), list->getViewportHeight());
}

// Cells per row below 0 count as 0; a column width of -1 is automatic and
// any other negative width counts as 0, as does a negative minimum.
TEST_F(ListLayout, NegativeCountsAndWidthsCountAsNothing) {
  model->paths = {"a", "b", "c"};
  const auto categoryPlaces = [this](FXint perRow) {
    makeList(VIEW_CATEGORY, 500, 300);
    ViewStyleInfo info = list->getViewStyleInfo(VIEW_CATEGORY);
    info.cellsPerRow = perRow;
    list->setViewStyleInfo(VIEW_CATEGORY, info);
    list->recalc();
    list->layout();
    std::vector<vfx::FXRect32> places;
    for (FXKIconItem* item : itemsOf(list))
      places.emplace_back(item->getX(), item->getY(), item->getWidth(), item->getHeight());
    places.emplace_back(0, 0, list->getCellWidth(), list->getCellHeight());
    takePicture();
    return places;
  };
  EXPECT_EQ(categoryPlaces(-3), categoryPlaces(0));

  makeList(VIEW_DETAILS, 400, 200);
  FXKHeader* header = list->getHeader();
  struct Case {
    FXint width, minWidth;
    bool automatic;
  } cases[] = {{-1, -1, true}, {-5, -1, false}, {40, -7, false}, {-1, -9, false}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ColumnInfo info = icon_list_test::makeColumn(static_cast<FXint>(i) + 1, "Column", ColumnInfo::STRETCH, cases[i].width);
    info.minWidth = cases[i].minWidth;
    header->appendColumn(info);
  }
  list->setColumnsNeedSizing(true);
  list->recalc();
  list->layout();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const FXint w = list->getColumnWidth(static_cast<FXint>(i) + 1);
    EXPECT_GE(w, 0) << i;
    if (cases[i].automatic) EXPECT_GE(w, header->getItemNaturalWidth(static_cast<FXint>(i))) << i;
    if (cases[i].width == -5) EXPECT_EQ(header->getItemSize(static_cast<FXint>(i)), 0) << i;
  }
}

// A long list lays out the text of the rows it shows, not of every row: a
// row scrolled into view is laid out when it is painted, and the list then
// looks as one whose every row was laid out at once.
TEST_F(ListLayout, OnlyTheRowsShownAreLaidOut) {
  constexpr int kItems = 400;
  for (int i = 0; i < kItems; ++i) {
    const std::string path = "i" + std::to_string(1000 + i);
    model->paths.push_back(path);
    if (i % 7 == 0) model->titles[path] = path + " with a title far too long for its column";
  }
  const auto laidOut = [](FXKIconItem* item) { return item->findCell(0)->text->getLayoutCount() > 0; };
  // Where a row is, in the window's coordinates.
  const auto windowRect = [](FXKIconItem* item) {
    vfx::FXPoint32 corner{0, 0};
    item->toWindow(corner);
    return vfx::FXRect32(corner.x, corner.y, item->getWidth(), item->getHeight());
  };
  // Rows that start in view, all their height below the header, were
  // painted; rows wholly outside the window were not.
  const auto inView = [&](FXKIconItem* item) {
    const FXint top = list->getHeader()->shown() ? list->getHeader()->getHeight() : 0;
    const vfx::FXRect32 r = windowRect(item);
    return r.x >= 0 && r.x < list->getViewportWidth() && r.y >= top && r.y + r.h <= list->getViewportHeight();
  };
  const auto outside = [&](FXKIconItem* item) {
    return !windowRect(item).overlaps(vfx::FXRect32(0, 0, list->getWidth(), list->getHeight()));
  };
  struct Case {
    FXint style;
    FXint x, y;   // the scroll position that shows rows never shown before
  } cases[] = {{VIEW_DETAILS, 0, -2000}, {VIEW_LIST, 0, -3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    makeList(c.style, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
    std::set<FXKIconItem*> shownFirst;
    for (FXKIconItem* item : itemsOf(list)) {
      if (inView(item)) EXPECT_TRUE(laidOut(item));
      if (outside(item)) EXPECT_FALSE(laidOut(item));
      if (laidOut(item)) shownFirst.insert(item);
    }
    EXPECT_FALSE(shownFirst.empty());
    EXPECT_LT(shownFirst.size(), static_cast<std::size_t>(kItems / 4));
    list->setPosition(c.x, c.y);
    vfx_test::settle(app());
    int newlyShown = 0;
    for (FXKIconItem* item : itemsOf(list)) {
      if (inView(item)) {
        EXPECT_TRUE(laidOut(item));
        if (!shownFirst.count(item)) ++newlyShown;
      }
      if (outside(item) && !shownFirst.count(item)) EXPECT_FALSE(laidOut(item));
    }
    EXPECT_GT(newlyShown, 0);
    vfx::fxsavewindowpng(main, icon_list_test::shotPath(c.style == VIEW_LIST ? "lazy-list" : "lazy-details"));
    const vfx_test::WindowPicture lazy = takePicture();
    // The same list with every cell of every row laid out before scrolling.
    makeList(c.style, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
    for (FXKIconItem* item : itemsOf(list))
      for (const auto& cell : item->getCells()) item->laidOutCell(cell.first);
    list->setPosition(c.x, c.y);
    vfx_test::settle(app());
    const vfx_test::WindowPicture eager = takePicture();
    ASSERT_TRUE(lazy.grabbed && eager.grabbed);
    EXPECT_TRUE(lazy.pixels == eager.pixels);
  }
}

// A cell changed after the item's layout is laid out anew for its next
// reader, before the list's next layout pass, as that pass then lays it out.
TEST_F(ListLayout, AChangedCellShowsItsNewPlaceToItsNextReader) {
  model->paths = {"a", "b"};
  makeList(VIEW_DETAILS, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  list->getHeader()->setItemSize(0, 250);
  list->handle(list->getHeader(), FXSEL(vfx::SEL_CHANGED, FXKIconList::ID_HEADER), nullptr);
  list->layout();
  vfx_test::settle(app());
  FXKIconItem* item = itemOf(list, "b");
  FX::FXIcon icon(&app(), nullptr, 0, 16, 16);
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void(const vfx::FXRect32& iconBefore, const vfx::FXRect32& textBefore,
                       const FXKIconItem::Cell& now)>
        check;
  } cases[] = {
      {"a longer text", [&] { item->setCellText(0, vfx::FXWString("b, now with a longer title")); },
       [](const vfx::FXRect32&, const vfx::FXRect32& text, const FXKIconItem::Cell& now) {
         EXPECT_GT(now.textRect.w, text.w);
       }},
      {"an icon", [&] { item->setCellIcon(0, 0, &icon, 0); },
       [](const vfx::FXRect32&, const vfx::FXRect32& text, const FXKIconItem::Cell& now) {
         EXPECT_EQ(now.iconRect.w, 16);
         EXPECT_GE(now.textRect.x, now.iconRect.x + 16);
         EXPECT_GT(now.textRect.x, text.x);
       }},
  };
  for (const Case& c : cases) {
    const FXKIconItem::Cell* cell = item->laidOutCell(0);
    const vfx::FXRect32 iconBefore = cell->iconRect, textBefore = cell->textRect;
    c.change();
    ASSERT_TRUE(item->isLayoutPending()) << c.what;
    cell = item->laidOutCell(0);
    c.check(iconBefore, textBefore, *cell);
    const vfx::FXRect32 iconRead = cell->iconRect, textRead = cell->textRect;
    EXPECT_TRUE(item->isLayoutPending()) << c.what;   // reading it did not do the item's layout
    list->layout();
    vfx_test::settle(app());
    cell = item->laidOutCell(0);
    EXPECT_EQ(cell->iconRect, iconRead) << c.what;
    EXPECT_EQ(cell->textRect, textRead) << c.what;
  }
  item->setCellIcon(0, 0, nullptr, 0);
}

// A changed title lays out that item's cell again and no other, also when
// every row's cell is read afterwards (as scrolling through shows them).
TEST_F(ListLayout, OneChangedItemLaysOutOnlyItsCell) {
  for (int i = 0; i < 50; ++i) model->paths.push_back("i" + std::to_string(i));
  makeList(VIEW_DETAILS, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  const auto layoutCounts = [this] {
    std::map<FXKIconItem*, unsigned long> counts;
    for (FXKIconItem* item : itemsOf(list)) counts[item] = item->laidOutCell(0)->text->getLayoutCount();
    return counts;
  };
  std::map<FXKIconItem*, unsigned long> before = layoutCounts();
  model->titles["i7"] = "changed";
  FXKBrowserItem* changed = itemOf(list, "i7")->getItem();
  list->handle(model.get(), FXSEL(vfx::SEL_VERIFY, 60), changed);
  list->layout();
  vfx_test::settle(app());
  std::map<FXKIconItem*, unsigned long> after = layoutCounts();
  int relaid = 0;
  for (FXKIconItem* item : itemsOf(list))
    if (after[item] != before[item]) {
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
    const vfx::FXRect32 text = item->laidOutCell(0)->textRect;
    vfx::FXPoint32 at{text.x, text.y};
    item->toWindow(at);
    const vfx_test::WindowPicture early = vfx_test::grabPicture(list);
    for (FXint y = at.y; y < at.y + text.h && y < early.height; ++y)
      for (FXint x = std::max(0, at.x); x < at.x + text.w && x < early.width; ++x)
        if (early.at(x, y) != (list->getBackColor() & 0x00ffffffu)) seen.textBeforeTheLayoutPass = true;
    vfx_test::settleQueue(app());
    seen.picture = vfx_test::grabPicture(list);
    closeWindow();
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

namespace {

// A model that changes under the list: its title of one item changes
// another item and tells the list so; asked during a paint whether an item
// may be selected, it removes another one.
class MeddlingModel : public ListModel {
public:
  using ListModel::ListModel;
  FXKIconList* list = nullptr;
  bool retitle = false, remove = false;
  vfx::FXWString getTitle(FXKBrowserItem* item) override {
    if (retitle && pathOf(item) == "a") {
      retitle = false;
      titles["b"] = "B, changed meanwhile";
      browser_test::PathItem b("b");
      list->handle(this, FXSEL(vfx::SEL_VERIFY, 60), &b);
    }
    return ListModel::getTitle(item);
  }
  bool canSelect(FXKBrowserItem* item) override {
    if (remove && pathOf(item) == "a") {
      remove = false;
      paths.erase(std::remove(paths.begin(), paths.end(), "c"), paths.end());
      browser_test::PathItem c("c");
      list->handle(this, FXSEL(vfx::SEL_DELETED, FXKDocument::ID_VIEW), &c);
    }
    return ListModel::canSelect(item);
  }
};

class ChangingModel : public ListLayout {
protected:
  void SetUp() override {
    ListLayout::SetUp();
    meddling = makeModel<MeddlingModel>();
    model = meddling;
    model->paths = {"a", "b", "c"};
  }
  Processor::RefPtr<MeddlingModel> meddling;
};

// Nothing is used after it went, and the next paint shows what a list of
// the changed model shows.
TEST_F(ChangingModel, ATitleThatChangesAnotherItemAndARemovalDuringAPaint) {
  makeList(VIEW_DETAILS, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  meddling->list = list;
  meddling->retitle = true;
  list->refresh(FXKBrowser::REFRESH_ALL);
  list->layout();
  EXPECT_EQ(FXKIconItem::getCellText(itemOf(list, "b"), 0).toUTF8(), "B, changed meanwhile");
  meddling->remove = true;
  list->update();
  vfx_test::settleQueue(app());
  EXPECT_FALSE(meddling->remove);   // it was asked during the paint
  EXPECT_EQ(itemOf(list, "c"), nullptr);
  list->update();
  const std::vector<FXint> sized = widths();
  const vfx_test::WindowPicture changed = takePicture();
  // The fresh list sizes its columns by the changed titles; the comparison
  // is of the rows, so it takes the first list's widths.
  makeList(VIEW_DETAILS, 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  meddling->list = list;
  ASSERT_EQ(widths().size(), sized.size());
  for (std::size_t i = 0; i < sized.size(); ++i) list->getHeader()->setItemSize(static_cast<FXint>(i), sized[i]);
  list->handle(list->getHeader(), FXSEL(vfx::SEL_CHANGED, FXKIconList::ID_HEADER), nullptr);
  list->layout();
  const vfx_test::WindowPicture fresh = takePicture();
  ASSERT_TRUE(changed.grabbed && fresh.grabbed);
  EXPECT_TRUE(changed.pixels == fresh.pixels);
}

}  // namespace
