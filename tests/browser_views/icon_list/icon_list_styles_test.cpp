// One model in each view style: what the cells measure, where the items
// go, and screenshots of each style.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

class ViewStyles : public icon_list_test::ListWindowTest<ListModel> {
protected:
  void SetUp() override {
    ListWindowTest::SetUp();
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
    openWindow("styles", 420, 300, FXKIconList::ICONLIST_DEFAULTCOLUMNS);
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
    ListWindowTest::TearDown();
    app().freeImageStub(icon);
    app().freeImageStub(small);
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

  FX::FXIcon* icon = nullptr;
  FX::FXIcon* small = nullptr;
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
  const FXKIconItem::Cell* cell = itemOf(list, "b")->laidOutCell(ColumnInfo::COLUMN_NAME);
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
  const FXKIconItem::Cell* cell = itemOf(list, "d")->laidOutCell(ColumnInfo::COLUMN_NAME);
  auto* simple = dynamic_cast<FXKIconItemTextSimple*>(cell->text.get());
  ASSERT_TRUE(simple);
  EXPECT_GE(simple->getLineCount(), 2);
  EXPECT_EQ(simple->getTruncatedLine(), 1);
  EXPECT_LE(cell->textRect.w, list->getCellWidth() - 4);
  shot("icons");
}

// With a font whose "M" is 11 pixels wide the seven capitals pass the 72
// pixels: the cells are 77 wide and stay 72 high.
TEST_F(ViewStyles, IconCellsForACapitalElevenPixelsWide) {
  std::unique_ptr<FX::FXFont> eleven;
  for (vfx::FXuint points = 6; points <= 30 && !eleven; ++points) {
    auto font = std::make_unique<FX::FXFont>(&app(), "sans", points);
    font->create();
    if (vfx::fxtextwidth(font.get(), vfx::FXWString("M")) == 11) eleven = std::move(font);
  }
  if (!eleven) GTEST_SKIP() << "no size of the sans font has an M 11 pixels wide";
  const ViewStyleInfo saved = list->getViewStyleInfo(VIEW_ICONS);
  ViewStyleInfo info = saved;
  info.font = eleven.get();
  list->setViewStyleInfo(VIEW_ICONS, info);
  show(VIEW_ICONS);
  EXPECT_EQ(list->getCellWidth(), 77);
  EXPECT_EQ(list->getCellHeight(), 72);
  EXPECT_EQ(itemsOf(list)[1]->getX(), 5 + 77 + 16);
  list->setViewStyleInfo(VIEW_ICONS, saved);   // the font goes before the list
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

// Where the rename field edits a name, in the item's own coordinates: after
// the icon in a row, under the icon in ICONS, beside it in tiles; nothing in
// THUMBNAILS nor for a column without a cell.
TEST_F(ViewStyles, RenameRectanglesPerStyle) {
  using Cell = FXKIconItem::Cell;
  using Rect = vfx::FXRect32;
  const auto row = [this](const FXKIconItem* item, const Cell& cell) {
    const FXint x = cell.iconRect.x + 2 + cell.iconRect.w;
    return Rect(x, (item->getHeight() - fontHeight()) / 2, item->getWidth() - 2 - x, fontHeight());
  };
  const auto tile = [](const FXKIconItem* item, const Cell& cell) {
    const FXint right = cell.iconRect.x + cell.iconRect.w;
    return Rect(right + 4, 2, item->getWidth() - right - 6, item->getHeight() - 2);
  };
  struct Case {
    FXint style;
    std::function<Rect(const FXKIconItem*, const Cell&)> expected;
  } cases[] = {
      {VIEW_LIST, row},
      {VIEW_DETAILS, row},
      {VIEW_ICONS,
       [this](const FXKIconItem* item, const Cell& cell) {
         return Rect(2, cell.iconRect.y + cell.iconRect.h + 2, item->getWidth() - 4, cell.text->getHeight(font));
       }},
      {VIEW_TILES, tile},
      {VIEW_CATEGORY, tile},
      {VIEW_THUMBNAILS, [](const FXKIconItem*, const Cell&) { return Rect(); }},
  };
  for (const Case& c : cases) {
    show(c.style);
    FXKIconItem* item = itemOf(list, "c");   // not the first: its own place counts
    const Cell* cell = item->laidOutCell(ColumnInfo::COLUMN_NAME);
    ASSERT_TRUE(cell);
    const Rect r = item->getRenameRect(ColumnInfo::COLUMN_NAME);
    EXPECT_EQ(r, c.expected(item, *cell)) << c.style;
    EXPECT_TRUE(item->getRenameRect(99).empty()) << c.style;
    if (!r.empty()) {
      EXPECT_GE(r.x, 0) << c.style;
      EXPECT_GE(r.y, 0) << c.style;
      EXPECT_LE(r.x + r.w, item->getWidth()) << c.style;
      EXPECT_LE(r.y + r.h, item->getHeight()) << c.style;
      // It starts where the text does (ICONS: the text is centred in it).
      EXPECT_LE(r.x, cell->textRect.x) << c.style;
      EXPECT_GE(r.x + r.w, cell->textRect.x + std::min(cell->textRect.w, r.w)) << c.style;
    }
  }
  // A DETAILS column without an icon: the field starts in that column.
  show(VIEW_DETAILS);
  FXKHeader* header = list->getHeader();
  header->showColumn(header->findItemByColumn(kSize), false);
  list->handle(header, FXSEL(vfx::SEL_CHANGED, FXKIconList::ID_HEADER), nullptr);
  list->layout();
  FXKIconItem* item = itemOf(list, "c");
  EXPECT_EQ(item->getRenameRect(kSize).x, list->getColumnOffset(kSize) + 2);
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
