// The icon list as a class: its records and view styles, the colour table,
// the style commands with their marks, the pictures it makes and remakes,
// the option answers, and its life with elements that point back at it.
#include <gtest/gtest.h>

#include <vector>

#include "browser_views/icon_list/FXKIconList.h"
#include "tests/browser_views/model/browser_test_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::RecordingTarget;
using browser_test::TreeModel;
using velmora_test::app;
using vfx::FXApp;

// A menu entry's stand-in: remembers the mark the list's update gave it.
class MarkReceiver : public FX::FXObject {
public:
  // The list answers an update by sending its sender a check or uncheck command, and this keeps
  // the last one. The mark starts at -1, so an update that sends neither matches neither expected
  // value.
  long handle(FX::FXObject*, FX::FXSelector sel, void*) override {
    if (FXSELTYPE(sel) == vfx::SEL_COMMAND && FXSELID(sel) == FX::FXWindow::ID_CHECK) checked = 1;
    if (FXSELTYPE(sel) == vfx::SEL_COMMAND && FXSELID(sel) == FX::FXWindow::ID_UNCHECK) checked = 0;
    return 1;
  }
  int checked = -1;
};

// Each test gets a new list over the items b, a and c, in a window that is not yet created. Tests
// that need pictures or items on the display call main->create() themselves.
class IconList : public testing::Test {
protected:
  void SetUp() override {
    drainChores();
    model = makeModel<TreeModel>();
    model->children[""] = {"b", "a", "c"};
    main = new FX::FXMainWindow(&app(), "list", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 300, 200);
    list = new FXKIconList(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    list->setTarget(&target);
    list->setSelector(77);
  }
  // The window can only be destroyed on the display if it was created, hence the check of its id.
  // It is deleted before the model is released, because the list was given the model as a plain
  // pointer.
  void TearDown() override {
    if (main->id()) app().destroyWindow(main);
    delete main;
    model.reset();
    drainChores();
  }
  std::vector<vfx::FXint> styles() const { return list->getViewStyles(); }
  // Counts the change messages sent under the selector given in SetUp, so a test can tell a silent
  // style change from an announced one.
  size_t changes() const { return target.of(vfx::SEL_CHANGED, 77).size(); }

  Processor::RefPtr<TreeModel> model;
  FX::FXMainWindow* main = nullptr;
  FXKIconList* list = nullptr;
  // A member of the fixture, so it outlives the list that sends to it.
  RecordingTarget target;
};

TEST_F(IconList, StartsWithoutAStyleAndOffersEachStyleOnce) {
  EXPECT_EQ(list->getViewStyle(), VIEW_NONE);
  EXPECT_EQ(list->getIconSize(), 0);
  list->addViewStyle(VIEW_ICONS);
  list->addViewStyle(VIEW_LIST);
  list->addViewStyle(VIEW_ICONS);
  EXPECT_EQ(styles(), (std::vector<vfx::FXint>{VIEW_ICONS, VIEW_LIST}));
  EXPECT_EQ(list->getViewStyle(), VIEW_ICONS);
  EXPECT_EQ(list->getIconSize(), 1);
  // Three calls, one message: the first makes ICONS current because there was no style, the second
  // only adds LIST to the offer, and the third is a repeat that changes nothing.
  EXPECT_EQ(changes(), 1u);
  list->clearViewStyles();
  EXPECT_TRUE(styles().empty());
  EXPECT_EQ(list->getViewStyle(), VIEW_ICONS);   // the current style stays
}

TEST_F(IconList, ChangingTheStyleTellsTheTargetOnlyWhenAskedAndChanged) {
  // DETAILS was not offered with addViewStyle, yet it is accepted: setViewStyle does not look at
  // the offer, unlike the choice by name. The second argument asks for the message.
  list->setViewStyle(VIEW_DETAILS, true);
  EXPECT_EQ(changes(), 1u);
  EXPECT_EQ(target.of(vfx::SEL_CHANGED, 77)[0].data, nullptr);
  // Asking for the message is not enough; the style must differ from the current one.
  list->setViewStyle(VIEW_DETAILS, true);
  EXPECT_EQ(changes(), 1u);
  list->setViewStyle(VIEW_TILES, false);
  EXPECT_EQ(changes(), 1u);
  EXPECT_EQ(list->getViewStyle(), VIEW_TILES);
}

TEST_F(IconList, StylesByNameAmongTheOfferedOnly) {
  list->addViewStyle(VIEW_LIST);
  list->addViewStyle(VIEW_DETAILS);
  struct Case {
    const char* name;
    vfx::FXint style;
  };
  // The cases run on one list and build on each other. DETAILS stays current through the names
  // that select nothing, such as ICONS, which is a style but not offered here, until LIST changes
  // it.
  const Case cases[] = {{"DETAILS", VIEW_DETAILS}, {"ICONS", VIEW_DETAILS}, {"details", VIEW_DETAILS},
                        {"", VIEW_DETAILS},        {"LIST", VIEW_LIST}};
  for (const Case& c : cases) {
    list->setViewStyleByName(vfx::FXWString(c.name));
    EXPECT_EQ(list->getViewStyle(), c.style) << c.name;
  }
  // The name is given for a style that is not offered too; numbers outside the styles, such as 0
  // and 7, give an empty text.
  EXPECT_EQ(list->getViewStyleName(VIEW_CATEGORY).toUTF8(), "CATEGORY");
  EXPECT_EQ(list->getViewStyleName(7).toUTF8(), "");
  EXPECT_EQ(list->getViewStyleName(0).toUTF8(), "");
}

TEST_F(IconList, TheCategoryRecordExistsFromTheStart) {
  const ViewStyleInfo category = list->getViewStyleInfo(VIEW_CATEGORY);
  EXPECT_EQ(category.colors[ViewStyleInfo::COLOR_BACK].value(), FXRGBA(0x63, 0x75, 0xD6, 0xFF));
  EXPECT_EQ(category.colors[ViewStyleInfo::COLOR_TEXT].value(), FXRGBA(0xFF, 0xFF, 0xFF, 0xFF));
  EXPECT_EQ(category.colors[ViewStyleInfo::COLOR_DIMMED].value(), FXRGBA(0xC8, 0xC8, 0xC8, 0xFF));
  EXPECT_EQ(category.font, app().getStockFont(FXApp::FONT_BOLD));
  // Showing CATEGORY puts its record in force, the back colour with it.
  list->addViewStyle(VIEW_CATEGORY);
  EXPECT_EQ(list->getColor(ViewStyleInfo::COLOR_BACK), FXRGBA(0x63, 0x75, 0xD6, 0xFF));
  // The window keeps a back colour of its own, which has to follow the record when the style
  // changes.
  EXPECT_EQ(list->getBackColor(), FXRGBA(0x63, 0x75, 0xD6, 0xFF));
  EXPECT_EQ(list->getCurrentInfo().font, app().getStockFont(FXApp::FONT_BOLD));
}

TEST_F(IconList, TheRecordsAtConstruction) {
  // In force: the table's current column; the default record differs in
  // the rename field's selection colours.
  const ViewStyleInfo& current = list->getCurrentInfo();
  const ViewStyleInfo& def = list->getDefaultInfo();
  // A colour in a record is either an index into the application's stock colours or a fixed value.
  // Here the index is checked; getBackColor() below gives the colour it stands for.
  EXPECT_EQ(current.colors[ViewStyleInfo::COLOR_BACK].stockIndex(), FXApp::COLOR_WINDOW);
  EXPECT_EQ(current.colors[ViewStyleInfo::COLOR_RENAME_SELBACK].stockIndex(), FXApp::COLOR_BASE);
  EXPECT_EQ(def.colors[ViewStyleInfo::COLOR_RENAME_SELBACK].value(), FXRGBA(0x60, 0x60, 0x60, 0xFF));
  EXPECT_EQ(def.colors[ViewStyleInfo::COLOR_RENAME_SELTEXT].value(), FXRGBA(0xFF, 0xFF, 0xFF, 0xFF));
  EXPECT_EQ(current.font, app().getStockFont(FXApp::FONT_NORMAL));
  EXPECT_EQ(current.boldFont, app().getStockFont(FXApp::FONT_BOLD));
  EXPECT_EQ(list->getFont(), app().getStockFont(FXApp::FONT_NORMAL));
  EXPECT_EQ(list->getBackColor(), app().getStockColor(FXApp::COLOR_WINDOW).value());
  // A style without a record shows the default record.
  list->setViewStyle(VIEW_ICONS, false);
  // The same colour was COLOR_BASE before the change of style, so this shows that the default
  // record has replaced the one in force at construction.
  EXPECT_EQ(list->getColor(ViewStyleInfo::COLOR_RENAME_SELBACK), FXRGBA(0x60, 0x60, 0x60, 0xFF));
}

TEST_F(IconList, SetColorChangesTheSharedDefaultForStylesWithoutARecord) {
  list->setViewStyle(VIEW_LIST, false);
  list->setColor(ViewStyleInfo::COLOR_TEXT, FXRGB(1, 2, 3));
  EXPECT_EQ(list->getColor(ViewStyleInfo::COLOR_TEXT), FXRGB(1, 2, 3));
  // LIST has no record of its own, so the colour set while it was shown went into the default
  // record, which ICONS reads too. CATEGORY has its own record and keeps its colour.
  EXPECT_EQ(list->getViewStyleInfo(VIEW_ICONS).colors[ViewStyleInfo::COLOR_TEXT].value(), FXRGB(1, 2, 3));
  EXPECT_NE(list->getViewStyleInfo(VIEW_CATEGORY).colors[ViewStyleInfo::COLOR_TEXT].value(), FXRGB(1, 2, 3));
  // In a style with a record only that record changes.
  list->setViewStyle(VIEW_CATEGORY, false);
  list->setColor(ViewStyleInfo::COLOR_TEXT, FXRGB(9, 9, 9));
  EXPECT_EQ(list->getViewStyleInfo(VIEW_CATEGORY).colors[ViewStyleInfo::COLOR_TEXT].value(), FXRGB(9, 9, 9));
  // The default record still holds the earlier colour, so the change made under CATEGORY did not
  // reach it.
  EXPECT_EQ(list->getViewStyleInfo(VIEW_ICONS).colors[ViewStyleInfo::COLOR_TEXT].value(), FXRGB(1, 2, 3));
  // Indices outside the table are ignored and read as unset.
  list->setColor(10, FXRGB(7, 7, 7));
  list->setColor(-1, FXRGB(7, 7, 7));
  EXPECT_EQ(list->getColor(10), 0u);
  EXPECT_EQ(list->getColor(-1), 0u);
  // The back colour is colour 0 and the window's.
  list->setBackColor(FXRGB(4, 5, 6));
  EXPECT_EQ(list->getColor(ViewStyleInfo::COLOR_BACK), FXRGB(4, 5, 6));
  EXPECT_EQ(list->getBackColor(), FXRGB(4, 5, 6));
}

TEST_F(IconList, ARecordForTheCurrentStyleTakesEffectAtOnce) {
  list->setViewStyle(VIEW_TILES, false);
  // TILES has no record yet, so this is a copy of the default one. Starting from it keeps sensible
  // values in the fields the test does not set.
  ViewStyleInfo info = list->getViewStyleInfo(VIEW_TILES);
  info.cellChars = 30;
  info.colors[ViewStyleInfo::COLOR_BACK] = FXRGB(10, 20, 30);
  info.caption = vfx::FXWString("Big tiles");
  // Storing the record for the style on show must also renew the current info and the window's
  // back colour, without another call to setViewStyle.
  list->setViewStyleInfo(VIEW_TILES, info);
  EXPECT_EQ(list->getCurrentInfo().cellChars, 30);
  EXPECT_EQ(list->getCurrentInfo().caption.toUTF8(), "Big tiles");
  EXPECT_EQ(list->getBackColor(), FXRGB(10, 20, 30));
  // A record for another style waits until that style is shown.
  ViewStyleInfo other = info;
  other.cellChars = 5;
  list->setViewStyleInfo(VIEW_ICONS, other);
  EXPECT_EQ(list->getCurrentInfo().cellChars, 30);
}

TEST_F(IconList, TheStyleCommandsAndTheirMarks) {
  list->addViewStyle(VIEW_LIST);
  list->addViewStyle(VIEW_DETAILS);
  for (vfx::FXint style = VIEW_LIST; style <= VIEW_CATEGORY; ++style) {
    // The command IDs run one behind the style numbers, so style 2 answers to ID_VIEWSTYLE + 1.
    // Only LIST and DETAILS are offered, but the commands reach every style in the loop.
    list->handle(nullptr, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_VIEWSTYLE + style - 1), nullptr);
    EXPECT_EQ(list->getViewStyle(), style);
    for (vfx::FXint other = VIEW_LIST; other <= VIEW_CATEGORY; ++other) {
      MarkReceiver entry;
      // The entry is the sender, so the list marks it directly. A new one for each update keeps an
      // old mark from passing as a new one.
      EXPECT_EQ(list->handle(&entry, FXSEL(vfx::SEL_UPDATE, FXKIconList::ID_VIEWSTYLE + other - 1), nullptr), 1);
      EXPECT_EQ(entry.checked, other == style ? 1 : 0) << style << " " << other;
    }
  }
  // One message comes from offering LIST to a list without a style. The LIST command adds none, as
  // LIST is already current, and the other five styles add one each.
  EXPECT_EQ(changes(), 6u);
}

TEST_F(IconList, ThePicturesAreMadeAndRemade) {
  ASSERT_NE(list->getCheckImage(), nullptr);
  ASSERT_NE(list->getExpandImage(), nullptr);
  // The height gives room for twelve square images stacked one above the other; the expand picture
  // has room for three.
  EXPECT_EQ(list->getCheckImage()->getHeight(), 12 * list->getCheckImage()->getWidth());
  EXPECT_EQ(list->getExpandImage()->getHeight(), 3 * list->getExpandImage()->getWidth());
  main->create();
  EXPECT_NE(list->getCheckImage()->id(), 0u);
  // The window exists by now, so a picture remade after either message must be created at once, or
  // its id would be 0. The getters are called afresh because the remade picture may be another
  // object.
  for (vfx::FXuint type : {vfx::FXuint(vfx::SEL_DISPLAYCHANGED), vfx::FXuint(vfx::SEL_SETTINGCHANGED)}) {
    list->handle(nullptr, FXSEL(type, 0), nullptr);
    ASSERT_NE(list->getCheckImage(), nullptr);
    EXPECT_NE(list->getCheckImage()->id(), 0u);
    EXPECT_NE(list->getExpandImage()->id(), 0u);
  }
}

TEST_F(IconList, ThePartsItMakes) {
  ASSERT_NE(list->getHeader(), nullptr);
  EXPECT_EQ(list->getHeader()->getSelector(), static_cast<FXSelector>(FXKIconList::ID_HEADER));
  EXPECT_EQ(list->getHeader()->getTarget(), list);
  EXPECT_TRUE(list->getHeader()->getHeaderStyle() & FX::HEADER_BUTTON);
  ASSERT_NE(list->getRenameField(), nullptr);
  EXPECT_STREQ(list->getRenameField()->getClassName(), "FXKIconListEditFiled");
  EXPECT_EQ(list->getRenameField()->getSelector(), static_cast<FXSelector>(FXKIconList::ID_RENAMEFIELD));
  // The rename field is made together with the list and stays hidden while nothing is being
  // renamed.
  EXPECT_FALSE(list->getRenameField()->shown());
  ASSERT_NE(list->getEmptyText(), nullptr);
  EXPECT_EQ(list->getEmptyText()->getText().toUTF8(), "There are no items to show in this view.");
  EXPECT_FALSE(list->isRenaming());
  EXPECT_EQ(list->getGroupColumn(), FXKIconList::NO_GROUP_COLUMN);
  // A list kept in model order has a header that does not sort.
  auto* unsorted = new FXKIconList(main, model.get(), FXKIconList::ICONLIST_UNSORTED);
  // The second list is a child of main as well, so TearDown removes it with the window.
  EXPECT_FALSE(unsorted->getHeader()->getHeaderStyle() & FX::HEADER_BUTTON);
  EXPECT_FALSE(unsorted->isSorted());
  EXPECT_TRUE(list->isSorted());
}

TEST_F(IconList, TheOptionWordAnswers) {
  struct Case {
    vfx::FXuint bits;
    bool descendants, byItemGroup, formatted;
  };
  const Case cases[] = {{0, false, false, false},
                        {FXKIconList::OPTION_DESCENDANTS, true, false, false},
                        {FXKIconList::OPTION_BYITEMGROUP, false, true, false},
                        {FXKIconList::OPTION_FORMATTEDCELLS | FXKIconList::OPTION_DESCENDANTS, true, false, true}};
  for (const Case& c : cases) {
    // This replaces the whole word: the bit for descendants set by the second case is gone again
    // in the third.
    list->setOptionBits(c.bits);
    EXPECT_EQ(list->showsDescendants(), c.descendants);
    EXPECT_EQ(list->groupsByItemGroup(), c.byItemGroup);
    EXPECT_EQ(list->hasFormattedCells(), c.formatted);
  }
  list->setOptionBits(0);
  list->setFormattedCells(true);
  // The setter changes its bit in the same option word, so the word is compared as a whole to show
  // that no other bit moved.
  EXPECT_EQ(list->getOptionBits(), FXKIconList::OPTION_FORMATTEDCELLS);
  list->setFormattedCells(false);
  EXPECT_EQ(list->getOptionBits(), 0u);
  // Grouping counts only where it is offered.
  list->setGroupColumn(3);
  EXPECT_FALSE(list->isGrouped());
  list->setOptionBits(FXKIconList::OPTION_GROUPING);
  // The group column set earlier was kept while grouping was off, so setting the option bit is
  // enough to make the list grouped.
  EXPECT_TRUE(list->isGrouped());
}

TEST_F(IconList, ImagesAndTheSecondImage) {
  EXPECT_FALSE(list->hasSecondImage());
  // The test owns both images. It takes them out of the list before deleting them, so that the
  // list is not left pointing at freed images.
  FX::FXImage* second = new FX::FXImage(&app(), nullptr, 0, 4, 4);
  list->setSecondImage(second);
  EXPECT_TRUE(list->hasSecondImage());
  main->create();
  FX::FXImage* back = new FX::FXImage(&app(), nullptr, 0, 8, 8);
  list->setBackImage(back);
  EXPECT_NE(back->id(), 0u);   // made on the display as the list exists
  EXPECT_EQ(list->getBackImage(), back);
  list->setBackImage(nullptr);
  list->setSecondImage(nullptr);
  delete back;
  delete second;
}

TEST_F(IconList, HotElementsAreForgottenOnlyWhenTheyAreTheHotOnes) {
  main->create();
  list->refresh(FXKBrowser::REFRESH_ITEMS);
  FXKTerminal* a = *list->begin();
  FXKTerminal* group = list->getRoot().getChildren().front();
  list->setHotItem(a);
  list->setHotGroup(group);
  // The calls are crossed on purpose: the group is not the hot item and the item is not the hot
  // group, so neither may be cleared. An element can thus report that it is going away without
  // disturbing another one.
  list->clearHotItem(group);
  list->clearHotGroup(a);
  EXPECT_EQ(list->getHotItem(), a);
  EXPECT_EQ(list->getHotGroup(), group);
  list->clearHotItem(a);
  list->clearHotGroup(group);
  EXPECT_EQ(list->getHotItem(), nullptr);
  EXPECT_EQ(list->getHotGroup(), nullptr);
  // Destroyed while it has a hot item: the groups go first.
  list->setHotItem(a);
  app().destroyWindow(main);
  delete main;
  // TearDown deletes main, so it needs a live window here; this one was not created, so the
  // destroy step is skipped. The list pointer is stale from here on and must not be used.
  main = new FX::FXMainWindow(&app(), "again", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 10, 10);
}

TEST_F(IconList, CreatingShowsTheItems) {
  main->create();
  EXPECT_TRUE(list->isAttached());
  list->refresh(FXKBrowser::REFRESH_ITEMS);
  std::vector<std::string> shown;
  for (auto it = list->begin(); !it.atEnd(); ++it) shown.push_back(browser_test::pathOf((*it)->getItem()));
  // The items come in the order in which SetUp put them into the model, not by name.
  EXPECT_EQ(shown, (std::vector<std::string>{"b", "a", "c"}));
}

}  // namespace
