// The current element in the large styles: it grows to show its whole text
// when it becomes current, is selected or the list takes the focus, and
// shrinks back to its cell when it stops being current, is deselected or the
// list loses the focus. LIST and DETAILS rows never change their size.
#include <gtest/gtest.h>

#include <string>

#include "tests/browser_views/icon_list/icon_list_kit.h"
#include "tests/platform/fox/fox_test_focus.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::PathItem;
using icon_list_test::itemOf;
using icon_list_test::ListModel;
using velmora_test::app;
using vfx::FXint;

class CurrentElement : public icon_list_test::ListWindowTest<ListModel> {
protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    model->paths = {"short", "long", "other"};
    model->titles = {{"short", "Notes"},
                     {"long", "A name far too long for two lines of an icon cell, so it is cut"},
                     {"other", "Another rather long name that needs three lines or more"}};
    icon = vfx::fxloadbuiltinicon(&app(), vfx::FXBuiltinPictureId::Info);
    for (const auto& p : model->paths) model->icons[p] = icon;
    openWindow("current", 420, 300);
    for (FXint s : {VIEW_LIST, VIEW_DETAILS, VIEW_ICONS, VIEW_TILES}) list->addViewStyle(s);
    list->setViewStyle(VIEW_ICONS, false);
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    list->refresh(FXKBrowser::REFRESH_ALL);
    drainChores();
    list->layout();
  }
  void TearDown() override {
    ListWindowTest::TearDown();
    app().freeImageStub(icon);
  }
  // The model's choice, as a click or a key makes it: current and selected.
  void choose(const char* path) {
    PathItem item(path);
    model->selectItem(&item, 0, 0, true);
    drainChores();
  }
  // The same with the focus in the list, once the list has settled.
  void chooseInTheFocusedList(const char* path) {
    vfx_test::focusWindow(list);
    ASSERT_TRUE(list->hasFocus());
    choose(path);
    vfx_test::settleQueue(app());
  }
  FXKIconItem* element(const char* path) const { return itemOf(list, path); }
  // The size the element has as it stands, and its cell's.
  bool atCell(const char* path) const {
    FXKIconItem* item = element(path);
    return item->getWidth() == list->getCellWidth() && item->getHeight() == list->getCellHeight();
  }
  bool grown(const char* path) const {
    FXKIconItem* item = element(path);
    const FXint own = item->getDefaultHeight(list->getCellWidth());
    return item->getWidth() == list->getCellWidth() && item->getHeight() == std::max(own, list->getCellHeight());
  }
  long notify(vfx::FXSelector type, const char* path) {
    PathItem item(path);
    return list->handle(model.get(), FXSEL(type, FXKDocument::ID_VIEW), &item);
  }

  FX::FXIcon* icon = nullptr;
};

TEST_F(CurrentElement, TheChosenItemGrowsAndTheOldOneShrinks) {
  ASSERT_GT(element("long")->getDefaultHeight(list->getCellWidth()), list->getCellHeight());
  const FXint x = element("long")->getX(), y = element("long")->getY();
  choose("long");
  EXPECT_TRUE(grown("long"));
  EXPECT_GT(element("long")->getHeight(), list->getCellHeight());
  EXPECT_EQ(element("long")->getX(), x);   // re-placed where it was
  EXPECT_EQ(element("long")->getY(), y);
  choose("other");
  EXPECT_TRUE(atCell("long"));
  EXPECT_TRUE(grown("other"));
  // A short name keeps the whole cell.
  choose("short");
  EXPECT_TRUE(atCell("other"));
  EXPECT_TRUE(atCell("short"));
  list->focusItem(nullptr);
  EXPECT_TRUE(atCell("short"));
  EXPECT_EQ(list->getCurrentElement(), nullptr);
}

TEST_F(CurrentElement, TheModelsSelectionNoticesShrinkAndGrowOnlyTheCurrentElement) {
  choose("long");
  const FXint otherHeight = element("other")->getHeight();
  // Notices about another object change nothing.
  notify(vfx::SEL_DESELECTED, "other");
  notify(vfx::SEL_SELECTED, "other");
  EXPECT_TRUE(grown("long"));
  EXPECT_EQ(element("other")->getHeight(), otherHeight);
  notify(vfx::SEL_DESELECTED, "long");
  EXPECT_TRUE(atCell("long"));
  notify(vfx::SEL_SELECTED, "long");
  EXPECT_TRUE(grown("long"));
}

TEST_F(CurrentElement, LosingTheFocusShrinksAndTakingItGrows) {
  choose("long");
  ASSERT_TRUE(model->isSelected(element("long")->getItem()));
  list->handle(list, FXSEL(vfx::SEL_FOCUSOUT, 0), nullptr);
  EXPECT_TRUE(atCell("long"));
  list->handle(list, FXSEL(vfx::SEL_FOCUSIN, 0), nullptr);
  EXPECT_TRUE(grown("long"));
}

// With the focus in the list the grown item's text shows all its lines,
// inside the item; without it, two lines ending in "...".
TEST_F(CurrentElement, TheGrownItemShowsItsWholeTextWhileTheListHasTheFocus) {
  chooseInTheFocusedList("long");
  FXKIconItem* item = element("long");
  const FXKIconItem::Cell* cell = item->laidOutCell(ColumnInfo::COLUMN_NAME);
  FX::FXFont* font = list->getCurrentInfo().font;
  ASSERT_GT(cell->text->getLineCount(), 2);
  EXPECT_EQ(cell->textRect.h, cell->text->getHeight(font));
  EXPECT_LE(cell->textRect.y + cell->textRect.h, item->getHeight());
  vfx::fxsavewindowpng(main, icon_list_test::shotPath("current-grown"));
  list->handle(list, FXSEL(vfx::SEL_FOCUSOUT, 0), nullptr);
  cell = item->laidOutCell(ColumnInfo::COLUMN_NAME);
  EXPECT_EQ(cell->textRect.h, 2 * font->getFontHeight());
  EXPECT_LE(cell->textRect.y + cell->textRect.h, item->getHeight());
}

// The whole text shows only while the item is selected and focused: its
// height follows a selection that changed while nothing placed the element
// again (the model told no one).
TEST_F(CurrentElement, TheTextHeightFollowsTheSelectionWithoutANewPlace) {
  chooseInTheFocusedList("long");
  FXKIconItem* item = element("long");
  const FXint twoLines = 2 * list->getCurrentInfo().font->getFontHeight();
  ASSERT_GT(item->laidOutCell(ColumnInfo::COLUMN_NAME)->textRect.h, twoLines);
  const vfx::FXRect32 place = item->getRect();
  PathItem other("other");
  model->selectItem(&other, 0, 0, false);
  ASSERT_FALSE(model->isSelected(item->getItem()));
  EXPECT_EQ(item->getRect(), place);
  EXPECT_EQ(item->laidOutCell(ColumnInfo::COLUMN_NAME)->textRect.h, twoLines);
}

TEST_F(CurrentElement, RowsOfListAndDetailsKeepTheirSize) {
  for (FXint style : {VIEW_LIST, VIEW_DETAILS}) {
    list->setViewStyle(style, false);
    list->layout();
    const FXint w = element("long")->getWidth(), h = element("long")->getHeight();
    choose("long");
    list->handle(list, FXSEL(vfx::SEL_FOCUSIN, 0), nullptr);
    EXPECT_EQ(element("long")->getWidth(), w) << style;
    EXPECT_EQ(element("long")->getHeight(), h) << style;
    choose("short");
    EXPECT_EQ(element("long")->getHeight(), h) << style;
  }
}

}  // namespace
