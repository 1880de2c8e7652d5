// The shell window's menus, its icon and font caches, and the activation of
// an item's default entry.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "browser_views/model/FXKShellBrowserItem.h"
#include "fox_supp/app/FXKResourceManager.h"
#include "fox_supp/menu_files/ItemRecord.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/fox_supp/shell/shell_test_handler.h"
#include "tests/fox_supp/shell/shell_test_layout.h"

namespace {

using shell_test::CountingHandler;
using velmora_test::app;

// Knows the icons of `names`, makes each once, and counts every request.
class CountingResources : public FXKResourceManager {
public:
  // The icons map owns what getIcon made. Callers get plain pointers that end with this object, so
  // they must not delete them.
  ~CountingResources() override {
    for (auto& made : icons) delete made.second;
  }
  FX::FXIcon* getIcon(const char* name, vfx::FXuint, vfx::FXColor) override {
    // Counted before the lookup, so requests for missing icons and for icons already made count
    // too. A count that stays put means the window answered from its own cache.
    ++requests[name];
    // A match at position 0 is a prefix test: "missing.png" gives null, "found.png" gets an icon.
    if (std::string(name).rfind("missing", 0) == 0) return nullptr;
    // The lookup inserts a null slot for a new name, and the reference lets the next line fill
    // that same slot. Later requests get the same pointer, so tests can compare icons by address.
    FX::FXIcon*& icon = icons[name];
    if (!icon) icon = new FX::FXIcon(&app(), nullptr, 0, 0, 16, 16);
    return icon;
  }
  FX::FXImage* getImage(const char*, vfx::FXuint) override { return nullptr; }
  std::map<std::string, int> requests;
  std::map<std::string, FX::FXIcon*> icons;
};

// The instance is made on the first call and shared by the tests of this file, so its counts add
// up across them. A test that expects an exact count needs icon names that no other test requests.
CountingResources& resources() {
  static CountingResources* installed = [] {
    auto* made = new CountingResources;
    app().setResourceManager(made);
    return made;
  }();
  return *installed;
}

// The counting resources are installed before the window exists, so its icon requests reach them
// from the start.
std::unique_ptr<FXKShellWindow> makeShell() {
  resources();
  auto shell = std::make_unique<FXKShellWindow>(&app(), "Shell", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 400, 300);
  shell->addLayout("", new shell_test::TestLayout);
  return shell;
}

// The verb decides what the record becomes: without one, addMenuEntry treats it as a separator,
// even though the title here still says "Entry".
ItemRecord entry(const std::string& verb, vfx::FXuint flags = 0, const char16_t* title = u"Entry") {
  ItemRecord record;
  record.verb = verb;
  record.flags = flags;
  record.title = title;
  return record;
}

TEST(ShellMenus, ASecondVerbMenuReplacesTheFirst) {
  auto shell = makeShell();
  FX::FXMenuPane* first = shell->createVerbMenu("linux");
  // Taken while the first pane is listed. Replacing it removes one pane and adds one, so the size
  // must come out equal; a leftover pane would make it one larger.
  const size_t announced = shell->getMenuPanes().size();
  FX::FXMenuPane* second = shell->createVerbMenu("linux");
  EXPECT_NE(first, second);
  EXPECT_EQ(shell->getVerbMenu("linux"), second);
  EXPECT_EQ(shell->getMenuPanes().size(), announced) << "the first pane left the list when it was deleted";
  EXPECT_EQ(shell->getVerbMenus().size(), 1u);
  // A verb without a pane of its own gets the default pane.
  FX::FXMenuPane* fallback = shell->resetDefaultMenuPane();
  EXPECT_EQ(shell->getVerbMenu("other"), fallback);
  FX::FXMenuPane* renewed = shell->resetDefaultMenuPane();
  EXPECT_EQ(shell->getDefaultMenuPane(), renewed);
}

TEST(ShellMenus, EntriesCarryTheirFlagsAsOptionsAndMarks) {
  auto shell = makeShell();
  FX::FXMenuPane* pane = shell->resetDefaultMenuPane();
  // The pane is still empty, so the call gives null and adds no child. The same record makes a
  // separator further down, once entries precede it.
  EXPECT_EQ(shell->addMenuEntry(pane, entry("")), nullptr) << "a separator never starts a pane";
  EXPECT_EQ(pane->getFirst(), nullptr);

  // One entry's flags and the marks expected of it. The view control mark does not follow from the
  // flags alone: "plain" and "exit" both have 0 but differ in it.
  struct Case {
    std::string verb;
    vfx::FXuint flags;
    bool isDefault;
    bool autohide;
    bool viewControl;
  };
  const Case cases[] = {
      {"plain", 0, false, false, true},
      {"default", MENUITEM_DEFAULT, true, false, true},
      {"hidden", MENUITEM_AUTOHIDE, false, true, true},
      {"both", MENUITEM_DEFAULT | MENUITEM_AUTOHIDE, true, true, true},
      {"text", MENUITEM_TEXTALWAYS, false, false, true},
      {"nobrowser", MENUITEM_NOBROWSER, false, false, false},
      {"exit", 0, false, false, false},  // bound to the window: no view control
  };
  for (const Case& c : cases) {
    auto* made = dynamic_cast<FX::FXMenuCommand*>(shell->addMenuEntry(pane, entry(c.verb, c.flags)));
    ASSERT_NE(made, nullptr) << c.verb;
    EXPECT_TRUE(made->getMenuStyle() & vfx::MENU_ENTRY) << c.verb;
    EXPECT_EQ(vfx::fxisdefaultentry(made), c.isDefault) << c.verb;
    EXPECT_EQ((made->getMenuStyle() & vfx::MENU_ENTRY_AUTOHIDE) != 0, c.autohide) << c.verb;
    EXPECT_EQ(vfx::fxisviewcontrol(made), c.viewControl) << c.verb;
    // The target is the verb core for all the cases, "exit" included, and the selector is the
    // verb's id. That pair is how a chosen entry finds its handler.
    EXPECT_EQ(made->getTarget(), shell->getVerbCore());
    EXPECT_EQ(made->getSelector(), shell->getVerbId(c.verb));
  }
  auto* separator = shell->addMenuEntry(pane, entry(""));
  EXPECT_NE(dynamic_cast<FX::FXMenuSeparator*>(separator), nullptr);
  EXPECT_TRUE(vfx::fxisviewcontrol(pane));
  EXPECT_EQ(shell->addMenuEntry(nullptr, entry("plain")), nullptr);
}

TEST(ShellMenus, CaptionsKeepTheirHotKeyAndHelp) {
  auto shell = makeShell();
  FX::FXMenuPane* pane = shell->resetDefaultMenuPane();
  // One title carries three parts: U+2382 marks the hot key letter after it, and the tab divides
  // caption from accelerator. The caption comes out as "Start", without the mark, and the
  // accelerator as "Ctrl+S".
  ItemRecord record = entry("start", 0, u"\u2382Start\tCtrl+S");
  record.help = u"Starts the machine";
  auto* made = dynamic_cast<FX::FXMenuCommand*>(shell->addMenuEntry(pane, record));
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->getText().text(), "Start");
  EXPECT_STREQ(made->getAccelText().text(), "Ctrl+S");
  EXPECT_STREQ(made->getHelpText().text(), "Starts the machine");
}

TEST(ShellMenus, StandardItemsByName) {
  auto shell = makeShell();
  FX::FXMenuPane* pane = shell->resetDefaultMenuPane();
  auto* toolbars = dynamic_cast<FX::FXMenuCascade*>(shell->addStandardItemsByName(pane, "dmx:toolbar"));
  ASSERT_NE(toolbars, nullptr);
  EXPECT_STREQ(toolbars->getText().text(), "Toolbars");
  EXPECT_EQ(toolbars->getMenu(), shell->getToolbarsPane());
  // getMenuPane resolves a cascade to the pane it opens, here the shared toolbars pane rather than
  // one made for this cascade.
  EXPECT_EQ(shell->getMenuPane(toolbars), shell->getToolbarsPane());

  // Neither name adds a widget, hence the null. Both make the given pane the view entries pane
  // instead, and a new pane for each pass shows that the later call takes over from the earlier
  // one.
  for (const char* name : {"iconview", "anything"}) {
    FX::FXMenuPane* other = shell->createVerbMenu(name);
    EXPECT_EQ(shell->addStandardItemsByName(other, name), nullptr) << name;
    EXPECT_EQ(shell->getViewEntriesPane(), other) << name;
  }
}

TEST(ShellMenus, CascadesAndTitles) {
  auto shell = makeShell();
  FX::FXMenuPane* pane = shell->resetDefaultMenuPane();
  auto* cascade = dynamic_cast<FX::FXMenuCascade*>(shell->addMenuCascade(pane, entry("more", 0, u"More")));
  ASSERT_NE(cascade, nullptr);
  FX::FXMenuPane* inner = shell->getMenuPane(cascade);
  ASSERT_NE(inner, nullptr);
  EXPECT_NE(shell->addMenuEntry(cascade, entry("deep")), nullptr) << "a cascade stands for its pane";
  // An entry added to the cascade must land in its inner pane. The 0 stands in for an empty pane,
  // so a failure is reported instead of a null pointer being used.
  EXPECT_EQ(inner->getFirst() ? inner->getFirst()->getSelector() : 0u, shell->getVerbId("deep"));

  auto* title = dynamic_cast<FX::FXMenuTitle*>(shell->addMenuTitle(u"\u2382File"));
  ASSERT_NE(title, nullptr);
  EXPECT_NE(shell->getMenuBar(), nullptr) << "the menu bar is made for the first title";
  EXPECT_EQ(title->getParent(), shell->getMenuBar());
  EXPECT_NE(shell->getMenuPane(title), nullptr);
  // The shell itself is neither a cascade nor a title, so no pane belongs to it.
  EXPECT_EQ(shell->getMenuPane(shell.get()), nullptr);
}

TEST(ShellMenus, IconsLoadOnceAndMissingOnesAreTriedAgain) {
  auto shell = makeShell();
  CountingResources& r = resources();
  FX::FXIcon* found = shell->getIcon(u"found.png");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(shell->getIcon(u"found.png"), found);
  EXPECT_EQ(r.requests["found.png"], 1);
  EXPECT_EQ(shell->getIcon(u"missing.png"), nullptr);
  EXPECT_EQ(shell->getIcon(u"missing.png"), nullptr);
  // A null result is not cached: two calls make two requests, where "found.png" stayed at one. An
  // icon that turns up later can therefore still be found.
  EXPECT_EQ(r.requests["missing.png"], 2);
  EXPECT_EQ(shell->getIcon(u""), shell->getDefaultIcon());

  ItemRecord record = entry("iconic");
  // With just the small name set, the small icon is found, while the large kind and the unknown
  // kind 7 both give null.
  record.iconSmall = "found.png";
  EXPECT_EQ(shell->getDefinitionIcon(record, ITEMICON_SMALL), found);
  EXPECT_EQ(shell->getDefinitionIcon(record, ITEMICON_LARGE), nullptr) << "no large name";
  EXPECT_EQ(shell->getDefinitionIcon(record, 7), nullptr);

  ItemProperties* item = shell->createItem("linux", 1);
  item->set("icon_large", u"found.png");
  shell->addItem(nullptr, item);
  EXPECT_EQ(shell->getBrowser()->getIcon(nullptr, 1), nullptr);
  // The handle carries just a verb and a number. The browser uses them to find the record added
  // above and reads its icon_large; size 0 gives null because the record has no small icon.
  FXKShellBrowserItem handle("linux", 1);
  EXPECT_EQ(shell->getBrowser()->getIcon(&handle, 1), found) << "the model's large is the window's large";
  EXPECT_EQ(shell->getBrowser()->getIcon(&handle, 0), nullptr);
  // The window leaves the icons to the resources.
  shell.reset();
  EXPECT_EQ(r.icons.at("found.png")->getWidth(), 16);
}

TEST(ShellMenus, FontsAreMadeOncePerDescription) {
  auto shell = makeShell();
  vfx::FXFontDesc desc;
  shell->getDefaultFontDesc(desc);
  EXPECT_TRUE(desc.face.empty());
  EXPECT_GT(desc.size, 0u);
  desc.face = "Sans";
  FX::FXFont* font = shell->getFont(desc);
  ASSERT_NE(font, nullptr);
  vfx::FXFontDesc trailing = desc;
  // The explicit length keeps the embedded zero: 4 letters, the zero and 4 more make 9. Without it
  // the string would end at "Sans" and the test would compare two equal descriptions.
  trailing.face = std::string("Sans\0junk", 9);
  EXPECT_EQ(shell->getFont(trailing), font) << "what follows the face's end does not count";
  vfx::FXFontDesc bigger = desc;
  bigger.size += 20;
  EXPECT_NE(shell->getFont(bigger), font);
}

TEST(ShellActivation, RunsThePanesFirstEnabledDefaultEntry) {
  auto shell = makeShell();
  int off = 0, on = 0, plain = 0;
  shell->setVerbHandler("off", new CountingHandler(&off, false));
  shell->setVerbHandler("on", new CountingHandler(&on, true));
  shell->setVerbHandler("plain", new CountingHandler(&plain, true));
  FX::FXMenuPane* pane = shell->resetDefaultMenuPane();
  // The order matters: "plain" comes first but is no default, "off" is a default but disabled, so
  // the search has to pass over both to reach "on".
  shell->addMenuEntry(pane, entry("plain"));
  shell->addMenuEntry(pane, entry("off", MENUITEM_DEFAULT));
  shell->addMenuEntry(pane, entry("on", MENUITEM_DEFAULT));

  FXKShellBrowserItem item("linux", 1);  // no pane of its own: the default pane
  // The message goes straight to the window's handler, so no window has to be created or shown.
  // The result 1 means handled, not that an entry ran.
  EXPECT_EQ(shell->handle(nullptr, FXSEL(vfx::SEL_DOUBLECLICKED, FXKShellWindow::ID_MAINVIEW), &item), 1);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, 0);
  EXPECT_EQ(plain, 0);
  // Without an item the message still counts as handled, but nothing runs and the counter stays at
  // 1.
  EXPECT_EQ(shell->handle(nullptr, FXSEL(vfx::SEL_DOUBLECLICKED, FXKShellWindow::ID_MAINVIEW), nullptr), 1);
  EXPECT_EQ(on, 1);

  // A verb's own pane wins over the default pane.
  int own = 0;
  shell->setVerbHandler("own", new CountingHandler(&own, true));
  shell->addMenuEntry(shell->createVerbMenu("linux"), entry("own", MENUITEM_DEFAULT));
  shell->handle(nullptr, FXSEL(vfx::SEL_DOUBLECLICKED, FXKShellWindow::ID_MAINVIEW), &item);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(on, 1);
}

TEST(ShellActivation, ADefaultEntryWhoseVerbHasNoHandlerRunsNothing) {
  auto shell = makeShell();
  FX::FXMenuPane* pane = shell->resetDefaultMenuPane();
  FX::FXWindow* orphan = shell->addMenuEntry(pane, entry("orphan", MENUITEM_DEFAULT));
  FXKShellBrowserItem item("linux", 1);
  // The click comes before the check of the entry's state, because the entry is updated, and so
  // disabled, in the course of handling it.
  EXPECT_EQ(shell->handle(nullptr, FXSEL(vfx::SEL_DOUBLECLICKED, FXKShellWindow::ID_MAINVIEW), &item), 1);
  EXPECT_FALSE(orphan->isEnabled()) << "its update disabled it";
  // Without any pane there is nothing to run either.
  auto bare = makeShell();
  EXPECT_EQ(bare->handle(nullptr, FXSEL(vfx::SEL_DOUBLECLICKED, FXKShellWindow::ID_MAINVIEW), &item), 1);
}

TEST(ShellMenus, PanesSurviveALayoutSwitchAndAreFreedOnce) {
  // Under ASan a pane freed twice, or used after the parts were rebuilt,
  // shows here.
  auto shell = makeShell();
  shell->addLayout("M", new shell_test::TestLayout);
  FX::FXMenuPane* pane = shell->resetDefaultMenuPane();
  int runs = 0;
  shell->setVerbHandler("go", new CountingHandler(&runs, true));
  // The pane gets a command, a cascade and the toolbars item, and the menu bar a title, so the
  // switch has to cope with panes held in different ways.
  shell->addMenuEntry(pane, entry("go", MENUITEM_DEFAULT));
  shell->addMenuCascade(pane, entry("more"));
  shell->addStandardItems(pane, STANDARD_TOOLBARS);
  shell->addMenuTitle(u"File");
  shell->create();
  shell->setLayoutByName("M");
  EXPECT_EQ(shell->getToolbarsPane(), nullptr) << "forgotten with the parts";
  FXKShellBrowserItem item("x", 1);
  // The default pane was filled before the switch, and its entry must still be found and run
  // afterwards.
  shell->handle(nullptr, FXSEL(vfx::SEL_DOUBLECLICKED, FXKShellWindow::ID_MAINVIEW), &item);
  EXPECT_EQ(runs, 1);
  // The toolbars pane was dropped with the old parts, so the item is added again to give the
  // second switch one to drop too.
  shell->addStandardItems(pane, STANDARD_TOOLBARS);
  shell->setLayoutByName("");
  shell->destroy();
}

}  // namespace
