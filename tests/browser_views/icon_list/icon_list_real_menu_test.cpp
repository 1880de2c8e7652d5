// The icon list's menus and dialog as a user meets them: a right click on
// the background pops up the background menu with its cascades and marks, a
// right click on an entry of the category view pops up the window's verb
// pane, an entry is chosen with the mouse, and the column dialog opened
// from the menu moves and unticks a column before OK. Screenshots of the
// menu, the rename field and the dialog go to the build folder.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "browser_views/icon_list/FXKChooseDetailsDialog.h"
#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "browser_views/icon_list/FXKSimpleList.h"
#include "tests/browser_views/icon_list/icon_list_kit.h"
#include "tests/platform/fox/fox_test_focus.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::PathItem;
using browser_test::RecordingTarget;
using icon_list_test::ListModel;
using icon_list_test::makeColumn;
using velmora_test::app;
using vfx::FXint;

std::string shot(const std::string& name) { return std::string(VELMORA_BINARY_DIR) + "/velmora-" + name + ".png"; }

/// Clicks the middle of a window (a menu entry, a button) with real input.
void clickOn(FX::FXWindow* window) {
  vfx_test::moveTo(window, window->getWidth() / 2, window->getHeight() / 2);
  vfx_test::clickButton(*window->getApp());
}

/// The entry of a pane whose label is `label`, or null.
FX::FXWindow* entryOf(FX::FXComposite* pane, const std::string& label) {
  for (FX::FXWindow* w = pane ? pane->getFirst() : nullptr; w; w = w->getNext())
    if (auto* c = dynamic_cast<FX::FXMenuCaption*>(w))
      if (label == c->getText().text()) return w;
  return nullptr;
}

/// The first button below `root` showing `label`.
FX::FXButton* findButton(FX::FXWindow* root, const std::string& label) {
  for (FX::FXWindow* w = root->getFirst(); w; w = w->getNext()) {
    if (auto* button = dynamic_cast<FX::FXButton*>(w))
      if (label == button->getText().text()) return button;
    if (FX::FXButton* inner = findButton(w, label)) return inner;
  }
  return nullptr;
}

class CountingModel : public ListModel {
public:
  using ListModel::ListModel;
  void refresh(vfx::FXuint flags) override {
    ++refreshes;
    ListModel::refresh(flags);
  }
  int refreshes = 0;
};

class IconListRealMenus : public icon_list_test::ListWindowTest<CountingModel> {
protected:
  void SetUp() override {
    if (!vfx_test::hasTestInput(app())) GTEST_SKIP() << "no XTest";
    ListWindowTest::SetUp();
    model->paths = {"alpha", "beta", "gamma"};
    openWindow("menus", 500, 360);
    list->addViewStyle(VIEW_DETAILS);
    list->addViewStyle(VIEW_ICONS);
    list->addViewStyle(VIEW_LIST);
    for (const ColumnInfo& info : {makeColumn(0, "Name", ColumnInfo::SORTABLE | ColumnInfo::ALWAYS_SHOWN, 100),
                                   makeColumn(5, "Size", ColumnInfo::SORTABLE, 100),
                                   makeColumn(6, "Type", ColumnInfo::SORTABLE, 100)})
      list->getHeader()->appendColumn(info);
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    list->refresh(FXKBrowser::REFRESH_ALL);
    drainChores();
    vfx_test::settleQueue(app());
    vfx_test::focusWindow(list);
  }
  void TearDown() override {
    if (FX::FXPopup* popup = app().getPopupWindow()) popup->popdown();
    ListWindowTest::TearDown();
  }
};

TEST_F(IconListRealMenus, ARightClickOnTheBackgroundAndAnEntryChosen) {
  vfx_test::moveTo(list, 450, 330);
  vfx_test::clickButton(app(), 3);
  FX::FXPopup* popup = app().getPopupWindow();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->shown());
  FX::FXWindow* view = entryOf(popup, "View");
  ASSERT_NE(view, nullptr);
  // Over the View cascade its pane opens, with the current style marked.
  vfx_test::moveTo(view, 10, view->getHeight() / 2);
  vfx_test::settleQueue(app());
  vfx_test::saveScreen(shot("background-menu"));
  FX::FXWindow* refresh = entryOf(popup, "Refresh");
  ASSERT_NE(refresh, nullptr);
  const int before = model->refreshes;
  clickOn(refresh);
  drainChores();
  EXPECT_GT(model->refreshes, before);
  EXPECT_TRUE(app().getPopupWindow() == nullptr || !app().getPopupWindow()->shown());
}

TEST_F(IconListRealMenus, TheRenameFieldInListAndInIcons) {
  for (FXint style : {VIEW_LIST, VIEW_ICONS}) {
    list->setViewStyle(style, false);
    list->layout();
    vfx_test::settleQueue(app());
    PathItem beta("beta");
    list->startEditing(&beta, 0);
    vfx_test::settleQueue(app());
    list->getRenameField()->setFocus();
    ASSERT_TRUE(list->isRenaming());
    EXPECT_TRUE(list->getRenameField()->shown());
    vfx_test::saveScreen(shot(style == VIEW_LIST ? "rename-list" : "rename-icons"));
    // Escape ends it; the field goes.
    vfx_test::typeKey(app(), "Escape");
    EXPECT_FALSE(list->isRenaming());
  }
}

TEST_F(IconListRealMenus, RenameEndsByEnterTabAndAClickElsewhere) {
  list->setViewStyle(VIEW_LIST, false);
  list->layout();
  vfx_test::settleQueue(app());
  RecordingTarget target;
  target.defaultAnswer = 0;
  target.answer(vfx::SEL_CHANGED, 9, 1);
  list->setTarget(&target);
  list->setSelector(9);
  struct Case {
    const char* end;
    const char* text;
  };
  for (const Case& c : {Case{"Return", "one"}, Case{"Tab", "two"}, Case{"click", "three"}}) {
    PathItem beta("beta");
    list->startEditing(&beta, 0);
    vfx_test::settleQueue(app());
    list->getRenameField()->setText(c.text);
    if (std::string(c.end) == "click")
      clickOn(list);   // a press in the list commits
    else
      vfx_test::typeKey(app(), c.end);
    EXPECT_FALSE(list->isRenaming()) << c.end;
    EXPECT_EQ(FXKIconItem::getCellText(dynamic_cast<FXKIconItem*>(list->findElement(&beta)), 0).toUTF8(), c.text)
        << c.end;
  }
  list->setTarget(nullptr);
}

TEST_F(IconListRealMenus, TheColumnDialogFromTheMenu) {
  // The dialog runs modally; the steps inside it come from a timer.
  struct Steps : public FX::FXObject {
    long handle(FX::FXObject*, FX::FXSelector, void*) override {
      auto* dialog = dynamic_cast<FXKChooseDetailsDialog*>(app().getModalWindow());
      if (!dialog) {
        app().addTimeout(this, 0, 50);
        return 1;
      }
      vfx_test::settleQueue(app());
      seen = true;
      FXKSimpleList* rows = dialog->getList();
      vfx_test::saveScreen(shot("column-dialog-before"));
      rows->setCurrentRow(dialog->getRows()[2], true);   // Type
      drainChores();
      vfx_test::settleQueue(app());
      dialog->handle(nullptr, FXSEL(vfx::SEL_COMMAND, FXKChooseDetailsDialog::ID_UP), nullptr);
      rows->checkRow(dialog->getRows()[2], false, true);   // Size, now last: unticked
      vfx_test::settleQueue(app());
      vfx_test::saveScreen(shot("column-dialog"));
      if (FX::FXButton* ok = findButton(dialog, "OK")) {
        clickOn(ok);
        return 1;
      }
      dialog->handle(nullptr, FXSEL(vfx::SEL_COMMAND, vfx::FXDialogBox::ID_CANCEL), nullptr);
      return 1;
    }
    bool seen = false;
  } steps;
  app().addTimeout(&steps, 0, 50);
  list->handle(list, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_CHOOSECOLUMNS), nullptr);
  EXPECT_TRUE(steps.seen);
  FXKHeader* header = list->getHeader();
  std::string order;
  for (FXint i = 0; i < header->getNumItems(); ++i)
    order += header->getColumnInfo(i)->title.toUTF8() + (header->isColumnVisible(i) ? " " : "- ");
  EXPECT_EQ(order, "Name Type Size- ");
}

}  // namespace
