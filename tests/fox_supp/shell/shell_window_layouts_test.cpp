// The shell window's layout registry, the settings key that names the
// current layout, and the parts each layout makes.
#include <gtest/gtest.h>

#include <memory>

#include "browser_views/model/FXKBrowser.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/layouts/FXKShellLayoutBase.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/fox_supp/shell/shell_test_layout.h"

namespace {

using shell_test::TestLayout;
using velmora_test::app;

// Registers, switches, replaces and deletes layouts in a shell window and checks which one is
// current, who deletes it and what parts it leaves. TestLayout supplies the evidence: counters for
// apply and restore, an optional journal of calls in order, and a count of living layouts. A
// registered layout has a name and an id, while the current one may be unregistered. The same name
// links the registry to the settings key and to the names under which parts keep their settings.
// Later cases create the window, as parts on the screen are needed to see a rebuild or a missing
// part.
std::unique_ptr<FXKShellWindow> makeShell(vfx::FXuint options = SHELL_ALLPARTS) {
  return std::make_unique<FXKShellWindow>(&app(), "Shell", nullptr, nullptr, options, 0, 0, 400, 300);
}

TEST(ShellLayouts, RegistryHandsOutIdsInOrderAndInstallsOnlyTheFirst) {
  // The count is shared by the whole test program, so the checks compare with this starting value
  // and not with 0.
  const int before = TestLayout::alive();
  {
    auto shell = makeShell();
    // The window starts with its own base layout, registered under no name.
    auto* base = dynamic_cast<FXKShellLayoutBase*>(shell->getCurrentLayout());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getWindow(), shell.get());
    EXPECT_EQ(base->getDecorations(), FXKShellLayoutBase::DEFAULT_DECORATIONS);
    EXPECT_TRUE(shell->getLayouts().empty());
    auto* first = new TestLayout("first");
    // The journal is declared after the shell and is destroyed before it. A layout writing to it
    // must be gone by the end of this block; "second" is, as it is replaced below.
    std::vector<std::string> journal;
    auto* second = new TestLayout("second", &journal);
    EXPECT_EQ(shell->addLayout("", first), 1u);
    EXPECT_EQ(shell->getCurrentLayout(), first);
    EXPECT_EQ(first->applied, 1);
    EXPECT_EQ(shell->addLayout("M", second), 2u);
    EXPECT_EQ(shell->getCurrentLayout(), first) << "a later registration is not installed";
    EXPECT_EQ(second->applied, 0);
    EXPECT_EQ(shell->getLayoutName(), "");
    EXPECT_EQ(shell->getLayoutName(second), "M");
    // A null layout gives an empty name, the same answer as for the layout registered under "".
    EXPECT_EQ(shell->getLayoutName(nullptr), "");

    // Switching restores the old one and applies the new one; both stay registered.
    shell->setLayoutByName("M");
    EXPECT_EQ(shell->getCurrentLayout(), second);
    EXPECT_EQ(first->restored, 1);
    EXPECT_EQ(second->applied, 1);
    EXPECT_EQ(shell->getCurrentLayoutName(), "M");
    // An unknown name changes nothing: "second" stays current and is not restored.
    shell->setLayoutByName("not registered");
    EXPECT_EQ(shell->getCurrentLayout(), second);
    EXPECT_EQ(TestLayout::alive(), before + 2);

    // The current layout re-registered under its name: the old object goes,
    // the new one is current without apply, and the id stays.
    auto* replacement = new TestLayout("replacement");
    EXPECT_EQ(shell->addLayout("M", replacement), 2u);
    EXPECT_EQ(shell->getCurrentLayout(), replacement);
    EXPECT_EQ(replacement->applied, 0);
    // The count is unchanged because one layout came and one was deleted.
    EXPECT_EQ(TestLayout::alive(), before + 2);
    const std::vector<std::string> secondsLife = {"second:apply", "second:delete"};
    EXPECT_EQ(journal, secondsLife) << "the replaced current layout goes without restore";
    EXPECT_EQ(shell->addLayout("third", new TestLayout("third")), 3u);

    // Ids are never handed out again, even after every layout is deleted.
    shell->deleteLayouts();
    EXPECT_EQ(TestLayout::alive(), before);
    EXPECT_EQ(shell->getCurrentLayout(), nullptr) << "the deleted current layout is forgotten";
    // Ids 1 to 3 were used, so the next is 4 although the registry is empty again. An old id can
    // never come to mean a new layout.
    EXPECT_EQ(shell->addLayout("", new TestLayout("again")), 4u);
  }
  EXPECT_EQ(TestLayout::alive(), before) << "the window deletes its layouts";
}

TEST(ShellLayouts, AnUnregisteredCurrentLayoutIsDeletedWhenAnotherComesIn) {
  const int before = TestLayout::alive();
  // Declared before the shell so that it outlives it: "kept" still writes its own deletion here
  // when the window goes.
  std::vector<std::string> journal;
  auto shell = makeShell();
  // This makes a layout current without registering it, so the registry does not know its name and
  // its id count does not move. That is why "kept" gets id 1.
  shell->setLayout("loose", new TestLayout("loose", &journal));
  EXPECT_EQ(shell->getLayoutName(), "") << "setLayout registers nothing";
  EXPECT_EQ(shell->getCurrentLayoutName(), "loose");
  EXPECT_EQ(shell->addLayout("", new TestLayout("kept", &journal)), 1u);
  // Only "kept" is left; nothing but the window held "loose", so it had to be deleted on the way
  // out.
  EXPECT_EQ(TestLayout::alive(), before + 1);
  // The first registration lets the loose layout go without restoring it.
  const std::vector<std::string> expected = {"loose:apply", "loose:delete", "kept:apply"};
  EXPECT_EQ(journal, expected);
}

TEST(ShellLayouts, LayoutModeIsWrittenAndSwitchesTheLayoutWhenRead) {
  FX::FXSettings store;
  auto shell = makeShell();
  shell->setWindowSettings(&store, "MAIN");
  auto* plain = new TestLayout("plain");
  auto* menu = new TestLayout("menu");
  shell->addLayout("", plain);
  shell->addLayout("M", menu);
  shell->setLayoutByName("M");
  shell->writeSettings();
  // The "?" would come back if the key were missing, which tells that apart from an empty name.
  EXPECT_STREQ(store.readStringEntry("MAIN", "LAYOUTMODE", "?"), "M");

  // An empty name selects the layout registered as "".
  store.writeStringEntry("MAIN", "LAYOUTMODE", "");
  EXPECT_TRUE(shell->readSettings());
  EXPECT_EQ(shell->getCurrentLayout(), plain);
  // An unregistered name keeps the current layout.
  store.writeStringEntry("MAIN", "LAYOUTMODE", "nothing");
  EXPECT_TRUE(shell->readSettings());
  EXPECT_EQ(shell->getCurrentLayout(), plain);
  store.writeStringEntry("MAIN", "LAYOUTMODE", "M");
  EXPECT_TRUE(shell->readSettings());
  EXPECT_EQ(shell->getCurrentLayout(), menu);

  // An empty section reads nothing and writes nothing.
  FX::FXSettings other;
  shell->setWindowSettings(&other, "");
  // Goes back to the layout named "" first, so that a failed read can be seen to leave it in
  // place.
  shell->setLayoutByName("");
  EXPECT_FALSE(shell->readSettings());
  EXPECT_EQ(shell->getCurrentLayout(), plain);
  shell->writeSettings();
  // Not even an empty section may appear in the store.
  EXPECT_EQ(other.no(), 0);
  // This also parts the window from the second store, which is destroyed before the window is.
  shell->setWindowSettings(nullptr, "MAIN");
  EXPECT_FALSE(shell->readSettings());
}

TEST(ShellLayouts, PartsGetTheLayoutNameAsTheStartOfTheirSettingsNames) {
  auto shell = makeShell();
  auto* plain = new TestLayout("plain");
  auto* menu = new TestLayout("menu");
  shell->addLayout("", plain);
  shell->addLayout("M", menu);
  shell->create();
  EXPECT_NE(shell->getCentrePart(), nullptr);
  EXPECT_NE(shell->getStatusBar(), nullptr);
  // The menu bar is asked for by hand, after create has made the frame and the status bar; the
  // names are listed in that order.
  EXPECT_NE(shell->createMenuBarPart(), nullptr);
  shell->setLayoutByName("M");
  EXPECT_NE(shell->createMenuBarPart(), nullptr);
  // The second layout adds its names with "M" in front, and those of the first stay in the list.
  // Under "" the names have no prefix.
  const std::vector<std::string> expected = {"HFRAME", "StatusBar", "MenubarPanel", "MHFRAME", "MStatusBar",
                                             "MMenubarPanel"};
  EXPECT_EQ(shell->getPartSettingsNames(), expected);
  shell->destroy();
}

// A shell window that keeps the flags of each refresh.
class RefreshCountingShell : public FXKShellWindow {
public:
  using FXKShellWindow::FXKShellWindow;
  // The flags are noted before the call is passed on, so the window still refreshes as usual.
  void refresh(vfx::FXuint flags) override {
    refreshes.push_back(flags);
    FXKShellWindow::refresh(flags);
  }
  std::vector<vfx::FXuint> refreshes;
};

TEST(ShellLayouts, RebuildingRemakesThePartsOnTheScreenAndForgetsAnnouncedPanes) {
  auto shell = std::make_unique<RefreshCountingShell>(&app(), "Shell", nullptr, nullptr, SHELL_ALLPARTS, 0, 0,
                                                      400, 300);
  auto* layout = new TestLayout("one");
  shell->addLayout("", layout);
  FX::FXMenuPane* defaultPane = shell->resetDefaultMenuPane();
  FX::FXMenuPane* verbPane = shell->createVerbMenu("open");
  EXPECT_EQ(shell->getMenuPanes().size(), 2u);
  // The cast reaches isAttached, which shows whether the browser still counts a pane among those
  // announced to it.
  auto* browser = dynamic_cast<FXKDocument*>(shell->getShellBrowser());
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->isAttached(defaultPane) && browser->isAttached(verbPane));
  shell->create();
  FX::FXWindow* oldCentre = shell->getCentrePart();
  ASSERT_NE(oldCentre, nullptr);
  // A nonzero id means the part exists on the X server and not just as an object.
  ASSERT_TRUE(oldCentre->id());

  // Drops the refreshes made so far, so that the list compared below holds those of the rebuild
  // alone.
  shell->refreshes.clear();
  shell->rebuildParts();
  EXPECT_TRUE(shell->getMenuPanes().empty());
  EXPECT_FALSE(browser->isAttached(defaultPane)) << "each forgotten pane is announced destroyed";
  EXPECT_FALSE(browser->isAttached(verbPane));
  EXPECT_EQ(shell->refreshes, std::vector<vfx::FXuint>{FXKBrowser::REFRESH_ALL}) << "the new parts refresh everything";
  // The panes live on: the double click and the verb menus still use them.
  EXPECT_EQ(shell->getDefaultMenuPane(), defaultPane);
  EXPECT_EQ(shell->getVerbMenu("open"), verbPane);
  ASSERT_NE(shell->getCentrePart(), nullptr);
  EXPECT_TRUE(shell->getCentrePart()->id()) << "the new parts are created on the screen";
  EXPECT_EQ(shell->getCentrePart()->getParent(), shell.get());
  shell->destroy();
}

TEST(ShellLayouts, AMissingPartLeavesWhatDependsOnItMissing) {
  auto shell = makeShell(SHELL_ALLPARTS);
  auto* layout = new TestLayout("bare");
  // Menu bar and status bar still have make set, so their absence below comes from the missing top
  // and bottom parts they would sit in.
  layout->top.make = false;
  layout->bottom.make = false;
  layout->centre.make = false;
  shell->addLayout("", layout);
  shell->create();
  EXPECT_EQ(shell->getTopPart(), nullptr);
  EXPECT_EQ(shell->getStatusBar(), nullptr);
  EXPECT_EQ(shell->createMenuBarPart(), nullptr);
  // The gap passes down the chain: no top part, so no menu bar, so no place for a title. Each step
  // answers null.
  EXPECT_EQ(shell->addMenuTitle(u"File"), nullptr);
  EXPECT_EQ(shell->createMainViewPart(), nullptr);
  EXPECT_EQ(shell->addGroup("boot", u"Boot", 0), nullptr);
  EXPECT_EQ(shell->findGroup("boot"), nullptr);
  // The left part depends on none of the missing ones and is still made.
  EXPECT_NE(shell->getLeftPart(), nullptr);
  shell->destroy();
}

}  // namespace
