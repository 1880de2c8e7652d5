// The category panel as the boot menu shows it: one cell per row of
// rich-text cells under captioned groups, the highlight bar behind the item
// under the pointer or in the focus.
#include <gtest/gtest.h>

#include "browser_views/images/FXKBuiltinImages.h"
#include "tests/browser_views/icon_list/icon_list_kit.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using icon_list_test::GroupingList;
using icon_list_test::groupsOf;
using icon_list_test::itemsOf;
using icon_list_test::ListModel;
using velmora_test::app;
using vfx::FXint;

class CategoryPanel : public icon_list_test::ListWindowTest<ListModel, GroupingList> {
protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    model->paths = {"agent", "linux", "off"};
    model->titles = {{"agent", "<b>Bootable agent</b></br>Starts the agent from this medium"},
                     {"linux", "<b>Linux</b></br>Boots the kernel with its command line"},
                     {"off", "<b>Power off</b>"},
                     {"start", "Start"},
                     {"power", "Power"}};
    model->groups = {{"agent", "start"}, {"linux", "start"}, {"off", "power"}};
    highlight.reset(vfx::FXPNGImage::decode(&app(), categoryhighlight_res.data, categoryhighlight_res.size,
                                            FX::IMAGE_KEEP));
    ASSERT_TRUE(highlight);
    openWindow("menu", 500, 360);
    list->setOptionBits(list->getOptionBits() | FXKIconList::OPTION_BYITEMGROUP);
    list->setFormattedCells(true);
    ViewStyleInfo info = list->getViewStyleInfo(VIEW_CATEGORY);
    info.cellsPerRow = 1;
    list->setViewStyleInfo(VIEW_CATEGORY, info);
    list->addViewStyle(VIEW_CATEGORY);
    list->setSecondImage(highlight.get());
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    list->refresh(FXKBrowser::REFRESH_ALL);
    captionFont = app().getStockFont(vfx::FXApp::FONT_TITLE);
    if (captionFont && !captionFont->id()) captionFont->create();
    for (FXKIconGroup* group : groupsOf(list)) group->setFont(captionFont);
    vfx_test::settle(app());
  }

  std::unique_ptr<FX::FXImage> highlight;
  FX::FXFont* captionFont = nullptr;
};

TEST_F(CategoryPanel, OneCellPerRowUnderEachCaption) {
  const std::vector<FXKIconGroup*> groups = groupsOf(list);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->getText().toUTF8(), "Start");
  EXPECT_EQ(groups[1]->getText().toUTF8(), "Power");
  EXPECT_EQ(groups[0]->getGroupFont(), captionFont);
  // The caption's height is the group font's, and the items start below it.
  const FXint header = groups[0]->getHeaderHeight();
  EXPECT_EQ(header, captionFont->getFontHeight() + 8 + 2);
  const std::vector<FXKIconItem*> items = itemsOf(list);
  ASSERT_EQ(items.size(), 3u);
  const FXint width = groups[0]->getWidth();
  EXPECT_EQ(items[0]->getX(), 5);
  EXPECT_EQ(items[0]->getWidth(), width - 10);
  EXPECT_EQ(items[0]->getY(), groups[0]->getHeaderRect().h + 8);
  EXPECT_EQ(groups[0]->getHeaderRect().h, 2 + captionFont->getFontHeight() + 4);
  // Rows follow each other without a gap; every row is at least as tall as
  // the highlight bar with its margin.
  EXPECT_EQ(items[1]->getY(), items[0]->getY() + items[0]->getHeight());
  EXPECT_EQ(items[1]->getX(), 5);
  for (FXKIconItem* item : items) EXPECT_GE(item->getHeight(), 62);
  // The groups are stacked and the second holds what the first leaves.
  EXPECT_EQ(groups[1]->getY(), groups[0]->getY() + groups[0]->getHeight());
  EXPECT_GE(groups[0]->getHeight(), items[1]->getY() + items[1]->getHeight());
}

TEST_F(CategoryPanel, FormattedCellsKeepTheirMarkup) {
  const std::vector<FXKIconItem*> items = itemsOf(list);
  ASSERT_EQ(items.size(), 3u);
  const FXKIconItem::Cell* cell = items[0]->laidOutCell(ColumnInfo::COLUMN_NAME);
  ASSERT_TRUE(cell && cell->text);
  EXPECT_TRUE(cell->text->isRichText());
  EXPECT_EQ(FXKIconItem::getCellText(items[0], ColumnInfo::COLUMN_NAME).toUTF8(), model->titles["agent"]);
  EXPECT_EQ(cell->text->getLineCount(), 2);
  EXPECT_GT(cell->textRect.w, 0);
  // The text stands right of the icon's place, within the cell.
  EXPECT_GE(cell->textRect.x, 2 + 6 + 4);
  EXPECT_LE(cell->textRect.x + cell->textRect.w, items[0]->getWidth());
  // Setting the same markup again lays nothing out.
  const unsigned long layouts = cell->text->getLayoutCount();
  items[0]->setCellText(ColumnInfo::COLUMN_NAME, vfx::FXWString(model->titles["agent"].c_str()));
  list->layout();
  EXPECT_EQ(cell->text->getLayoutCount(), layouts);
}

// The item under the pointer shows the highlight bar; the screenshot shows
// the panel as the boot menu does.
TEST_F(CategoryPanel, TheHotItemShowsTheHighlightBar) {
  std::vector<FXKIconItem*> items = itemsOf(list);
  ASSERT_EQ(items.size(), 3u);
  list->setHotItem(items[1]);
  items[1]->invalidate();
  vfx_test::settle(app());
  vfx::fxsavewindowpng(main, icon_list_test::shotPath("category"));
  const vfx_test::WindowPicture picture = vfx_test::grabPicture(main);
  vfx::FXPoint32 hot{items[1]->getWidth() / 2, 3}, plain{items[0]->getWidth() / 2, 3};
  items[1]->toWindow(hot);
  items[0]->toWindow(plain);
  const FXColor back = list->getColor(ViewStyleInfo::COLOR_BACK);
  EXPECT_EQ(picture.at(plain.x, plain.y) & 0xffffff, back & 0xffffff);
  EXPECT_NE(picture.at(hot.x, hot.y) & 0xffffff, back & 0xffffff);
}

}  // namespace
