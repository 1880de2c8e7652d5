// The shell window with its main view, the category view: groups, item
// elements, view styles, renaming, and items run by a real double click.
#include <gtest/gtest.h>

#include <memory>

#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "fox_supp/menu_files/ItemRecord.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/fox_supp/shell/shell_test_handler.h"
#include "tests/fox_supp/shell/shell_test_layout.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

using shell_test::CountingHandler;
using velmora_test::app;
using velmora_test::runUntil;

// The test layout with a category view as its main view, as the shell
// layouts make it.
class ViewLayout : public shell_test::TestLayout {
public:
  explicit ViewLayout(FXKShellWindow* window) : window_(window) {
    centre.options = vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y;
  }
  FXKShellCategoryView* createMainView(FX::FXComposite* parent) override {
    auto* view = new FXKShellCategoryView(parent, window_, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    view->setTarget(window_);
    view->setSelector(FXKShellWindow::ID_MAINVIEW);
    view->addViewStyle(VIEW_CATEGORY);
    return view;
  }

private:
  FXKShellWindow* window_;
};

// A shell that offers view styles by code, as a derived window may.
class StyledShell : public FXKShellWindow {
public:
  explicit StyledShell(FX::FXApp* a, std::vector<vfx::FXuint> codes = {})
      : FXKShellWindow(a, "Shell", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 400, 300) {
    viewStyleCodes = std::move(codes);
    addLayout("", new ViewLayout(this));
  }
};

ItemRecord entry(const std::string& verb, vfx::FXuint flags) {
  ItemRecord record;
  record.verb = verb;
  record.flags = flags;
  record.title = u"Entry";
  return record;
}

ItemProperties* item(FXKShellWindow& shell, const char* verb, vfx::FXuint number, const char16_t* title) {
  ItemProperties* made = shell.createItem(verb, number);
  made->set("title", title);
  return made;
}

TEST(ShellView, GroupsAreMadeOnceTitledAndFound) {
  StyledShell shell(&app());
  FXKBrowserViewGroup* boot = shell.addGroup("boot", u"Boot", 0);
  ASSERT_NE(boot, nullptr);
  EXPECT_NE(shell.getMainView(), nullptr) << "the first group makes the main view";
  EXPECT_EQ(shell.addGroup("boot", u"", 0), boot);
  EXPECT_EQ(static_cast<FXKIconGroup*>(boot)->getText(), vfx::FXWString(u"Boot")) << "an empty title keeps it";
  EXPECT_EQ(shell.findGroup("boot"), boot);
  EXPECT_EQ(shell.findGroup("Boot"), nullptr);
  FXKBrowserViewGroup* tools = shell.addGroup("tools", u"Tools", SHELLGROUP_COLLAPSED | SHELLGROUP_AUTOHIDE);
  EXPECT_EQ(static_cast<FXKIconGroup*>(tools)->getExpandState(), 1);

  vfx::FXFontDesc desc;
  shell.getDefaultFontDesc(desc);
  desc.weight = vfx::FXFontDesc::WEIGHT_BOLD;
  shell.setGroupFont(boot, desc);
  EXPECT_EQ(static_cast<FXKIconGroup*>(boot)->getGroupFont(), shell.getFont(desc));

  shell.addItem(boot, item(shell, "linux", 1, u"Linux"));
  shell.deleteEmptyGroups();
  EXPECT_EQ(shell.findGroup("tools"), nullptr);
  EXPECT_EQ(shell.findGroup("boot"), boot);
}

TEST(ShellView, ItemsGetOneElementWhereverTheyWereAddedLast) {
  StyledShell shell(&app());
  FXKBrowserViewGroup* boot = shell.addGroup("boot", u"Boot", 0);
  FXKBrowserViewGroup* tools = shell.addGroup("tools", u"Tools", 0);
  FXKShellCategoryView* view = shell.getMainView();
  FXKTerminal* element = shell.addItem(boot, item(shell, "linux", 1, u"Linux"));
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(shell.findItemOfElement(element), shell.findItem("linux", 1));
  EXPECT_EQ(shell.addItem(boot, shell.findItem("linux", 1)), element) << "the element is found, not made again";

  // The same verb and number again, in another group: the old element goes
  // with the old record.
  FXKTerminal* moved = shell.addItem(tools, item(shell, "linux", 1, u"Linux again"));
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(view->findItem(boot, "linux", 1), nullptr);
  EXPECT_EQ(view->findItem(tools, "linux", 1), moved);

  shell.removeItem(shell.findItem("linux", 1));
  EXPECT_EQ(view->findItem("linux", 1), nullptr);
  EXPECT_EQ(shell.findItem("linux", 1), nullptr);
  EXPECT_EQ(shell.getCurrentItem(), nullptr);

  // Removed without naming its group, a record still takes its element
  // along: a new record of that verb and number gets one element only.
  shell.addItem(boot, item(shell, "memtest", 2, u"Memtest"));
  shell.removeItemFromGroup(nullptr, shell.findItem("memtest", 2));
  EXPECT_EQ(view->findItem("memtest", 2), nullptr);
  FXKTerminal* fresh = shell.addItem(boot, item(shell, "memtest", 2, u"Memtest again"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(view->findItem(boot, "memtest", 2), fresh);
  EXPECT_EQ(boot->getChildren().size(), 1u);
}

TEST(ShellView, ViewStyleCodesOfferTheirStyles) {
  // Codes 1, 0, 9, 4: tiles, category, nothing (past the table), details.
  StyledShell shell(&app(), {1, 0, 9, 4});
  ASSERT_NE(shell.addGroup("boot", u"Boot", 0), nullptr);
  shell.buildParts();  // with the main view there, the styles are offered
  FXKShellCategoryView* view = shell.getMainView();
  const std::vector<vfx::FXint> expected = {VIEW_TILES, VIEW_CATEGORY, VIEW_DETAILS};
  EXPECT_EQ(view->getViewStyles(), expected);
  EXPECT_EQ(view->getViewStyleInfo(VIEW_TILES).cellsPerRow, view->getViewStyleInfo(VIEW_CATEGORY).cellsPerRow);
  EXPECT_EQ(view->getViewStyleInfo(VIEW_TILES).cellChars, view->getViewStyleInfo(VIEW_CATEGORY).cellChars);
}

TEST(ShellView, RenamingTheCurrentItemStartsInTheView) {
  StyledShell shell(&app());
  FXKBrowserViewGroup* boot = shell.addGroup("boot", u"Boot", 0);
  shell.addItem(boot, item(shell, "linux", 1, u"Linux"));
  shell.create();
  shell.show(vfx::PLACEMENT_SCREEN);
  ASSERT_TRUE(runUntil([&] { return shell.shown(); }));
  shell.renameCurrentItem();
  EXPECT_TRUE(shell.getMainView()->isRenaming());
  shell.getMainView()->endEditing(false);
  shell.hide();
  shell.destroy();
}

TEST(ShellView, ADoubleClickOnAnItemRunsTheFirstEnabledDefaultEntry) {
  ASSERT_TRUE(vfx_test::hasTestInput(app()));
  StyledShell shell(&app());
  int off = 0, on = 0;
  shell.setVerbHandler("off", new CountingHandler(&off, false));
  shell.setVerbHandler("on", new CountingHandler(&on, true));
  FX::FXMenuPane* pane = shell.resetDefaultMenuPane();
  shell.addMenuEntry(pane, entry("off", MENUITEM_DEFAULT));
  shell.addMenuEntry(pane, entry("on", MENUITEM_DEFAULT));
  FXKBrowserViewGroup* boot = shell.addGroup("boot", u"Boot", 0);
  auto* element = dynamic_cast<FXKIconItem*>(shell.addItem(boot, item(shell, "linux", 1, u"Linux")));
  ASSERT_NE(element, nullptr);
  shell.create();
  shell.show(vfx::PLACEMENT_SCREEN);
  ASSERT_TRUE(runUntil([&] { return shell.shown(); }));
  vfx_test::settle(app(), 150);

  // The element's middle in the view's window: the offsets of the element
  // and its containers, and the scroll position.
  FXKShellCategoryView* view = shell.getMainView();
  vfx::FXint x = element->getWidth() / 2 + view->getXPosition();
  vfx::FXint y = element->getHeight() / 2 + view->getYPosition();
  for (const FXKTerminal* e = element; e; e = e->getParent()) {
    x += e->getX();
    y += e->getY();
  }
  vfx_test::pointerTo(view, x, y);
  // Two presses at once make FOX's double click; the view activates once.
  auto doubleClick = [] {
    for (int press = 0; press < 2; ++press) {
      vfx_test::pressButton(app(), true);
      vfx_test::pressButton(app(), false);
    }
    vfx_test::settle(app(), 150);
  };
  doubleClick();
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, 0);

  // The only default entry names a verb without a handler: its update
  // disables it, and the double click runs nothing.
  pane = shell.resetDefaultMenuPane();
  shell.addMenuEntry(pane, entry("unhandled", MENUITEM_DEFAULT));
  pane->create();
  vfx_test::settle(app(), 300);  // past the double-click time
  doubleClick();
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, 0);
  auto* orphan = dynamic_cast<FX::FXWindow*>(pane->getFirst());
  ASSERT_NE(orphan, nullptr);
  EXPECT_FALSE(orphan->isEnabled());
  // The clicks still land: an enabled default entry after it runs.
  shell.addMenuEntry(pane, entry("on", MENUITEM_DEFAULT));
  pane->create();
  vfx_test::settle(app(), 300);
  doubleClick();
  EXPECT_EQ(on, 2);
  shell.hide();
  shell.destroy();
}

}  // namespace
