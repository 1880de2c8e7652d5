// The column header: hidden columns, finds, the column toggles with what
// the target hears, the always-shown column, swapping items, and the column
// menu opened by a real right click.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "browser_views/icon_list/FXKHeader.h"
#include "tests/browser_views/icon_list/icon_list_kit.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"
#include "tests/platform/fox/fox_test_window.h"
#include "tests/platform/fox/recording_target.h"

namespace {

using velmora_test::app;
using velmora_test::runUntil;
using vfx_test::RecordingTarget;

// The selector the header puts on its messages to the target; msg() expects the same one.
constexpr FXSelector LIST_MESSAGE = 70;

// The id is built from the number, so column 7 can be found as "col7".
ColumnInfo column(vfx::FXint number, const char* title, vfx::FXuint flags = 0, vfx::FXint width = 80) {
  return icon_list_test::makeColumn(number, title, flags, width, ("col" + std::to_string(number)).c_str());
}

class Header : public testing::Test {
protected:
  void SetUp() override {
    // The window is not created on the display here. Most tests drive the header by direct calls
    // and need none; only the right-click test calls create().
    main = new FX::FXMainWindow(&app(), "header", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 100);
    header = new FXKHeader(main, &target, LIST_MESSAGE);
  }
  void TearDown() override {
    // The id is nonzero only after create(), so a window that was never created is just deleted.
    // The header goes with it as its child.
    if (main->id()) app().destroyWindow(main);
    delete main;
  }
  // Turns each message into "type/id data", reading the data pointer as the integer the header
  // packed into it. msg() builds the same form, so whole sequences compare in order.
  std::vector<std::string> heard() const {
    std::vector<std::string> out;
    for (const auto& m : target.messages)
      out.push_back(std::to_string(m.type) + "/" + std::to_string(m.id) + " " +
                    std::to_string(reinterpret_cast<vfx::FXival>(m.data)));
    return out;
  }
  static std::string msg(vfx::FXuint type, vfx::FXival data) {
    return std::to_string(type) + "/" + std::to_string(LIST_MESSAGE) + " " + std::to_string(data);
  }
  // The column's index travels in the selector: ID_TOGGLE + 2 toggles the column at index 2,
  // whatever its column number is.
  void toggle(vfx::FXint index) { header->handle(nullptr, FXSEL(vfx::SEL_COMMAND, FXKHeader::ID_TOGGLE + index), nullptr); }

  FX::FXMainWindow* main = nullptr;
  FXKHeader* header = nullptr;
  RecordingTarget target;
};

TEST_F(Header, AnEmptyHeaderFindsNothing) {
  EXPECT_EQ(header->findItemByColumn(0), -1);
  EXPECT_EQ(header->findItemById("name"), -1);
  // On an empty header -1, 0 and 5 are all out of range, and each query has to give its neutral
  // answer: 0, false or null.
  for (vfx::FXint i : {-1, 0, 5}) {
    EXPECT_EQ(header->getVisibleItemSize(i), 0);
    EXPECT_EQ(header->getItemNaturalWidth(i), 0);
    EXPECT_FALSE(header->isColumnVisible(i));
    EXPECT_EQ(header->getColumnInfo(i), nullptr);
  }
  // Changes aimed at columns that do not exist are ignored and the target hears nothing of them.
  header->hideColumn(3);
  header->showColumn(-2);
  toggle(0);
  EXPECT_TRUE(target.messages.empty());
  // With no column to list the answer is false, even though no pane was passed.
  EXPECT_FALSE(header->fillColumnMenu(nullptr));
}

TEST_F(Header, ColumnsAreFoundAndHiddenColumnsKeepTheirItem) {
  header->appendColumn(column(ColumnInfo::COLUMN_NAME, "Name"));
  header->appendColumn(column(7, "Size", 0, 60));
  // Inserting at 1 moves Size on to index 2, so the order is Name, Type, Size, as the finds below
  // expect.
  header->insertColumn(1, column(9, "Type", 0, 40));
  ASSERT_EQ(header->getNumItems(), 3);
  EXPECT_EQ(header->findItemByColumn(9), 1);
  EXPECT_EQ(header->findItemById("col7"), 2);
  EXPECT_EQ(header->getVisibleItemSize(2), 60);
  // Hiding takes the width to 0 but leaves the item in place, so indexes do not shift. Showing it
  // again brings back the former width of 60.
  header->hideColumn(2);
  EXPECT_EQ(header->getNumItems(), 3);
  EXPECT_FALSE(header->isColumnVisible(2));
  EXPECT_EQ(header->getVisibleItemSize(2), 0);
  EXPECT_EQ(header->getItemSize(2), 0);  // FOX draws it with no width
  header->showColumn(2);
  EXPECT_EQ(header->getVisibleItemSize(2), 60);
  // A record-less item made through FOX's own calls gets a record.
  header->appendItem("Plain", nullptr, 30);
  ASSERT_NE(header->getColumnInfo(3), nullptr);
  EXPECT_EQ(header->getColumnInfo(3)->title, vfx::FXWString("Plain"));
  // The item's label may change; the record keeps its title.
  header->setItemText(0, "Renamed");
  EXPECT_EQ(header->getColumnInfo(0)->title, vfx::FXWString("Name"));
}

TEST_F(Header, TogglesTellTheTargetAndAlwaysShownColumnsStay) {
  header->appendColumn(column(0, "Name", ColumnInfo::ALWAYS_SHOWN));
  header->appendColumn(column(1, "Size"));
  header->appendColumn(column(2, "Date", ColumnInfo::HIDDEN));
  // The cases run in order on one header and their effects stay: afterwards Size is hidden and
  // Date shown, which the menu checks below rely on. A toggle that works sends SEL_DELETED or
  // SEL_INSERTED with the column's index, then SEL_CHANGED with 0; a refused one sends nothing.
  struct Case {
    const char* name;
    vfx::FXint index;
    std::vector<std::string> heard;
    bool visibleAfter;
  } cases[] = {
      {"hide a shown column", 1, {msg(vfx::SEL_DELETED, 1), msg(vfx::SEL_CHANGED, 0)}, false},
      {"show a hidden column", 2, {msg(vfx::SEL_INSERTED, 2), msg(vfx::SEL_CHANGED, 0)}, true},
      {"the always-shown column refuses", 0, {}, true},
      {"past the last column", 5, {}, false},
  };
  for (const Case& c : cases) {
    target.messages.clear();
    toggle(c.index);
    EXPECT_EQ(heard(), c.heard) << c.name;
    EXPECT_EQ(header->isColumnVisible(c.index), c.visibleAfter) << c.name;
  }
  // The toggles' entries: the always-shown one disabled and checked.
  auto* pane = new FX::FXMenuPane(main);
  ASSERT_TRUE(header->fillColumnMenu(pane));
  ASSERT_EQ(pane->numChildren(), 3);
  for (vfx::FXint i = 0; i < 3; ++i) {
    auto* check = dynamic_cast<FX::FXMenuCheck*>(pane->childAtIndex(i));
    ASSERT_NE(check, nullptr);
    // No event loop runs here, so the update FOX would send is sent by hand. The entry is the
    // sender, and the header sets that entry's check and enabled state.
    header->handle(check, FXSEL(vfx::SEL_UPDATE, FXKHeader::ID_TOGGLE + i), nullptr);
  }
  auto* always = static_cast<FX::FXMenuCheck*>(pane->childAtIndex(0));
  auto* size = static_cast<FX::FXMenuCheck*>(pane->childAtIndex(1));
  auto* date = static_cast<FX::FXMenuCheck*>(pane->childAtIndex(2));
  EXPECT_FALSE(always->isEnabled());
  EXPECT_EQ(always->getCheck(), vfx::CHECK_ON);
  // Size was toggled off above, so its entry is unchecked but stays enabled: it can be shown
  // again.
  EXPECT_TRUE(size->isEnabled());
  EXPECT_EQ(size->getCheck(), vfx::CHECK_OFF);
  EXPECT_EQ(date->getCheck(), vfx::CHECK_ON);
  delete pane;
  // The owners' change notice.
  target.messages.clear();
  header->handle(nullptr, FXSEL(vfx::SEL_COMMAND, FXKHeader::ID_COLUMNSCHANGED), nullptr);
  // This notice carries -1, while the SEL_CHANGED after a toggle or a swap carries 0, so a target
  // can tell them apart.
  EXPECT_EQ(heard(), (std::vector<std::string>{msg(vfx::SEL_CHANGED, -1)}));
}

TEST_F(Header, NoMenuWhenNoColumnIsOffered) {
  header->appendColumn(column(0, "Name", ColumnInfo::NOT_OFFERED));
  header->appendColumn(column(1, "Size", ColumnInfo::NOT_OFFERED));
  // Asks for the menu by command. With both columns flagged NOT_OFFERED there is nothing to list
  // and no menu is kept.
  header->handle(nullptr, FXSEL(vfx::SEL_COMMAND, FXKHeader::ID_COLUMNMENU), nullptr);
  EXPECT_EQ(header->getColumnMenu(), nullptr);
}

TEST_F(Header, TheMenuListsTheFirstThousandAndOneColumns) {
  for (int i = 0; i < 1005; ++i) header->appendColumn(column(i, "c", 0, 2));
  auto* pane = new FX::FXMenuPane(main);
  ASSERT_TRUE(header->fillColumnMenu(pane));
  // The entries cover indexes 0 to 1000; the last four of the 1005 columns get none.
  EXPECT_EQ(pane->numChildren(), 1001);
  delete pane;
}

TEST_F(Header, SwappingItemsTellsTheTarget) {
  header->appendColumn(column(0, "Name"));
  header->appendColumn(column(1, "Size"));
  header->appendColumn(column(2, "Date"));
  // The records move with their items: columns 0, 1, 2 become 2, 1, 0. The middle item still
  // starts at 80, the width of the one now in front of it.
  EXPECT_TRUE(vfx::fxswapheaderitems(header, 0, 2, true));
  EXPECT_EQ(header->getColumnInfo(0)->column, 2);
  EXPECT_EQ(header->getColumnInfo(2)->column, 0);
  EXPECT_EQ(header->getItemOffset(1), 80);
  EXPECT_EQ(heard(), (std::vector<std::string>{msg(vfx::SEL_CHANGED, 0)}));
  // Index 3 is one past the last of three items and -1 lies before the first; both swaps are
  // refused.
  EXPECT_FALSE(vfx::fxswapheaderitems(header, 0, 3, true));
  EXPECT_FALSE(vfx::fxswapheaderitems(header, -1, 0, false));
}

TEST_F(Header, TheNaturalWidthMeasuresTheCaption) {
  header->appendColumn(column(0, "Name"));
  header->appendColumn(column(1, ""));
  // A caption of multi-byte UTF-8 characters has to be measured as well.
  header->appendColumn(column(2, "\xd0\x9c\xd0\xb8\xd1\x80 \xe5\x90\x8d\xe5\x89\x8d"));
  // The part of the width that does not depend on the text: a border on both sides and the left
  // and right padding. An empty caption measures exactly this.
  const vfx::FXint frame = 2 * header->getBorderWidth() + header->getPadLeft() + header->getPadRight();
  EXPECT_EQ(header->getItemNaturalWidth(1), frame);
  EXPECT_GT(header->getItemNaturalWidth(0), frame);
  EXPECT_GT(header->getItemNaturalWidth(2), frame);
}

// What the header answers, worked out afresh from FOX's items each time.
struct Answers {
  std::vector<vfx::FXint> indexOf;           // findItemByColumn of each asked number
  std::vector<const ColumnInfo*> recordOf;  // findColumnInfo of each asked number
  std::vector<const ColumnInfo*> records;   // getColumnInfo of each index
  std::vector<vfx::FXint> widths;            // getVisibleItemSize of each index
  // Records are compared by address, so an equal copy, or a record left over from a replaced item,
  // does not pass for the present one.
  bool operator==(const Answers& o) const {
    return indexOf == o.indexOf && recordOf == o.recordOf && records == o.records && widths == o.widths;
  }
};

// Holds every number the steps below give to a column, and -1, which no step assigns.
constexpr vfx::FXint kAsked[] = {0, 1, 2, 3, 4, 7, 9, 42, -1};

// Asks through the header's own look-ups, which also brings its index up to date with the items.
Answers answered(const FXKHeader* header) {
  Answers a;
  for (vfx::FXint column : kAsked) {
    a.indexOf.push_back(header->findItemByColumn(column));
    a.recordOf.push_back(header->findColumnInfo(column));
  }
  for (vfx::FXint i = 0; i < header->getNumItems(); ++i) {
    a.records.push_back(header->getColumnInfo(i));
    a.widths.push_back(header->getVisibleItemSize(i));
  }
  return a;
}

// Works out the same answers without the header's look-ups, by scanning the items from the front.
// An item that is not an FXKHeaderItem has no record and is skipped.
Answers expected(const FXKHeader* header) {
  Answers a;
  auto record = [&](vfx::FXint i) -> const ColumnInfo* {
    auto* item = dynamic_cast<FXKHeaderItem*>(header->getItem(i));
    return item ? item->getColumnInfo() : nullptr;
  };
  for (vfx::FXint column : kAsked) {
    vfx::FXint at = -1;
    // Stops at the first match, so when two columns share a number the lower index is the right
    // answer.
    for (vfx::FXint i = 0; i < header->getNumItems() && at < 0; ++i)
      if (record(i) && record(i)->column == column) at = i;
    a.indexOf.push_back(at);
    a.recordOf.push_back(at < 0 ? nullptr : record(at));
  }
  for (vfx::FXint i = 0; i < header->getNumItems(); ++i) {
    a.records.push_back(record(i));
    // A hidden column counts as 0 wide, and so does an item without a record: "bare" is 10 wide in
    // FOX but is expected as 0 here.
    a.widths.push_back(record(i) && !(record(i)->flags & ColumnInfo::HIDDEN) ? header->getItemSize(i) : 0);
  }
  return a;
}

// The header answers look-ups by column number from an index of its items;
// every way of changing the items, through its own calls, FOX's or the
// records, is seen by the next look-up.
TEST_F(Header, LookUpsFollowEveryChangeOfTheColumns) {
  // The steps build on each other and their fixed indexes depend on this order. By column number
  // the header goes from 0 1 2 to 7 0 1 2 9, and after the swap and the removal to 2 1 7 9.
  struct Step {
    const char* name;
    std::function<void(FXKHeader*)> change;
  } steps[] = {
      {"three columns", [](FXKHeader* h) {
         h->appendColumn(column(0, "Name"));
         h->appendColumn(column(1, "Size"));
         h->appendColumn(column(2, "Date"));
       }},
      {"one inserted in front", [](FXKHeader* h) { h->insertColumn(0, column(7, "Type")); }},
      {"a hidden one appended", [](FXKHeader* h) { h->appendColumn(column(9, "Kind", ColumnInfo::HIDDEN)); }},
      {"hidden", [](FXKHeader* h) { h->hideColumn(h->findItemByColumn(1)); }},
      {"shown", [](FXKHeader* h) { h->showColumn(h->findItemByColumn(9)); }},
      {"a width changed", [](FXKHeader* h) { h->setItemSize(h->findItemByColumn(2), 33); }},
      {"swapped", [](FXKHeader* h) { vfx::fxswapheaderitems(h, 0, 3, false); }},
      {"removed by FOX", [](FXKHeader* h) { h->removeItem(1); }},
      {"extracted and put back elsewhere by FOX", [](FXKHeader* h) {
         // Extracting detaches the item without deleting it, so the same item and record come back
         // at the end: 2 1 7 9 becomes 1 7 9 2, and every index changes while the count does not.
         FX::FXHeaderItem* item = h->extractItem(0);
         h->appendItem(item);
       }},
      {"replaced by FOX", [](FXKHeader* h) {
         // Replaces the item at index 1, turning 1 7 9 2 into 1 3 9 2; number 7 must no longer be
         // found.
         ColumnInfo info = column(3, "Owner");
         h->setItem(1, h->createItem(info));
       }},
      {"a record renumbered", [](FXKHeader* h) { h->getColumnInfo(0)->column = 4; }},
      {"a later record takes an earlier one's number", [](FXKHeader* h) {
         // The numbers go from 4 3 9 2 to 4 3 9 4. Number 4 is still found at index 0, and 2
         // nowhere. The record is written directly, so no call tells the header of it.
         h->getColumnInfo(h->getNumItems() - 1)->column = 4;
       }},
      {"an earlier record takes a later one's number", [](FXKHeader* h) {
         // The numbers go from 4 3 9 4 to 9 3 9 4: the look-up of 9 must move from index 2 to 0,
         // and that of 4 from 0 to 3.
         h->getColumnInfo(0)->column = h->getColumnInfo(2)->column;
       }},
      {"made through FOX's own calls", [](FXKHeader* h) {
         // An item made by FOX's call gets a record too; it is given the number 42 through that
         // record.
         h->prependItem("Plain", nullptr, 20);
         h->getColumnInfo(0)->column = 42;
       }},
      {"an item without a record", [](FXKHeader* h) { h->insertItem(1, new FX::FXHeaderItem("bare", nullptr, 10)); }},
      {"all removed by FOX", [](FXKHeader* h) { h->clearItems(); }},
      {"one again", [](FXKHeader* h) { h->appendColumn(column(2, "Date")); }},
  };
  for (const Step& step : steps) {
    answered(header);  // the index is made before the change
    step.change(header);
    EXPECT_TRUE(answered(header) == expected(header)) << step.name;
  }
  // A column dropped and another made where it was: the new one's record.
  header->removeItem(0);
  // The header has one item before and after, with no look-up in between, so the count alone does
  // not show the change.
  header->appendColumn(column(1, "Size"));
  EXPECT_TRUE(answered(header) == expected(header));
}

// With real X input; the menu's picture was looked at.
TEST_F(Header, ARightClickOpensTheColumnMenu) {
  // Without the X test extension no button press can be simulated, so the test is skipped, not
  // failed.
  if (!vfx_test::hasTestInput(app())) GTEST_SKIP() << "no test extension";
  header->appendColumn(column(0, "Name", ColumnInfo::ALWAYS_SHOWN, 120));
  header->appendColumn(column(1, "Size", 0, 80));
  header->appendColumn(column(2, "Date modified", ColumnInfo::HIDDEN, 100));
  // This column is not offered, so three of the four appear in the menu; the hidden "Date
  // modified" is among them.
  header->appendColumn(column(3, "Internal", ColumnInfo::NOT_OFFERED, 50));
  main->create();
  main->show(vfx::PLACEMENT_DEFAULT);
  // Runs the event loop until no event is waiting or the limit is reached, so each simulated input
  // is handled before the next one.
  auto settle = [] { runUntil([] { return !app().peekEvent(); }, 2000); };
  ASSERT_TRUE(runUntil([&] { return !app().peekEvent() && main->shown(); }));
  FXint x = 0, y = 0;
  // Takes a point 60 into the first column, which is 120 wide, at half the header's height, and
  // converts it to root window coordinates, which the pointer move needs.
  header->translateCoordinatesTo(x, y, app().getRootWindow(), 60, header->getHeight() / 2);
  auto* display = static_cast<Display*>(app().getDisplay());
  vfx_test::movePointer(app(), x, y);
  settle();
  // Button 3 is the right button. The flush sends the request to the server at once; otherwise it
  // could wait in Xlib's buffer while the test waits for its effect.
  XTestFakeButtonEvent(display, 3, True, CurrentTime);
  XFlush(display);
  settle();
  XTestFakeButtonEvent(display, 3, False, CurrentTime);
  XFlush(display);
  ASSERT_TRUE(runUntil([&] { return header->getColumnMenu() && header->getColumnMenu()->shown(); }, 20000));
  FX::FXMenuPane* menu = header->getColumnMenu();
  EXPECT_EQ(menu->numChildren(), 3);
  // FOX's update brings the entries' marks up to date; then the picture.
  runUntil([&] { return !static_cast<FX::FXWindow*>(menu->childAtIndex(0))->isEnabled(); }, 20000);
  settle();
  // "Name" is always shown, so its entry must be disabled; that is also the sign that FOX's update
  // has reached the menu before the picture is saved.
  EXPECT_FALSE(static_cast<FX::FXWindow*>(menu->childAtIndex(0))->isEnabled());
  ASSERT_TRUE(vfx::fxsavewindowpng(menu, std::string(VELMORA_BINARY_DIR) + "/velmora-column-menu.png"));
  // The menu is closed and its events are handled before TearDown destroys the window.
  menu->popdown();
  XTestFakeButtonEvent(display, 3, False, CurrentTime);
  settle();
}

}  // namespace
