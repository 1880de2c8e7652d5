// One model in each view style: what the cells measure, where the items
// go, and screenshots of each style.
#include <gtest/gtest.h>

#include "tests/browser_views/icon_list/icon_list_kit.h"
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

constexpr FXint kSize = 7;  // the hidden column

class ViewStyles : public testing::Test {
protected:
  void SetUp() override {
    drainChores();
    model = makeModel<ListModel>();
    model->paths = {"a", "b", "c", "d", "e"};
    model->titles = {{"a", "Readme"},
                     {"b", "Extraordinarily long file name that does not fit"},
                     {"c", "Setup program"},
                     {"d", "Pneumonoultramicroscopicsilicovolcanoconiosis"},
                     {"e", "Notes"}};
    icon = vfx::fxloadbuiltinicon(&app(), vfx::FXBuiltinPictureId::Info);
    small = vfx::fxloadbuiltinicon(&app(), vfx::FXBuiltinPictureId::Info);
    small->scale(16, 16);
    model->smallIcon = small;
    for (const auto& p : model->paths) model->icons[p] = icon;
    main = new FX::FXMainWindow(&app(), "styles", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 420, 300);
    list = new FXKIconList(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y | FXKIconList::ICONLIST_DEFAULTCOLUMNS);
    for (FXint s = VIEW_LIST; s <= VIEW_CATEGORY; ++s) list->addViewStyle(s);
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    list->refresh(FXKBrowser::REFRESH_ALL);
    list->addColumn(kSize);
    FXKHeader* header = list->getHeader();
    header->hideColumn(header->findItemByColumn(kSize), false);
    for (FXKIconItem* item : itemsOf(list)) item->setCellText(kSize, vfx::FXWString("12 KB"));
    font = list->getCurrentInfo().font;
    vfx_test::settle(app());
  }
  void TearDown() override {
    if (main->id()) app().destroyWindow(main);
    delete main;
    model.reset();
    app().freeImageStub(icon);
    app().freeImageStub(small);
    drainChores();
  }
  void show(FXint style) {
    list->setViewStyle(style, false);
    list->layout();
    vfx_test::settle(app());
  }
  void shot(const char* name) {
    vfx_test::settle(app());
    vfx::fxsavewindowpng(main, icon_list_test::shotPath(name));
  }
  FXint fontHeight() const { return font->getFontHeight(); }

  Processor::RefPtr<ListModel> model;
  FX::FXIcon* icon = nullptr;
  FX::FXIcon* small = nullptr;
  FX::FXMainWindow* main = nullptr;
  FXKIconList* list = nullptr;
  FX::FXFont* font = nullptr;
};

TEST_F(ViewStyles, ListRowsAreAtLeastTwentyHigh) {
  show(VIEW_LIST);
  EXPECT_EQ(list->getCellHeight(), std::max(20, fontHeight()));
  const std::vector<FXKIconItem*> items = itemsOf(list);
  ASSERT_EQ(items.size(), 5u);
  FXint widest = 0;
  for (FXKIconItem* item : items) widest = std::max(widest, item->getDefaultWidth());
  EXPECT_EQ(list->getCellWidth(), widest);
  for (std::size_t i = 1; i < items.size(); ++i) EXPECT_EQ(items[i]->getY(), items[i - 1]->getY() + list->getCellHeight());
  EXPECT_FALSE(list->getHeader()->shown());
  shot("list");
}

TEST_F(ViewStyles, DetailsRowsSpanTheHeader) {
  show(VIEW_DETAILS);
  FXKHeader* header = list->getHeader();
  EXPECT_TRUE(header->shown());
  EXPECT_EQ(header->getY(), 0);
  const std::vector<FXKIconItem*> items = itemsOf(list);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(groupsOf(list)[0]->getY(), header->getDefaultHeight());
  // A row is as wide as the table; the hidden column takes no room.
  EXPECT_EQ(items[0]->getWidth(), list->getCellWidth());
  EXPECT_EQ(list->getColumnWidth(kSize), 0);
  EXPECT_GT(list->getColumnWidth(ColumnInfo::COLUMN_NAME), 0);
  // The long name is cut within its column and ends in the ellipsis.
  header->setItemSize(header->findItemByColumn(ColumnInfo::COLUMN_NAME), 120);
  list->handle(header, FXSEL(vfx::SEL_CHANGED, FXKIconList::ID_HEADER), nullptr);
  list->layout();
  const FXKIconItem::Cell* cell = itemOf(list, "b")->findCell(ColumnInfo::COLUMN_NAME);
  ASSERT_TRUE(cell);
  EXPECT_LE(cell->textRect.x + cell->textRect.w, list->getColumnWidth(ColumnInfo::COLUMN_NAME));
  auto* simple = dynamic_cast<FXKIconItemTextSimple*>(cell->text.get());
  ASSERT_TRUE(simple);
  EXPECT_TRUE(simple->getFlags() & FXKIconItemTextSimple::TRUNCATED);
  // Scrolling keeps the header on top.
  list->setPosition(0, -10);
  EXPECT_EQ(header->getY(), 0);
  shot("details");
}

TEST_F(ViewStyles, IconCellsAreSevenCapitalsWide) {
  show(VIEW_ICONS);
  EXPECT_EQ(list->getCellWidth(), std::max(72, 7 * vfx::fxtextwidth(font, vfx::FXWString("M"))));
  EXPECT_EQ(list->getCellHeight(), 72);
  const std::vector<FXKIconItem*> items = itemsOf(list);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0]->getX(), 5);
  EXPECT_EQ(items[1]->getX(), 5 + list->getCellWidth() + 16);
  // Rows as tall as their tallest cell stay inside their group.
  const FXKIconGroup* group = groupsOf(list)[0];
  for (FXKIconItem* item : items) EXPECT_LE(item->getY() + item->getHeight(), group->getHeight()) << item->getY();
  // A word wider than the cell is split, its second line ending in "...".
  const FXKIconItem::Cell* cell = itemOf(list, "d")->findCell(ColumnInfo::COLUMN_NAME);
  auto* simple = dynamic_cast<FXKIconItemTextSimple*>(cell->text.get());
  ASSERT_TRUE(simple);
  EXPECT_GE(simple->getLineCount(), 2);
  EXPECT_EQ(simple->getTruncatedLine(), 1);
  EXPECT_LE(cell->textRect.w, list->getCellWidth() - 4);
  shot("icons");
}

TEST_F(ViewStyles, TilesAreNineteenSixByFiftyTwo) {
  show(VIEW_TILES);
  EXPECT_EQ(list->getCellWidth(), 196);
  EXPECT_EQ(list->getCellHeight(), 52);
  shot("tiles");
  ViewStyleInfo info = list->getViewStyleInfo(VIEW_TILES);
  info.cellChars = 20;
  list->setViewStyleInfo(VIEW_TILES, info);
  list->recalc();
  list->layout();
  EXPECT_EQ(list->getCellWidth(), 20 * vfx::fxtextwidth(font, vfx::FXWString("x")));
}

TEST_F(ViewStyles, RenameRectanglesPerStyle) {
  struct Case {
    FXint style;
    bool empty;
  } cases[] = {{VIEW_LIST, false},  {VIEW_DETAILS, false}, {VIEW_ICONS, false},
               {VIEW_TILES, false}, {VIEW_CATEGORY, false}, {VIEW_THUMBNAILS, true}};
  for (const Case& c : cases) {
    show(c.style);
    FXKIconItem* item = itemOf(list, "a");
    const FXKIconItem::Cell* cell = item->findCell(ColumnInfo::COLUMN_NAME);
    const vfx::FXRect32 r = item->getRenameRect(ColumnInfo::COLUMN_NAME);
    EXPECT_EQ(r.empty(), c.empty) << c.style;
    EXPECT_TRUE(item->getRenameRect(99).empty()) << c.style;
    if (c.style == VIEW_ICONS) {
      EXPECT_EQ(r.x, 2);
      EXPECT_EQ(r.y, cell->iconRect.y + cell->iconRect.h + 2);
      EXPECT_EQ(r.w, item->getWidth() - 4);
    }
    if (c.style == VIEW_TILES) {
      EXPECT_EQ(r.x, cell->iconRect.x + cell->iconRect.w + 4);
      EXPECT_EQ(r.y, 2);
      EXPECT_EQ(r.h, item->getHeight() - 2);
    }
    if (c.style == VIEW_LIST) {
      EXPECT_EQ(r.h, fontHeight());
      EXPECT_EQ(r.x, item->getX() + cell->iconRect.x + 2 + cell->iconRect.w);
    }
  }
}

TEST_F(ViewStyles, ColumnWidthsOfCells) {
  show(VIEW_DETAILS);
  FXKIconItem* item = itemOf(list, "a");
  EXPECT_EQ(item->getColumnWidth(12345), 9);
  EXPECT_EQ(item->getColumnWidth(ColumnInfo::COLUMN_CHECK), list->getCheckImage()->getWidth() + 4);
  // Name: the small icon, the text, and the margins.
  EXPECT_EQ(item->getColumnWidth(ColumnInfo::COLUMN_NAME),
            vfx::fxiconheight(small) + 2 + vfx::fxtextwidth(font, vfx::FXWString("Readme")) + 9);
}

}  // namespace
