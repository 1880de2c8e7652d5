// The icon list's columns: the built-in records, sorting by header clicks
// and commands, numeric cells, grouping by a column, the check column and
// group keys.
#include <gtest/gtest.h>

#include "tests/browser_views/icon_list/icon_list_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using icon_list_test::groupsOf;
using icon_list_test::itemOf;
using icon_list_test::itemsOf;
using icon_list_test::ListModel;
using velmora_test::app;
using vfx::FXint;

constexpr FXint kCount = 8;  // a numeric, groupable column

// The paths come in the order b, a, c while the titles sort as a, b, c, so an order read back from
// the list cannot be the model's own by chance. "Banana" has the only capital: a plain byte
// comparison would put it before "apple", so the order a, b, c also depends on the case folding.
class Columns : public icon_list_test::ListWindowTest<ListModel> {
protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    model->paths = {"b", "a", "c"};
    model->titles = {{"a", "apple"}, {"b", "Banana"}, {"c", "cherry"}};
    openWindow("columns", 400, 300, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
    list->addViewStyle(VIEW_DETAILS);
    main->create();
    list->refresh(FXKBrowser::REFRESH_ALL);
    list->addColumn(kCount);
    header = list->getHeader();
    // The flags are added to the record the header holds, on top of what addColumn left there.
    // Without SORTABLE the clicks in these tests would be ignored, without GROUPABLE the grouping
    // command would be refused, and NUMERIC makes "9" come before "10".
    header->getColumnInfo(header->findItemByColumn(kCount))->flags |=
        ColumnInfo::NUMERIC | ColumnInfo::SORTABLE | ColumnInfo::GROUPABLE;
  }
  // Gives the items' model paths in the order the list holds them, not their titles, so it stays
  // usable when titles are changed, equal or empty.
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    for (FXKIconItem* item : itemsOf(list)) out.push_back(ListModel::pathOf(item->getItem()));
    return out;
  }
  // A header click carries the position of the header item, not the column number, packed into the
  // message's data pointer. The position is looked up for each click because another column may
  // have been put in front.
  void clickHeader(FXint column) {
    list->handle(header, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_HEADER),
                 reinterpret_cast<void*>(static_cast<vfx::FXival>(header->findItemByColumn(column))));
  }
  void setCounts(const std::map<std::string, const char*>& counts) {
    for (const auto& c : counts) itemOf(list, c.first)->setCellText(kCount, vfx::FXWString(c.second));
  }
  // The arrows are brought up to date only by the update message, so it is sent before reading.
  // CHECK_ON stands for ascending, CHECK_OFF for descending and CHECK_MAYBE for a column that is
  // not the sort key.
  FXbool arrow(FXint column) {
    list->handle(header, FXSEL(vfx::SEL_UPDATE, FXKIconList::ID_HEADER), nullptr);
    return header->getArrowDir(header->findItemByColumn(column));
  }

  FXKHeader* header = nullptr;
};

TEST(ColumnRecords, TheBuiltInColumns) {
  // The two CHECK rows differ in what they bring along: with no flags the column ends up HIDDEN,
  // while one arriving with GROUP_HIDDEN keeps that mark and gets no HIDDEN added. The last row is
  // a number the list does not know: it is accepted too, with its flags untouched and an empty id.
  struct Case {
    FXint column;
    vfx::FXuint flagsBefore;
    const char* id;
    vfx::FXuint flagsAfter;
  } cases[] = {
      {ColumnInfo::COLUMN_NAME, 0, "NAME", 0x10920},
      {ColumnInfo::COLUMN_DETAILS, 0, "DETAILS", 0x820},
      {ColumnInfo::COLUMN_CHECK, 0, "CHECK", 0x3904 | ColumnInfo::HIDDEN},
      {ColumnInfo::COLUMN_CHECK, ColumnInfo::GROUP_HIDDEN, "CHECK", 0x3904 | ColumnInfo::GROUP_HIDDEN},
      {42, ColumnInfo::NUMERIC, "", ColumnInfo::NUMERIC},
  };
  auto model = makeModel<ListModel>();
  FX::FXMainWindow main(&app(), "records");
  auto* list = new FXKIconList(&main, model.get());
  for (const Case& c : cases) {
    ColumnInfo info;
    info.column = c.column;
    info.flags = c.flagsBefore;
    // Any non-null address will do here: it is never followed, it only shows that initColumn
    // resets the icon to null.
    info.icon = reinterpret_cast<FX::FXIcon*>(&main);
    EXPECT_TRUE(list->initColumn(info));
    EXPECT_EQ(info.id.toUTF8(), c.id) << c.column;
    EXPECT_EQ(info.flags, c.flagsAfter) << c.column;
    EXPECT_EQ(info.icon, nullptr);
  }
  // A record left at its defaults is filled in as the Name column. Its order of 1 means ascending.
  ColumnInfo name;
  list->initColumn(name);
  EXPECT_EQ(name.title.toUTF8(), "Name");
  EXPECT_EQ(name.sortOrder, 1);
  EXPECT_EQ(name.width, -1);
}

TEST_F(Columns, TheFirstClickOnNameSortsDescending) {
  EXPECT_EQ(order(), (std::vector<std::string>{"a", "b", "c"}));
  // Name is already the sort key and ascending, so the first click turns it round instead of
  // selecting it.
  clickHeader(ColumnInfo::COLUMN_NAME);
  EXPECT_EQ(order(), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(arrow(ColumnInfo::COLUMN_NAME), vfx::CHECK_OFF);
  clickHeader(ColumnInfo::COLUMN_NAME);
  EXPECT_EQ(order(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(arrow(ColumnInfo::COLUMN_NAME), vfx::CHECK_ON);
}

TEST_F(Columns, AnotherColumnGoesUpThenDownAndKeepsItsOrder) {
  // Compared as text these cells would give 10, 100, 9, that is a, c, b. Compared as numbers they
  // give 9, 10, 100, that is b, a, c.
  setCounts({{"a", "10"}, {"b", "9"}, {"c", "100"}});
  clickHeader(kCount);
  EXPECT_EQ(order(), (std::vector<std::string>{"b", "a", "c"}));  // 9 before 10
  EXPECT_EQ(arrow(kCount), vfx::CHECK_ON);
  EXPECT_EQ(arrow(ColumnInfo::COLUMN_NAME), vfx::CHECK_MAYBE);
  clickHeader(kCount);
  EXPECT_EQ(order(), (std::vector<std::string>{"c", "a", "b"}));
  clickHeader(kCount);
  EXPECT_EQ(order(), (std::vector<std::string>{"b", "a", "c"}));
  clickHeader(kCount);  // descending again
  // Name was sorted before: it comes back with its last order.
  clickHeader(ColumnInfo::COLUMN_NAME);
  const ColumnInfo* name = header->getColumnInfo(header->findItemByColumn(ColumnInfo::COLUMN_NAME));
  EXPECT_EQ(name->sortOrder, 1);
  EXPECT_EQ(list->getSortKey(), ColumnInfo::COLUMN_NAME);
  // A column that does not sort ignores clicks and commands.
  clickHeader(ColumnInfo::COLUMN_DETAILS);
  // Unlike a header click, the command carries the column number itself, as an offset from
  // ID_SORTBY, so no header position is involved.
  list->handle(list, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_SORTBY + 5), nullptr);
  EXPECT_EQ(list->getSortKey(), ColumnInfo::COLUMN_NAME);
  list->handle(list, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_SORTBY + kCount), nullptr);
  EXPECT_EQ(list->getSortKey(), kCount);
}

// NaN is neither less than, greater than nor equal to any number, and 1e400 is beyond a double, so
// comparing raw values would give no consistent order. The test does not fix where such cells go,
// only that sorting both ways neither loses nor doubles an item.
TEST_F(Columns, CellsThatAreNoNumbersStillSort) {
  model->paths = {"a", "b", "c", "d", "e", "f"};
  // The items for the new paths must exist before setCounts, which looks each one up by its path.
  list->refresh(FXKBrowser::REFRESH_ITEMS);
  setCounts({{"a", "NaN"}, {"b", "1e400"}, {"c", ""}, {"d", "abc"}, {"e", "-3"}, {"f", "2"}});
  for (int i = 0; i < 3; ++i) clickHeader(kCount);
  std::vector<std::string> got = order();
  EXPECT_EQ(got.size(), 6u);
  // Sorting the result here removes the list's order from the comparison, leaving just the set of
  // items.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

// Names compare without case, as ICU's default case folding orders them:
// every unit below 0x80 (the texts folded without ICU's tables), letters
// beyond (sharp s, final sigma, dotted I), prefixes and the empty text.
TEST_F(Columns, NamesCompareAsTheirCaseFoldingsDo) {
  std::string everyAscii;
  // Starts at 1 because the texts are passed on through c_str(), where a zero character would end
  // the string.
  for (int c = 1; c < 0x80; ++c) everyAscii += static_cast<char>(c);
  std::vector<std::string> texts = {"", "a", "A", "ab", "aB", "Ab", "b", "Z", "z", "[", "_", "`", "@",
                                    "file10", "FILE9", "Stra\xc3\x9f" "e", "STRASSE", "strasse",
                                    "\xce\xa3\xce\x91\xce\xa3", "\xcf\x83\xce\xb1\xcf\x82",
                                    "\xc4\xb0stanbul", "istanbul", everyAscii};
  model->paths.clear();
  model->titles.clear();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The numbered paths keep the items apart although titles such as "ab", "aB" and "Ab" fold to
    // the same text.
    model->paths.push_back("p" + std::to_string(i));
    model->titles["p" + std::to_string(i)] = texts[i];
  }
  list->refresh(FXKBrowser::REFRESH_ITEMS);
  // The expected result is worked out separately from the list, by folding both whole texts with
  // ICU's default option and comparing them.
  auto folded = [](const std::string& text) {
    vfx::FXWString f(text.c_str());
    f.foldCase(U_FOLD_CASE_DEFAULT);
    return f;
  };
  // Every pair is compared in both directions and each item with itself, so the signs must mirror
  // each other and equal foldings must give 0.
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = 0; j < texts.size(); ++j) {
      FXKIconItem* a = itemOf(list, "p" + std::to_string(i));
      FXKIconItem* b = itemOf(list, "p" + std::to_string(j));
      ASSERT_TRUE(a && b);
      const int want = folded(texts[i]).compare(folded(texts[j]));
      // Only the sign of the expected value counts: a difference of -25 becomes 0 - 1 = -1.
      // compareItems has to return exactly -1, 0 or 1.
      EXPECT_EQ(list->compareItems(a, b, ColumnInfo::COLUMN_NAME), (want > 0) - (want < 0))
          << texts[i] << " / " << texts[j];
    }
  // A changed name compares by its new text.
  FXKIconItem* first = itemOf(list, "p1");
  FXKIconItem* second = itemOf(list, "p6");
  EXPECT_LT(list->compareItems(first, second, ColumnInfo::COLUMN_NAME), 0);
  // p1 is "a" and p6 is "b". After the change "c" stands against "b", so the sign must flip; a
  // folded form kept from the earlier comparisons would still answer "less".
  first->setCellText(ColumnInfo::COLUMN_NAME, vfx::FXWString("C"));
  EXPECT_GT(list->compareItems(first, second, ColumnInfo::COLUMN_NAME), 0);
}

TEST_F(Columns, GroupingHidesTheColumnAndTheSameColumnAgainUngroups) {
  list->setOptionBits(list->getOptionBits() | FXKIconList::OPTION_GROUPING);
  const FXint index = header->findItemByColumn(kCount);
  list->handle(list, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_GROUPBY + kCount), nullptr);
  EXPECT_EQ(list->getGroupColumn(), kCount);
  EXPECT_TRUE(list->usesSingleGroup());
  EXPECT_FALSE(header->isColumnVisible(index));
  // The mark records that the grouping hid the column, which is how ungrouping knows which column
  // to show again.
  EXPECT_TRUE(header->getColumnInfo(index)->flags & ColumnInfo::GROUP_HIDDEN);
  EXPECT_EQ(itemsOf(list).size(), 3u);
  list->handle(list, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_GROUPBY + kCount), nullptr);
  EXPECT_EQ(list->getGroupColumn(), FXKIconList::NO_GROUP_COLUMN);
  EXPECT_TRUE(header->isColumnVisible(index));
  EXPECT_FALSE(header->getColumnInfo(index)->flags & ColumnInfo::GROUP_HIDDEN);
  // A hidden column stays hidden and unmarked; a column that is not
  // groupable is refused.
  header->hideColumn(index, false);
  list->groupBy(kCount);
  EXPECT_FALSE(header->getColumnInfo(index)->flags & ColumnInfo::GROUP_HIDDEN);
  list->groupBy(FXKIconList::NO_GROUP_COLUMN);
  EXPECT_FALSE(header->isColumnVisible(index));
  list->handle(list, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_GROUPBY + ColumnInfo::COLUMN_NAME), nullptr);
  EXPECT_EQ(list->getGroupColumn(), FXKIconList::NO_GROUP_COLUMN);
}

TEST_F(Columns, TheCheckColumnComesFirstAndSortsUncheckedFirst) {
  // The mode has to be set before the refresh, since it is the refresh that brings in the check
  // column, ahead of Name at position 0.
  model->setMode(model->getMode() | FXKBrowser::MODE_CLICKCHECK);
  model->checks = {{"a", 1}, {"b", 0}, {"c", 1}};
  list->refresh(FXKBrowser::REFRESH_ITEMS);
  ASSERT_EQ(header->findItemByColumn(ColumnInfo::COLUMN_CHECK), 0);
  EXPECT_TRUE(header->isColumnVisible(0));
  EXPECT_TRUE(itemOf(list, "a")->findCell(ColumnInfo::COLUMN_CHECK));
  list->sortByColumn(ColumnInfo::COLUMN_CHECK);
  // Only the front is checked: a and c are both checked and tie in this column.
  EXPECT_EQ(order().front(), "b");
  // Refreshing again adds no second check column.
  list->refresh(FXKBrowser::REFRESH_ITEMS);
  FXint checks = 0;
  for (FXint i = 0; i < header->getNumItems(); ++i)
    checks += header->getColumnInfo(i)->column == ColumnInfo::COLUMN_CHECK ? 1 : 0;
  EXPECT_EQ(checks, 1);
}

// Keys in use may have gaps after groups went: the new key is past them all.
TEST_F(Columns, ANewGroupKeyIsPastEveryKeyInUse) {
  list->setOptionBits(list->getOptionBits() | FXKIconList::OPTION_GROUPING);
  list->setGroupColumn(ColumnInfo::COLUMN_NAME);
  list->createGroup(0, nullptr, nullptr);
  // With keys 0 and 5 in use, counting the groups would give 2 and filling the gap would give 1.
  // The expected key is 5 + 1 = 6.
  list->createGroup(5, nullptr, nullptr);
  FXKBrowserItem* item = itemOf(list, "a")->getItem();
  EXPECT_EQ(list->getGroupKey(item), 6);
  list->setGroupColumn(FXKIconList::NO_GROUP_COLUMN);
  EXPECT_EQ(list->getGroupKey(item), FXKBrowserViewGroup::DEFAULT_KEY);
}

TEST_F(Columns, ItemsTakeTheModelsTitleAndIconsOfEachSize) {
  // The icons have no pixels; the test compares nothing but their addresses.
  FX::FXIcon small(&app(), nullptr, 0, 16, 16), large(&app(), nullptr, 0, 32, 32);
  model->icons["a"] = &large;
  model->smallIcon = &small;
  list->refresh(FXKBrowser::REFRESH_ITEMS);
  FXKIconItem* item = itemOf(list, "a");
  EXPECT_EQ(FXKIconItem::getCellText(item, ColumnInfo::COLUMN_NAME).toUTF8(), "apple");
  const FXKIconItem::Cell* cell = item->findCell(ColumnInfo::COLUMN_NAME);
  ASSERT_EQ(cell->icons.size(), 1u);
  // The slots go by size: the small icon fills the first, and the model's one large icon serves
  // both others.
  EXPECT_EQ(cell->icons[0][0], &small);
  EXPECT_EQ(cell->icons[0][1], &large);
  EXPECT_EQ(cell->icons[0][2], &large);
  EXPECT_EQ(item->getColumnIcon(ColumnInfo::COLUMN_NAME), &small);
  // b has no entry in the model's icons, so it gets no icon at all, even though the model has a
  // small one to give.
  EXPECT_EQ(itemOf(list, "b")->getColumnIcon(ColumnInfo::COLUMN_NAME), nullptr);
  list->refresh(FXKBrowser::REFRESH_ITEMS);
  // Both icons are locals that end with this function, before the fixture takes down the list and
  // the model. The model's pointers are therefore cleared and the items refreshed from it while
  // the icons still exist.
  model->icons.clear();
  model->smallIcon = nullptr;
  list->refresh(FXKBrowser::REFRESH_ITEMS);
}

}  // namespace
