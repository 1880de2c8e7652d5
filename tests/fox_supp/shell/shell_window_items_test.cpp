// The shell window's item table, its records and what the window answers
// about an item, and the shell browser that asks it.
#include <gtest/gtest.h>

#include <memory>

#include "browser_views/model/FXKShellBrowserItem.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/fox_supp/shell/shell_test_layout.h"

namespace {

using velmora_test::app;

// Fills a shell window's item table and checks what comes back, from the records themselves, from
// the window and from its browser. A record is made by createItem, handed over with addItem and
// from then on found by its verb and number together. The browser refers to items by small handle
// objects holding that same pair, and looks up titles, help and icons in the window's records. The
// window also keeps a current item, which the first addition sets and which selecting or removing
// changes. Helper objects with message maps stand in for the browser's target and for a sender
// asking for help.
std::unique_ptr<FXKShellWindow> makeShell() {
  auto shell = std::make_unique<FXKShellWindow>(&app(), "Shell", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 400, 300);
  shell->addLayout("", new shell_test::TestLayout);
  return shell;
}

// Counts what the browser tells its target.
class ChangeCounter : public FX::FXObject {
  FXDECLARE(ChangeCounter)
public:
  long onChanged(FX::FXObject*, FXSelector, void*) {
    ++changes;
    return 1;
  }
  int changes = 0;
};
// The id 0 here must match the one given to setTarget, or the notice would not reach onChanged and
// the count would stay at 0.
FXDEFMAP(ChangeCounter) ChangeCounterMap[] = {
    FXMAPFUNC(vfx::SEL_CHANGED, 0, ChangeCounter::onChanged),
};
FXIMPLEMENT(ChangeCounter, FX::FXObject, ChangeCounterMap, ARRAYNUMBER(ChangeCounterMap))

TEST(ShellItemProperties, ANewRecordNamesItsVerbAndNumber) {
  ItemProperties item(std::string("a\xE9", 2), 42);
  // Byte 0xE9 becomes the unit U+00E9; the text is not read as UTF-8, in which that byte alone
  // would be invalid.
  EXPECT_EQ(item.get("verb"), vfx::FXWString(u"a\u00E9")) << "widened byte by byte";
  EXPECT_EQ(item.get("id"), vfx::FXWString(u"42"));
  EXPECT_EQ(item.get("title", u"none"), vfx::FXWString(u"none"));
  EXPECT_EQ(item.getNarrow("missing", "def"), "def");
  item.set("title", u"Linux \u20AC");
  // U+20AC keeps only its low byte 0xAC, so six plain characters and that byte make 7. Narrowing
  // therefore loses text outside the first 256 characters.
  EXPECT_EQ(item.getNarrow("title"), std::string("Linux \xAC", 7)) << "the low byte of each unit";
  item.setNarrow("title", "Other");
  EXPECT_EQ(item.get("title"), vfx::FXWString(u"Other"));
  // Verb and number must both agree; the same number with a shorter verb is another item.
  EXPECT_TRUE(item.names(std::string("a\xE9", 2), 42));
  EXPECT_FALSE(item.names("a", 42));
}

TEST(ShellItems, TheTableKeepsTheOrderItemsCameInAndReplacesBySameVerbAndNumber) {
  auto shell = makeShell();
  // Records made one after another in memory need not be in that order.
  std::vector<ItemProperties*> made;
  for (const char* verb : {"zeta", "alpha", "mid", "alpha"}) made.push_back(shell->createItem(verb, 1));
  // Adding made[3] deletes made[1], which has the same verb and number, so made[1] must not be
  // used after this loop.
  for (ItemProperties* item : made) shell->addItem(nullptr, item);
  // The second "alpha" 1 replaces the first: the old record is deleted and
  // the new one comes last.
  ASSERT_EQ(shell->getItems().size(), 3u);
  EXPECT_EQ(shell->getItems()[0]->verb, "zeta");
  EXPECT_EQ(shell->getItems()[1]->verb, "mid");
  EXPECT_EQ(shell->getItems()[2], made[3]);
  EXPECT_EQ(shell->findItem("alpha", 1), made[3]);
  // The number is part of the key, so the right verb with another number finds nothing.
  EXPECT_EQ(shell->findItem("alpha", 2), nullptr);
  EXPECT_EQ(shell->getFirstItem(), made[0]);

  // Adding a record twice keeps one entry.
  shell->addItem(nullptr, made[0]);
  EXPECT_EQ(shell->getItems().size(), 3u);

  // A walk that removes items goes over a snapshot.
  for (ItemProperties* item : shell->itemsSnapshot())
    if (item->verb != "mid") shell->removeItem(item);
  ASSERT_EQ(shell->getItems().size(), 1u);
  EXPECT_EQ(shell->getFirstItem()->verb, "mid");
  EXPECT_EQ(shell->findItem("zeta", 1), nullptr);
}

TEST(ShellItems, TheFirstItemBecomesCurrentAndSelectedWithoutANotice) {
  auto shell = makeShell();
  ChangeCounter counter;
  FXKShellBrowser* browser = shell->getBrowser();
  // The target is set before any item is added, so a notice sent by an addition would be counted.
  browser->setTarget(&counter, 0);
  EXPECT_EQ(shell->getCurrentItem(), nullptr);

  ItemProperties* first = shell->createItem("linux", 3);
  ItemProperties* second = shell->createItem("dos", 4);
  shell->addItem(nullptr, first);
  shell->addItem(nullptr, second);
  EXPECT_EQ(shell->getCurrentItem(), first);
  // A separate object with the same verb and number is enough to find the selection: items are
  // compared by that pair, not by address.
  FXKShellBrowserItem handle("linux", 3);
  EXPECT_TRUE(browser->isInList(FXKBrowser::LIST_SELECTION, &handle));
  EXPECT_EQ(browser->getListSize(FXKBrowser::LIST_SELECTION), 1);
  // Two additions, one of which changed the current item, sent no notice; only selectItem below
  // does.
  EXPECT_EQ(counter.changes, 0);

  shell->selectItem(second);
  EXPECT_EQ(shell->getCurrentItem(), second);
  EXPECT_GT(counter.changes, 0) << "selecting tells the browser's target";
  shell->selectItem(nullptr);
  EXPECT_EQ(shell->getCurrentItem(), nullptr);

  // Removing the current item clears it; the next one added becomes current.
  shell->selectItem(second);
  // The window must drop its current item together with the record, otherwise getCurrentItem would
  // return a deleted one.
  shell->removeItem(second);
  EXPECT_EQ(shell->getCurrentItem(), nullptr);
  EXPECT_EQ(shell->findItem("dos", 4), nullptr);
  // The counter is declared after the shell and so destroyed before it; without this the browser
  // would keep a dead target while the window is taken down.
  browser->setTarget(nullptr, 0);
}

TEST(ShellItems, NumbersFollowTheHighestSeen) {
  auto shell = makeShell();
  EXPECT_EQ(shell->nextItemNumber(), 1u);
  shell->addItem(nullptr, shell->createItem("a", 10));
  // Asking uses a number up. Item 10 makes the next one 11, and adding item 5 does not lower the
  // count, so the second question gives 12 although no item 11 was added.
  EXPECT_EQ(shell->nextItemNumber(), 11u);
  shell->addItem(nullptr, shell->createItem("b", 5));
  EXPECT_EQ(shell->nextItemNumber(), 12u);
  // A record with an empty verb gets no entry: the answer is null, whatever its number.
  EXPECT_EQ(shell->addNamedItem(nullptr, shell->createItem("", 99)), nullptr);
}

TEST(ShellItems, QuestionsAboutAnItemWithoutARecordHaveTheirDefaults) {
  auto shell = makeShell();
  ItemProperties* item = shell->createItem("linux", 1);
  item->set("title", u"Linux");
  item->set("help", u"Starts Linux");
  item->set("desc", u"<b>Linux</b>");
  shell->addItem(nullptr, item);
  // Two kinds of gap are compared: "bare" has a record without a title, while "none" 7 has no
  // record at all. Both are called "Untitled".
  ItemProperties* bare = shell->createItem("bare", 1);
  shell->addItem(nullptr, bare);

  EXPECT_EQ(shell->getItemTitle("linux", 1), vfx::FXWString(u"Linux"));
  EXPECT_EQ(shell->getItemHelp("linux", 1), vfx::FXWString(u"Starts Linux"));
  EXPECT_EQ(shell->getItemDescription("linux", 1), vfx::FXWString(u"<b>Linux</b>"));
  EXPECT_EQ(shell->getItemTitle("bare", 1), vfx::FXWString(u"Untitled"));
  EXPECT_EQ(shell->getItemTitle("none", 7), vfx::FXWString(u"Untitled"));
  EXPECT_EQ(shell->getItemHelp("none", 7), vfx::FXWString());
  EXPECT_EQ(shell->getItemDescription("none", 7), vfx::FXWString());
  EXPECT_EQ(shell->getItemIcon("none", 7, ITEMICON_SMALL), nullptr);

  // Size 4 has no key: the default icon, which this window has set.
  FX::FXIcon* fallback = new FX::FXIcon(&app(), nullptr, 0, 0, 1, 1);
  shell->setDefaultIcon(fallback);
  EXPECT_EQ(shell->getItemIcon("linux", 1, 4), fallback);
  EXPECT_EQ(shell->getItemIcon("linux", 1, ITEMICON_LARGE), fallback) << "no \"icon_large\": the empty name";
  // The default icon needs a record to stand in for: without one the answer stays null, even with
  // a default set.
  EXPECT_EQ(shell->getItemIcon("none", 7, 4), nullptr);
  // The test owns the icon and the window still refers to it, so the window has to go before the
  // icon is deleted.
  shell.reset();
  delete fallback;
}

TEST(ShellBrowser, AnswersFromTheWindowsRecords) {
  auto shell = makeShell();
  ItemProperties* item = shell->createItem("linux", 1);
  item->set("title", u"Linux");
  item->set("help", u"Starts Linux");
  item->set("desc", u"Kernel");
  shell->addItem(nullptr, item);
  FXKShellBrowser* browser = shell->getBrowser();

  FXKShellBrowserItem known("linux", 1);
  // It shares the verb with the known item, so only the number keeps it from finding that record.
  FXKShellBrowserItem missing("linux", 2);
  FXKSimpleBrowserItem other(1);
  EXPECT_EQ(browser->getTitle(&known), vfx::FXWString(u"Linux"));
  EXPECT_EQ(browser->getHelp(&known), vfx::FXWString(u"Starts Linux"));
  // The second help has no text of its own in the record and repeats the first.
  EXPECT_EQ(browser->getSecondHelp(&known), vfx::FXWString(u"Starts Linux"));
  EXPECT_EQ(browser->getDescription(&known), vfx::FXWString(u"Kernel"));
  EXPECT_EQ(browser->getTitle(&missing), vfx::FXWString(u"Untitled"));
  EXPECT_EQ(browser->getHelp(&missing), vfx::FXWString());
  EXPECT_EQ(browser->getDescription(&missing), vfx::FXWString());
  EXPECT_EQ(browser->getIcon(&missing, 0), nullptr);
  EXPECT_EQ(browser->getTitle(&other), vfx::FXWString(u"Untitled")) << "an item of another kind has no record";
  EXPECT_EQ(browser->getOverlayCount(&known), 1u);
  EXPECT_EQ(browser->getOuterCounterpart(&known), nullptr);
  EXPECT_FALSE(browser->hasOuterCounterpart(&known));
}

TEST(ShellBrowser, ModelSizesBecomeTheWindowsItemSizes) {
  struct Case {
    vfx::FXint model;
    vfx::FXint window;
  };
  // Only 0, 1 and 2 have a size of their own. Anything else, negative or too large, falls back to
  // the small icon.
  const Case cases[] = {{0, ITEMICON_SMALL}, {1, ITEMICON_LARGE}, {2, ITEMICON_EXTRA}, {3, ITEMICON_SMALL},
                        {-1, ITEMICON_SMALL}, {99, ITEMICON_SMALL}};
  for (const Case& c : cases) EXPECT_EQ(FXKShellBrowser::windowIconSize(c.model), c.window) << c.model;
}

// Takes the help text a browser hands its sender.
class HelpReceiver : public FX::FXObject {
  FXDECLARE(HelpReceiver)
public:
  long onSetString(FX::FXObject*, FXSelector, void* data) {
    // The text is copied out during the call, so nothing depends on how long the browser keeps its
    // string. Null data leaves the old text.
    if (data) text = static_cast<FXString*>(data)->text();
    return 1;
  }
  std::string text;
};
FXDEFMAP(HelpReceiver) HelpReceiverMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE, HelpReceiver::onSetString),
};
FXIMPLEMENT(HelpReceiver, FX::FXObject, HelpReceiverMap, ARRAYNUMBER(HelpReceiverMap))

TEST(ShellBrowser, HelpUpdateGivesTheSenderTheCurrentItemsHelp) {
  auto shell = makeShell();
  ItemProperties* item = shell->createItem("linux", 1);
  item->set("help", u"Starts Linux");
  shell->addItem(nullptr, item);
  HelpReceiver receiver;
  // The receiver is passed as the sender, and the browser answers by sending it the string command
  // mapped above before handle returns. No item is selected here: the first one added is already
  // current.
  shell->getBrowser()->handle(&receiver, FXSEL(vfx::SEL_UPDATE, FXKBrowser::ID_QUERYHELP), nullptr);
  EXPECT_EQ(receiver.text, "Starts Linux");
}

}  // namespace
