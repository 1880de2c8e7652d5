// The simple list: its own model, rows numbered as they come, columns with
// the automatic counter, groups by key, and rows kept through refreshes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKSimpleList.h"
#include "tests/browser_views/model/browser_test_kit.h"
#include "tests/processor/assert_capture.h"

namespace {

using browser_test::drainChores;
using browser_test::RecordingTarget;
using velmora_test::app;

// Gives each test a fresh list in an undecorated main window, with a recording target that
// collects what the list's model sends under message 71. Tests add rows and columns through the
// list, then read the outcome back from the view's iterator, the model's lists or the header. The
// window is only created on the server where a test needs it. The grouping fixture builds on this
// one with a three-column table and compares groups as captions with row names.
class SimpleList : public testing::Test {
protected:
  void SetUp() override {
    drainChores();
    main = new FX::FXMainWindow(&app(), "simple", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 300, 200);
    list = new FXKSimpleList(main, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y, &owner, 71);
  }
  // destroyWindow applies only when create() has given the window an id. The list is a child of
  // main, so deleting main deletes it too and it must not be deleted separately. The owner is a
  // fixture member and outlives both.
  void TearDown() override {
    if (main->id()) app().destroyWindow(main);
    delete main;
    drainChores();
  }
  // Numbers come in the view's order, not the order of adding, so a row that moved between groups
  // shows up here at its new place.
  std::vector<vfx::FXuval> rows() const {
    std::vector<vfx::FXuval> out;
    for (auto it = list->begin(); !it.atEnd(); ++it) out.push_back(FXKSimpleList::rowNumber(dynamic_cast<FXKIconItem*>(*it)));
    return out;
  }
  // Rows are numbered from 1, so 0 can stand for no current item or an item of another type.
  vfx::FXuval currentRow() const {
    const auto* item = dynamic_cast<const FXKSimpleBrowserItem*>(list->browser().getCurrentItem());
    return item ? item->getRow() : 0;
  }

  FX::FXMainWindow* main = nullptr;
  FXKSimpleList* list = nullptr;
  RecordingTarget owner;
};

TEST_F(SimpleList, OffersDetailsAndTellsItsOwner) {
  EXPECT_EQ(list->getViewStyle(), VIEW_DETAILS);
  EXPECT_EQ(list->getViewStyles(), std::vector<vfx::FXint>{VIEW_DETAILS});
  EXPECT_EQ(list->browser().getTarget(), &owner);
  EXPECT_EQ(list->browser().getMessage(), 71u);
}

// addColumn returns the last number the counter gave out, which need not be the number of the
// column just added: a column with its own number 5 still answers 0.
TEST_F(SimpleList, TheColumnCounterAnswersTheLastAutomaticNumber) {
  EXPECT_EQ(list->addColumn("fixed", 0, 9), -1);   // before any automatic number
  EXPECT_EQ(list->addColumn("first", 0), 0);
  EXPECT_EQ(list->addColumn("own", 0, 5), 0);       // the counter stays
  EXPECT_EQ(list->addColumn("second", ColumnInfo::STRETCH), 1);
  FXKHeader* header = list->getHeader();
  ASSERT_EQ(header->getNumItems(), 4);
  // Header positions follow the order of adding while column numbers do not: position 0 holds
  // column 9 and position 3 holds column 1.
  const vfx::FXint numbers[] = {9, 0, 5, 1};
  for (vfx::FXint i = 0; i < 4; ++i) EXPECT_EQ(header->getColumnInfo(i)->column, numbers[i]);
  EXPECT_EQ(header->getColumnInfo(3)->flags, ColumnInfo::STRETCH);
}

TEST_F(SimpleList, TheFirstRowBecomesCurrentAndRowsAreNumbered) {
  FXKIconItem* first = list->addRow("same");
  FXKIconItem* second = list->addRow("same");
  list->addRow("other");
  EXPECT_EQ(rows(), (std::vector<vfx::FXuval>{1, 2, 3}));
  // Adding the second and third rows leaves the current row on the first.
  EXPECT_EQ(currentRow(), 1u);
  EXPECT_FALSE(first->getItem()->isSame(second->getItem()));   // equal texts, two rows
  EXPECT_EQ(FXKIconItem::getCellText(second, 0).toUTF8(), "same");
  // The first row was selected silently as the model's mode selects.
  EXPECT_EQ(list->browser().isInList(FXKBrowser::LIST_SELECTION, first->getItem()), 1);
  // Only a lower bound is checked, so the number of change messages is left open.
  EXPECT_TRUE(owner.of(vfx::SEL_CHANGED, 71).size() >= 1u);
}

TEST_F(SimpleList, RowsGoToGroupsByKey) {
  FXKBrowserViewGroup* group = list->getOrAddGroup(4, "Four");
  // A key already in use returns the existing group and drops the new caption, so the text stays
  // "Four".
  EXPECT_EQ(list->getOrAddGroup(4, "again"), group);
  EXPECT_EQ(dynamic_cast<FXKIconGroup*>(group)->getText().toUTF8(), "Four");
  FXKIconItem* row = list->addRowToGroup(4, "in four");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getGroup(), group);
  FXKIconItem* plain = list->addRow("plain");
  EXPECT_EQ(plain->getGroup()->getKey(), FXKSimpleList::DEFAULT_GROUP);
  // The capture has to exist before the failing call below, whose report it collects.
  velmora_test::AssertCapture capture;
  EXPECT_EQ(list->addRowToGroup(5, "nowhere"), nullptr);
  EXPECT_NE(capture.Reports().find("Assertion failed: iter != group_end(), file fox_supp/FXKSimpleList, line 200"),
            std::string::npos)
      << capture.Reports();
  // The two rows are "in four" and "plain": the refused add to group 5 leaves no row behind.
  EXPECT_EQ(rows().size(), 2u);
}

TEST_F(SimpleList, RowsChangeTheModelsLists) {
  FXKIconItem* a = list->addRow("a");
  FXKIconItem* b = list->addRow("b");
  FXKBrowser& model = list->browser();
  list->setCurrentRow(b, true);
  EXPECT_EQ(currentRow(), 2u);
  list->selectRow(b, true, true);
  // The second argument is the wanted state, so this call deselects a and must leave b selected.
  list->selectRow(a, false, true);
  EXPECT_EQ(model.isInList(FXKBrowser::LIST_SELECTION, b->getItem()), 1);
  EXPECT_EQ(model.isInList(FXKBrowser::LIST_SELECTION, a->getItem()), 0);
  list->checkRow(a, true, false);
  // Only membership matters here, so any nonzero answer will do, unlike the exact 1 asked of the
  // selection.
  EXPECT_NE(model.isInList(FXKBrowser::LIST_CHECKED, a->getItem()), 0);
  list->enableRow(a, false, false);
  EXPECT_FALSE(model.canSelect(a->getItem()));
  list->enableRow(a, true, false);
  EXPECT_TRUE(model.canSelect(a->getItem()));
  // A null row must be tolerated; these calls have no expectation beyond returning.
  list->selectRow(nullptr, true, true);
  list->checkRow(nullptr, true, true);
}

TEST_F(SimpleList, RefreshingKeepsTheRows) {
  main->create();
  list->addRow("a");
  list->addRow("b");
  // Refreshes once through the view and once through the model, since both ways must keep the
  // rows. Draining the chores lets deferred work finish before the rows are read.
  list->refresh(FXKBrowser::REFRESH_ALL);
  list->browser().refresh(FXKBrowser::REFRESH_ALL);
  drainChores();
  EXPECT_EQ(rows(), (std::vector<vfx::FXuval>{1, 2}));
}

// Grouping by a column: the rows of the default group go to one group per
// distinct cell of that column, compared as the column compares (case
// folded, numbers by value), the group captioned by its first row's cell.
class SimpleListGrouping : public SimpleList {
protected:
  // These are the automatic numbers of the columns added in SetUp: Name takes 0, Kind 1 and Size
  // 2. Changing the order of the addColumn calls would make them wrong.
  static constexpr vfx::FXint kKind = 1, kSize = 2;
  void SetUp() override {
    SimpleList::SetUp();
    list->setOptionBits(list->getOptionBits() | FXKIconList::OPTION_GROUPING);
    const vfx::FXuint groupable = ColumnInfo::SORTABLE | ColumnInfo::GROUPABLE;
    list->addColumn("Name", ColumnInfo::SORTABLE);
    list->addColumn("Kind", groupable);
    list->addColumn("Size", groupable | ColumnInfo::NUMERIC);
    main->create();
    // The cells are chosen to test the comparisons: "Text" and "text" differ only in case, "1" and
    // "1.0" only in spelling.
    for (const Row& r : {Row{"alpha", "Text", "1"}, Row{"beta", "Image", "1.0"}, Row{"gamma", "text", "2"},
                         Row{"delta", "Image", "10"}})
      add(r);
  }
  struct Row {
    const char* name;
    const char* kind;
    const char* size;
  };
  // addRow fills column 0 only; the other two cells are set by column number afterwards.
  FXKIconItem* add(const Row& r) {
    FXKIconItem* row = list->addRow(r.name);
    row->setCellText(kKind, vfx::FXWString(r.kind));
    row->setCellText(kSize, vfx::FXWString(r.size));
    return row;
  }
  // The groups holding rows: caption -> row names, in group order.
  std::vector<std::pair<std::string, std::vector<std::string>>> groups() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (FXKTerminal* child : list->getRoot().getChildren()) {
      auto* group = dynamic_cast<FXKIconGroup*>(child);
      // Groups without rows are skipped, so one emptied by grouping does not appear in the
      // expected lists.
      if (!group || group->getChildren().empty()) continue;
      std::vector<std::string> names;
      for (FXKTerminal* row : group->getChildren())
        names.push_back(FXKIconItem::getCellText(dynamic_cast<FXKIconItem*>(row), 0).toUTF8());
      out.emplace_back(group->getText().toUTF8(), names);
    }
    return out;
  }
  using Groups = std::vector<std::pair<std::string, std::vector<std::string>>>;
};

TEST_F(SimpleListGrouping, RowsGoToAGroupPerDistinctCell) {
  list->groupBy(kKind);
  // Groups stand in the order their first rows appear, not alphabetically: alpha brings "Text"
  // before beta brings "Image".
  EXPECT_EQ(groups(), (Groups{{"Text", {"alpha", "gamma"}}, {"Image", {"beta", "delta"}}}));
  // Each made group has its own key, none the default one.
  std::vector<vfx::FXint> keys;
  for (FXKTerminal* child : list->getRoot().getChildren())
    if (auto* g = dynamic_cast<FXKBrowserViewGroup*>(child); g && !g->getChildren().empty()) keys.push_back(g->getKey());
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_NE(keys[0], keys[1]);
  EXPECT_NE(keys[0], FXKSimpleList::DEFAULT_GROUP);
  // The column grouped by is hidden meanwhile.
  FXKHeader* header = list->getHeader();
  // Visibility is asked by header position, so the column number is translated first.
  EXPECT_FALSE(header->isColumnVisible(header->findItemByColumn(kKind)));
}

TEST_F(SimpleListGrouping, ANumericColumnGroupsByValue) {
  list->groupBy(kSize);
  // alpha's "1" and beta's "1.0" are the same number and share a group, captioned "1" because
  // alpha comes first.
  EXPECT_EQ(groups(), (Groups{{"1", {"alpha", "beta"}}, {"2", {"gamma"}}, {"10", {"delta"}}}));
}

TEST_F(SimpleListGrouping, AnotherColumnOrNoneRegroupsEveryRow) {
  list->groupBy(kKind);
  // Grouping again without ending the first must give the same groups as starting ungrouped: gamma
  // leaves alpha, and beta joins it.
  list->groupBy(kSize);
  EXPECT_EQ(groups(), (Groups{{"1", {"alpha", "beta"}}, {"2", {"gamma"}}, {"10", {"delta"}}}));
  // The same column again ends the grouping: one group, rows in their order.
  list->handle(list, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_GROUPBY + kSize), nullptr);
  EXPECT_FALSE(list->isGrouped());
  EXPECT_EQ(groups(), (Groups{{"", {"alpha", "beta", "gamma", "delta"}}}));
  // Grouping by kind had put gamma next to alpha; the original order must come back.
  EXPECT_EQ(rows(), (std::vector<vfx::FXuval>{1, 2, 3, 4}));
}

TEST_F(SimpleListGrouping, ARowAddedLaterJoinsItsGroupOnTheNextRefresh) {
  list->groupBy(kKind);
  add(Row{"epsilon", "IMAGE", "3"});
  add(Row{"zeta", "Sound", "4"});
  list->refresh(FXKBrowser::REFRESH_ITEMS);
  // "IMAGE" joins the existing group without changing its caption, while "Sound" gets a new group
  // at the end.
  EXPECT_EQ(groups(), (Groups{{"Text", {"alpha", "gamma"}}, {"Image", {"beta", "delta", "epsilon"}}, {"Sound", {"zeta"}}}));
}

TEST_F(SimpleListGrouping, TheOwnersGroupsStayAsTheyAre) {
  list->getOrAddGroup(4, "Mine");
  list->addRowToGroup(4, "kept");
  list->groupBy(kKind);
  list->groupBy(FXKIconList::NO_GROUP_COLUMN);
  const Groups all = groups();
  ASSERT_EQ(all.size(), 2u);
  // Only rows of the default group are regrouped, so "Mine" still holds its row after grouping is
  // switched on and off. The other group in the list is the default one.
  EXPECT_EQ(all[1], (std::pair<std::string, std::vector<std::string>>{"Mine", {"kept"}}));
}

TEST_F(SimpleList, AHundredThousandRows) {
  for (int i = 0; i < 100000; ++i) list->addRow("row");
  // Rows can be added without any column; the header stays empty.
  EXPECT_EQ(list->getHeader()->getNumItems(), 0);
  vfx::FXuval count = 0;
  for (auto it = list->begin(); !it.atEnd(); ++it) ++count;
  EXPECT_EQ(count, 100000u);
  EXPECT_EQ(currentRow(), 1u);
}

}  // namespace
