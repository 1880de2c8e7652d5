// The icon list's inline rename: the field's start, the commit that asks
// the target, cancelling by Escape and by the model, Tab, and the field's
// look per style.
#include <gtest/gtest.h>

#include <string>

#include "tests/browser_views/icon_list/icon_list_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::PathItem;
using browser_test::RecordingTarget;
using icon_list_test::ListModel;
using velmora_test::app;

class IconListRename : public testing::Test {
protected:
  void SetUp() override {
    drainChores();
    model = makeModel<ListModel>();
    model->paths = {"alpha", "beta"};
    main = new FX::FXMainWindow(&app(), "rename", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 300);
    list = new FXKIconList(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    target.defaultAnswer = 0;
    list->setTarget(&target);
    list->setSelector(5);
    list->addViewStyle(VIEW_LIST);
    list->addViewStyle(VIEW_ICONS);
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    list->refresh(FXKBrowser::REFRESH_ALL);
    drainChores();
    target.messages.clear();
  }
  void TearDown() override {
    if (main->id()) app().destroyWindow(main);
    delete main;
    model.reset();
    drainChores();
  }
  void start(const char* path) {
    PathItem item(path);
    list->startEditing(&item, 0);
  }
  FXKIconItem* element(const char* path) const {
    PathItem item(path);
    return dynamic_cast<FXKIconItem*>(list->findElement(&item));
  }
  std::string cell(const char* path) const { return FXKIconItem::getCellText(element(path), 0).toUTF8(); }
  long key(vfx::FXuint code) {
    FX::FXEvent event{};
    event.code = code;
    return list->handle(list, FXSEL(vfx::SEL_KEYPRESS, 0), &event);
  }
  void type(const char* text) { list->getRenameField()->setText(text); }

  Processor::RefPtr<ListModel> model;
  FX::FXMainWindow* main = nullptr;
  FXKIconList* list = nullptr;
  RecordingTarget target;
};

TEST_F(IconListRename, StartingFillsTheFieldWithTheCellText) {
  start("beta");
  ASSERT_TRUE(list->isRenaming());
  EXPECT_EQ(std::string(list->getRenameField()->getText().text()), "beta");
  EXPECT_EQ(list->getRenameColumn(), 0);
  start("alpha");   // one rename at a time
  EXPECT_EQ(std::string(list->getRenameField()->getText().text()), "beta");
  PathItem gone("gone");
  list->endEditing(false);
  list->startEditing(&gone, 0);
  EXPECT_FALSE(list->isRenaming());
}

TEST_F(IconListRename, CommittingAnUnchangedTextSendsNothing) {
  start("alpha");
  EXPECT_EQ(list->handle(list, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_COMMITRENAME), element("alpha")), 0);
  list->endEditing(true);
  EXPECT_TRUE(target.of(vfx::SEL_CHANGED, 5).empty());
}

TEST_F(IconListRename, TheTargetDecidesWhetherTheNewTextStays) {
  start("alpha");
  type("omega \u00e9\u4e2d");
  EXPECT_EQ(key(vfx::KEY_Return), 1);
  EXPECT_FALSE(list->isRenaming());
  ASSERT_EQ(target.of(vfx::SEL_CHANGED, 5).size(), 1u);
  EXPECT_EQ(cell("alpha"), "alpha");   // not taken: the old text is back

  target.answer(vfx::SEL_CHANGED, 5, 1);
  start("alpha");
  type("omega");
  EXPECT_EQ(key(vfx::KEY_KP_Enter), 1);
  EXPECT_EQ(cell("alpha"), "omega");
}

TEST_F(IconListRename, EscapeAndTheModelCancel) {
  start("beta");
  type("other");
  EXPECT_EQ(key(vfx::KEY_Escape), 1);
  EXPECT_FALSE(list->isRenaming());
  EXPECT_TRUE(target.of(vfx::SEL_CHANGED, 5).empty());
  EXPECT_EQ(cell("beta"), "beta");

  start("beta");
  PathItem beta("beta");
  list->handle(model.get(), FXSEL(vfx::SEL_DELETED, FXKDocument::ID_VIEW), &beta);
  EXPECT_FALSE(list->isRenaming());
  EXPECT_TRUE(target.of(vfx::SEL_CHANGED, 5).empty());
}

TEST_F(IconListRename, TabCommitsAndGoesOnAsTab) {
  target.answer(vfx::SEL_CHANGED, 5, 1);
  start("beta");
  type("gamma");
  key(vfx::KEY_Tab);
  EXPECT_FALSE(list->isRenaming());
  EXPECT_EQ(cell("beta"), "gamma");
  EXPECT_EQ(target.of(vfx::SEL_KEYPRESS, 5).size(), 1u);   // then the ordinary key press
}

TEST_F(IconListRename, APressInTheListCommits) {
  target.answer(vfx::SEL_CHANGED, 5, 1);
  start("beta");
  type("delta");
  FX::FXEvent press{};
  EXPECT_EQ(list->handle(list, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &press), 1);
  EXPECT_EQ(cell("beta"), "delta");
}

TEST_F(IconListRename, TheFieldWrapsOutsideListAndDetails) {
  start("alpha");
  EXPECT_EQ(list->getRenameField()->getTextStyle() & FX::TEXT_WORDWRAP, 0u);
  list->endEditing(false);
  list->setViewStyle(VIEW_ICONS, false);
  start("alpha");
  EXPECT_NE(list->getRenameField()->getTextStyle() & FX::TEXT_WORDWRAP, 0u);
  EXPECT_TRUE(list->getRenameField()->hasFocus() || !main->hasFocus());
}

}  // namespace
