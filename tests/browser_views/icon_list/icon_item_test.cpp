// Icon items: cells and their providers, heights, the check column's frames.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "browser_views/icon_list/FXKIconItemFormatted.h"
#include "tests/browser_views/icon_list/icon_list_kit.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using icon_list_test::itemOf;
using icon_list_test::ListModel;
using velmora_test::app;
using vfx::FXint;

class IconItems : public icon_list_test::ListWindowTest<ListModel> {
protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    model->paths = {"a", "b"};
    openWindow("items", 300, 200, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
    list->addViewStyle(VIEW_DETAILS);
    main->create();
    list->refresh(FXKBrowser::REFRESH_ALL);
    list->layout();
  }
};

TEST_F(IconItems, SwitchingToRichTextReplacesTheProviderAndItsText) {
  FXKIconItem* item = itemOf(list, "a");
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->findCell(0)->text->isRichText());
  EXPECT_EQ(FXKIconItem::getCellText(item, 0).toUTF8(), "a");
  list->setFormattedCells(true);
  item->makeCell(0);
  EXPECT_TRUE(item->findCell(0)->text->isRichText());
  EXPECT_EQ(FXKIconItem::getCellText(item, 0).toUTF8(), "");
  // The same kind again keeps the provider and its text.
  item->setCellText(0, vfx::FXWString("<b>a</b>"));
  const FXKIconItemText* provider = item->findCell(0)->text.get();
  item->makeCell(0);
  EXPECT_EQ(item->findCell(0)->text.get(), provider);
  EXPECT_EQ(FXKIconItem::getCellText(item, 0).toUTF8(), "<b>a</b>");
  // And back to plain text, again without the old text.
  list->setFormattedCells(false);
  item->makeCell(0);
  EXPECT_FALSE(item->findCell(0)->text->isRichText());
  EXPECT_EQ(FXKIconItem::getCellText(item, 0).toUTF8(), "");
  item->setCellText(0, vfx::FXWString("a"));
  EXPECT_EQ(FXKIconItem::getCellText(item, 0).toUTF8(), "a");
}

// A list fills many formatted cells it may never show: the markup is kept
// and parsed only by the first layout, which gives what a layout made at
// once gives; a changed text is laid out anew.
TEST(FormattedCells, AFilledCellParsesItsMarkupOnlyWhenFirstLaidOut) {
  auto* main = new FX::FXMainWindow(&app(), "cells", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 300, 200);
  main->create();
  const vfx::FXWString texts[] = {vfx::FXWString("<b>Boot</b> the <i>first</i> disk of this machine, then the rest"),
                                  vfx::FXWString("Start <b>again</b>")};
  FXKIconItemFormatted cell(main);
  for (const vfx::FXWString& markup : texts) {
    cell.setText(markup);
    EXPECT_EQ(cell.getText(), markup);
    FXKTextLayout once(main, 0);
    once.setText(markup);
    once.layout(90, 0, false);
    EXPECT_EQ(cell.layout(nullptr, 90, 0, false), once.getExtentWidth());
    EXPECT_TRUE(cell.hasLayout());
    EXPECT_EQ(cell.getHeight(nullptr), once.getHeight());
    EXPECT_EQ(cell.getLineCount(), static_cast<FXint>(once.getLines().size()));
  }
  EXPECT_EQ(cell.getLineCount(), 1);
  FXKIconItemFormatted filled(main);
  filled.setText(texts[0]);
  EXPECT_FALSE(filled.hasLayout());
  EXPECT_EQ(filled.getText(), texts[0]);
  EXPECT_GT(filled.getHeightForWidth(nullptr, 90), filled.getHeightForWidth(nullptr, 1000));
  EXPECT_TRUE(filled.hasLayout());
  FXKIconItemFormatted never(main);
  never.setText(texts[1]);
  EXPECT_FALSE(never.isEmpty());
  app().destroyWindow(main);
  delete main;
}

// The first cells live in the item itself and later ones apart: a cell
// keeps its place while others are made, and the cells stay in column order.
TEST_F(IconItems, CellsKeepTheirPlaceWhileMoreAreMade) {
  FXKIconItem* item = itemOf(list, "a");
  ASSERT_TRUE(item);
  const FXKIconItem::Cell* name = item->findCell(0);
  ASSERT_TRUE(name);
  const std::pair<FXint, const char*> cells[] = {{7, "seven"}, {3, "three"}, {12, "twelve"}, {5, "five"}};
  for (const auto& c : cells) item->setCellText(c.first, vfx::FXWString(c.second));
  EXPECT_EQ(item->findCell(0), name);
  EXPECT_EQ(FXKIconItem::getCellText(item, 0).toUTF8(), "a");
  std::vector<FXint> columns;
  for (const auto& entry : item->getCells()) columns.push_back(entry.first);
  EXPECT_EQ(columns, (std::vector<FXint>{0, 3, 5, 7, 12}));
  for (const auto& c : cells) EXPECT_EQ(FXKIconItem::getCellText(item, c.first).toUTF8(), c.second);
  // A cell made anew for a rich-text list stays where it was.
  const FXKIconItem::Cell* seven = item->findCell(7);
  list->setFormattedCells(true);
  item->makeCell(7);
  EXPECT_EQ(item->findCell(7), seven);
  EXPECT_TRUE(item->findCell(7)->text->isRichText());
}

TEST_F(IconItems, GroupableColumnsShowProgressCells) {
  ColumnInfo info;
  info.column = 9;
  info.flags = ColumnInfo::GROUPABLE;
  list->getHeader()->appendColumn(info);
  FXKIconItem* item = itemOf(list, "a");
  item->setCellText(9, vfx::FXWString("50%"));
  EXPECT_TRUE(dynamic_cast<FXKIconItemProgress*>(item->findCell(9)->text.get()));
  EXPECT_EQ(FXKIconItem::getCellText(item, 9).toUTF8(), "50%");
  EXPECT_EQ(FXKIconItem::getCellText(item, 10).toUTF8(), "");
  EXPECT_EQ(FXKIconItem::getCellText(nullptr, 0).toUTF8(), "");
}

TEST_F(IconItems, AnItemWithoutANameCellHasNoHeight) {
  auto* group = dynamic_cast<FXKBrowserViewGroup*>(list->getRoot().getChildren().front());
  ASSERT_TRUE(group);
  auto* bare = new FXKIconItem(group, new browser_test::PathItem("z"));
  EXPECT_EQ(bare->getDefaultHeight(100), 0);
  bare->setCellText(3, vfx::FXWString("x"));
  EXPECT_EQ(bare->getDefaultHeight(100), 0);
  bare->setCellText(0, vfx::FXWString("x"));
  EXPECT_GT(bare->getDefaultHeight(100), 0);
  // A null icon clears nothing that is not there; a layer far out grows the stack.
  bare->setCellIcon(0, 3, nullptr, 1);
  EXPECT_TRUE(bare->findCell(0)->icons.empty());
  FX::FXIcon icon(&app(), nullptr, 0, 8, 8);
  bare->setCellIcon(0, 2, &icon, 1);
  ASSERT_EQ(bare->findCell(0)->icons.size(), 3u);
  EXPECT_EQ(bare->findCell(0)->icons[2][1], &icon);
  EXPECT_EQ(bare->findCell(0)->icons[1][1], nullptr);
  bare->setCellIcon(0, 2, nullptr, 1);
  EXPECT_EQ(bare->findCell(0)->icons[2][1], nullptr);
  bare->setCellIcon(0, 0, &icon, 7);  // no such size
  EXPECT_EQ(bare->findCell(0)->icons[0][0], nullptr);
  FXKTerminal::deleteElement(bare);
}

// Icons the model answers badly: none, one of 0 x 0 (which the toolkit
// makes one pixel), one far larger than a cell. Each style lays the item out
// and paints it (a large icon is clipped to the item, and may leave its text
// no room); an icon only ever adds room, and the tiny one leaves the text be.
TEST_F(IconItems, MissingTinyAndOversizedIconsInEachStyle) {
  FX::FXIcon tiny(&app(), nullptr, 0, 0, 0);
  FX::FXIcon huge(&app(), nullptr, 0, 400, 400);
  tiny.create();
  huge.create();
  main->show(vfx::PLACEMENT_DEFAULT);
  for (FXint style : {VIEW_LIST, VIEW_DETAILS, VIEW_ICONS, VIEW_TILES, VIEW_CATEGORY}) {
    list->addViewStyle(style);
    list->setViewStyle(style, false);
    const auto showWith = [&](FX::FXIcon* icon) {
      if (icon)
        model->icons["a"] = icon;
      else
        model->icons.erase("a");
      list->refresh(FXKBrowser::REFRESH_ALL);
      list->layout();
      vfx_test::settle(app(), 10);
      FXKIconItem* item = itemOf(list, "a");
      return std::make_pair(item->getDefaultHeight(list->getCellWidth()), item->laidOutCell(0)->textRect);
    };
    const auto without = showWith(nullptr);
    for (FX::FXIcon* icon : {&tiny, &huge}) {
      const auto with = showWith(icon);
      EXPECT_GE(with.first, without.first) << style;
      if (icon == &tiny) EXPECT_EQ(with.second.w, without.second.w) << style;
    }
  }
  model->icons.clear();
  list->refresh(FXKBrowser::REFRESH_ALL);
}

TEST_F(IconItems, CheckFramesFollowTheModel) {
  struct Case {
    int check;
    bool unselectable;
    FXint frame;
  } cases[] = {{0, false, 0}, {1, false, 4}, {2, false, 4}, {1, true, 7}, {0, true, 3}};
  for (const Case& c : cases) {
    model->checks["a"] = c.check;
    FXKIconItem* item = itemOf(list, "a");
    FXKBrowserItem* data = item->getItem();
    model->setSelectable(data, !c.unselectable, false);
    if (list->isElementFocused(item)) list->setCurrentElement(nullptr);
    EXPECT_EQ(item->getCheckFrame(), c.frame) << c.check << " " << c.unselectable;
  }
}

}  // namespace
