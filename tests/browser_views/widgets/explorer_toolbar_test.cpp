/*
 * Checks a panel of tool bars: its context menu, view modes, scrolling, stored setting, and the
 * buttons on its bars. Tests build the tree from the top, with makePanel() first, then addBar() or
 * bars of their own, then showWindow(). The view mode is held by the panel and reaches the buttons
 * through a refresh, which sets their icon, text and padding. Many tests send commands straight to
 * the panel with handle(), while others use real mouse clicks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser_views/widgets/FXKExplorerButton.h"
#include "browser_views/widgets/FXKExplorerComboButton.h"
#include "browser_views/widgets/FXKExplorerToolbar.h"
#include "browser_views/widgets/FXKExplorerToolbarPanel.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using velmora_test::app;
using vfx::FXWString;

// Hears what a tool bar tells its notify target.
class Watcher : public FX::FXObject {
  // Gives the class the metaclass and message map that FOX needs to deliver messages to it;
  // FXIMPLEMENT below is the other half.
  FXDECLARE(Watcher)
public:
  // Keeps the type only and drops the ID. Returning 1 tells the sender that the message was
  // handled.
  long onNotice(FX::FXObject*, FX::FXSelector sel, void*) {
    types.push_back(FXSELTYPE(sel));
    return 1;
  }
  // In order of arrival, so a test can check both the count and the sequence.
  std::vector<FXuint> types;
};
// Only these two types with ID 0 reach onNotice(); anything else sent to the watcher is not
// recorded.
FXDEFMAP(Watcher) WatcherMap[] = {
    FXMAPFUNC(vfx::SEL_CREATE, 0, Watcher::onNotice),
    FXMAPFUNC(vfx::SEL_DESTROY, 0, Watcher::onNotice),
};
FXIMPLEMENT(Watcher, FX::FXObject, WatcherMap, ARRAYNUMBER(WatcherMap))

FX::FXIcon* makeIcon(FXint side, FXColor color) {
  // No pixels are passed in, so IMAGE_OWNED makes the icon allocate its own buffer, which
  // setPixel() then fills. IMAGE_KEEP holds on to that buffer after the icon is created.
  auto* icon = new FX::FXIcon(&app(), nullptr, 0, vfx::IMAGE_OWNED | vfx::IMAGE_KEEP, side, side);
  for (FXint y = 0; y < side; ++y)
    for (FXint x = 0; x < side; ++x) icon->setPixel(x, y, color);
  return icon;
}

// Holds one icon per size, which tests compare by pointer to see which one a button picked. The
// panel is left to each test, because its options and width differ.
class ExplorerToolbar : public testing::Test {
protected:
  void SetUp() override {
    small = makeIcon(16, FXRGB(0xc0, 0x30, 0x30));
    medium = makeIcon(24, FXRGB(0x30, 0xa0, 0x30));
    large = makeIcon(32, FXRGB(0x30, 0x30, 0xc0));
    window = vfx_test::makeMenuSizedWindow(app(), FXRGB(0xe8, 0xe8, 0xe8));
  }
  void TearDown() override {
    // An open menu is closed before its owner goes. The panel is null in a test that never calls
    // makePanel(), and the menu is null until one has been made.
    if (panel && panel->getMenu() && panel->getMenu()->shown()) panel->getMenu()->popdown();
    // The window goes before the icons, because its buttons still point to them; the fixture owns
    // the icons, and the buttons do not.
    delete window;
    delete small;
    delete medium;
    delete large;
    vfx_test::settle(app());
  }

  // The default width leaves room for a few bars. The scrolling tests pass 300 so that their bars
  // do not fit.
  void makePanel(vfx::FXuint options = 0, FXint width = 500) {
    panel = new FXKExplorerToolbarPanel(window, options | vfx::LAYOUT_FIX_X | vfx::LAYOUT_FIX_Y | vfx::LAYOUT_FIX_WIDTH |
                                                    vfx::LAYOUT_FIX_HEIGHT);
    panel->position(10, 10, width, 48);
  }

  // The bar becomes a child of the panel and is freed with the window. With buttons = 0 the caller
  // adds its own.
  FXKExplorerToolbar* addBar(const char16_t* caption, int buttons) {
    auto* bar = new FXKExplorerToolbar(panel, nullptr, EXPLORERTOOLBAR_HILITE);
    bar->setCaption(FXWString(caption));
    // The part of the caption before the tab is the label, the part after it the tip.
    for (int i = 0; i < buttons; ++i) new FXKExplorerButton(bar, FXWString(u"Back\tGo back"), small, medium, large);
    return bar;
  }

  void showWindow() {
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settle(app());
  }

  FX::FXIcon* small = nullptr;
  FX::FXIcon* medium = nullptr;
  FX::FXIcon* large = nullptr;
  FX::FXMainWindow* window = nullptr;
  FXKExplorerToolbarPanel* panel = nullptr;
};

TEST_F(ExplorerToolbar, WithoutTheMenuOptionARightClickShowsNoMenu) {
  makePanel(EXPLORERTOOLBARPANEL_NOMENU);
  addBar(u"Standard Buttons", 2);
  showWindow();
  vfx_test::clickAt(panel, panel->getWidth() - 5, 20, 3);
  EXPECT_TRUE(panel->getMenu() == nullptr || !panel->getMenu()->shown());
  // A menu pane of the test's own shows that fillMenu() itself refuses, adding no entry, and not
  // just that the click is ignored.
  vfx::FXMenuPane pane(window);
  EXPECT_FALSE(panel->fillMenu(&pane));
  EXPECT_EQ(pane.getFirst(), nullptr);
}

// Expects eight entries in a fixed order: a toggle for each enabled bar, the three icon sizes, and
// the labels switch, with separators between the groups. The toggles are aimed at the bars
// themselves and the other commands at the panel. The disabled bar has no entry.
TEST_F(ExplorerToolbar, TheMenuListsTheBarsAndTheViewModes) {
  makePanel();
  FXKExplorerToolbar* standard = addBar(u"Standard Buttons", 2);
  FXKExplorerToolbar* address = addBar(u"Address", 1);
  addBar(u"Disabled", 1)->disable();
  showWindow();
  vfx_test::clickAt(standard, 3, 3, 3);  // on the bar: it hands the click to the panel
  vfx::FXMenuPane* menu = panel->getMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->shown());
  vfx_test::settle(app(), 200);  // FOX updates the marks when idle
  vfx_test::saveScreen(std::string(VELMORA_BINARY_DIR) + "/explorer-toolbar-menu.png");

  // A null text stands for a separator, for which the other fields are ignored.
  struct Entry {
    const char* text;
    FX::FXObject* target;
    FXuint id;
    bool checked;
  };
  const Entry expected[] = {
      {"Standard Buttons", standard, vfx::FXWindow::ID_TOGGLESHOWN, true},
      {"Address", address, vfx::FXWindow::ID_TOGGLESHOWN, true},
      {nullptr, nullptr, 0, false},
      {"Small Icons", panel, FXKExplorerToolbarPanel::ID_SMALL_ICONS, false},
      {"Medium Icons", panel, FXKExplorerToolbarPanel::ID_MEDIUM_ICONS, false},
      {"Large Icons", panel, FXKExplorerToolbarPanel::ID_LARGE_ICONS, true},
      {nullptr, nullptr, 0, false},
      {"Text Labels", panel, FXKExplorerToolbarPanel::ID_TEXT_LABELS, false},
  };
  FX::FXWindow* child = menu->getFirst();
  for (const Entry& e : expected) {
    ASSERT_NE(child, nullptr);
    if (!e.text) {
      EXPECT_TRUE(child->isMemberOf(FXMETACLASS(FX::FXMenuSeparator)));
    } else {
      auto* command = dynamic_cast<FX::FXMenuCommand*>(child);
      ASSERT_NE(command, nullptr) << e.text;
      EXPECT_EQ(std::string(command->getText().text()), e.text);
      EXPECT_EQ(command->getTarget(), e.target) << e.text;
      EXPECT_EQ(command->getSelector(), e.id) << e.text;
      // Radio and check entries are separate classes in FOX, so both casts are tried; an entry
      // that is neither counts as unchecked.
      bool checked = false;
      if (auto* radio = dynamic_cast<FX::FXMenuRadio*>(child)) checked = radio->getCheck() == vfx::CHECK_ON;
      if (auto* check = dynamic_cast<FX::FXMenuCheck*>(child)) checked = check->getCheck() == vfx::CHECK_ON;
      EXPECT_EQ(checked, e.checked) << e.text;
    }
    child = child->getNext();
  }
  // Nothing may follow the last expected entry.
  EXPECT_EQ(child, nullptr);

  // Choosing "Text Labels" in the menu turns the labels on.
  FX::FXWindow* labels = menu->getLast();
  // The loop above has shown that the last entry is "Text Labels".
  vfx_test::clickAt(labels, 10, labels->getHeight() / 2);
  EXPECT_TRUE(panel->getViewMode() & VIEWMODE_LABELS);
}

// "Back\tGo back" gives the label "Back" and the tip "Go back"; "Home" has no tab, so it serves as
// both. The tip is there from the start, but the label stays empty until a refresh finds a view
// mode with labels.
TEST_F(ExplorerToolbar, ButtonsTakeTheirTipAndTextFromTheCaption) {
  makePanel();
  FXKExplorerToolbar* bar = addBar(u"Standard Buttons", 0);
  auto* back = new FXKExplorerButton(bar, FXWString(u"Back\tGo back"), small, medium, large);
  auto* home = new FXKExplorerButton(bar, FXWString(u"Home"), small, medium, large);
  auto* bare = new FXKExplorerButton(bar, FXWString(u"\t"), nullptr, nullptr, nullptr);
  EXPECT_EQ(std::string(back->getTipText().text()), "Go back");
  EXPECT_EQ(std::string(home->getTipText().text()), "Home");
  EXPECT_TRUE(back->getText().empty());
  showWindow();
  for (FXuint mode : {FXuint(VIEWMODE_LARGE), FXuint(VIEWMODE_SMALL | VIEWMODE_LABELS)}) {
    panel->setViewMode(mode);
    // The refresh carries the new mode to the buttons, so it must come after setViewMode() and
    // before the checks.
    vfx::fxrefreshchildren(panel, REFRESH_VIEWMODE);
    const bool labels = mode & VIEWMODE_LABELS;
    EXPECT_EQ(std::string(back->getText().text()), labels ? "Back" : "") << mode;
    EXPECT_EQ(back->getIcon(), labels ? small : large) << mode;
    EXPECT_EQ(back->getPadLeft(), labels ? 2 : 8) << mode;
    // Without icons the padding is 2.
    EXPECT_EQ(bare->getPadTop(), 2) << mode;
  }
  EXPECT_EQ(std::string(back->getTipText().text()), "Go back");
  // This holds in the last mode of the loop, small icons with labels.
  EXPECT_LE(back->getDefaultWidth(), FXKExplorerButton::NARROW_WIDTH);
  // A new caption clears the tip, which the next refresh takes from it.
  FX::FXString forward("Forward\tGo forward");
  back->handle(back, FXSEL(vfx::SEL_COMMAND, vfx::FXWindow::ID_SETSTRINGVALUE), &forward);
  EXPECT_TRUE(back->getTipText().empty());
  back->refresh(REFRESH_VIEWMODE);
  EXPECT_EQ(std::string(back->getTipText().text()), "Go forward");
}

// A mode that matches no icon size falls back to the large icon, while the label bit is read
// separately: 0x13 and 0xff have it, 0 and 4 do not. iconFor() is static, so no panel is needed.
TEST_F(ExplorerToolbar, DamagedViewModesMeanLargeIcons) {
  struct Case {
    FXuint mode;
    bool labels;
  } cases[] = {{0, false}, {0xff, true}, {0x13, true}, {4, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(FXKExplorerButton::iconFor(c.mode, small, medium, large), large) << c.mode;
    EXPECT_EQ((c.mode & VIEWMODE_LABELS) != 0, c.labels) << c.mode;
  }
}

// The offset is 0 at the left end and goes negative as the bars move left, down to the panel width
// minus the content width. For a content of 1000 in a panel of 300 that would be -700. Each arrow
// is shown only while there is something left to scroll to on its side.
TEST_F(ExplorerToolbar, TheArrowsScrollWithinTheEnds) {
  makePanel(0, 300);
  for (int i = 0; i < 8; ++i) addBar(u"Bar", 2);
  showWindow();
  panel->layout();
  const FXint available = panel->getWidth();
  ASSERT_GT(panel->getContentWidth(), available);
  EXPECT_FALSE(panel->getLeftArrow()->shown());
  EXPECT_TRUE(panel->getRightArrow()->shown());
  // A real click on the right arrow scrolls one step.
  FX::FXWindow* right = panel->getRightArrow();
  vfx_test::clickAt(right, right->getWidth() / 2, right->getHeight() / 2);
  EXPECT_EQ(panel->getOffset(), -FXKExplorerToolbarPanel::SCROLL_STEP);
  EXPECT_TRUE(panel->getLeftArrow()->shown());
  // Far more steps than needed, so the last ones push against the end and must not move past it.
  for (int i = 0; i < 100; ++i) panel->handle(right, FXSEL(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_SCROLL_RIGHT), nullptr);
  EXPECT_EQ(panel->getOffset(), available - panel->getContentWidth());
  EXPECT_FALSE(panel->getRightArrow()->shown());
  vfx_test::settle(app());
  vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/explorer-toolbar-scrolled.png");
  // The ID picks the direction: the sender is still the right arrow.
  for (int i = 0; i < 100; ++i) panel->handle(right, FXSEL(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_SCROLL_LEFT), nullptr);
  EXPECT_EQ(panel->getOffset(), 0);
  EXPECT_FALSE(panel->getLeftArrow()->shown());
}

// A hundred bars whose captions (bar and button) are empty, only tabs, very
// long or in other scripts: the arrows stay within the ends in every view
// mode, and the menu lists every bar.
TEST_F(ExplorerToolbar, AHundredBarsWithOddCaptions) {
  // Far wider than the panel, to test a single button that cannot fit.
  const std::u16string longCaption(400, u'W');
  const std::u16string captions[] = {u"", u"\t", u"\t\t\t", longCaption, u"\u0628\u062f\u0621\tTip",
                                     u"\u542f\u52a8\t\u63d0\u793a", u"e\u0301\U0001F600"};
  makePanel(0, 300);
  std::vector<FXKExplorerToolbar*> bars;
  for (int i = 0; i < 100; ++i) {
    // There are seven captions, so bar 7 starts again with the first.
    const std::u16string& caption = captions[i % (sizeof captions / sizeof captions[0])];
    FXKExplorerToolbar* bar = addBar(caption.c_str(), 0);
    // Varies which icons are missing: bar 1 has all three, bar 2 lacks the small one, bar 3 the
    // large one, and bars 0, 6, 12 and so on have just the medium one.
    new FXKExplorerButton(bar, FXWString(caption), i % 2 ? small : nullptr, medium, i % 3 ? large : nullptr);
    bars.push_back(bar);
  }
  showWindow();
  FX::FXWindow* arrow = panel->getRightArrow();
  for (FXuint mode : {FXuint(VIEWMODE_LARGE | VIEWMODE_LABELS), FXuint(VIEWMODE_SMALL)}) {
    // Adds the mode to any failure message inside the loop.
    SCOPED_TRACE(mode);
    panel->setViewMode(mode);
    vfx::fxrefreshchildren(panel, REFRESH_VIEWMODE);
    panel->layout();
    // The lowest offset allowed; if it were not negative, everything would fit and the loops below
    // would test nothing.
    const FXint least = panel->getWidth() - panel->getContentWidth();
    ASSERT_LT(least, 0);
    // Runs until the arrow hides, with a cap so that an arrow that never hides cannot hang the
    // test. The offset is checked after every step, not just at the end.
    for (int i = 0; i < 2000 && panel->getRightArrow()->shown(); ++i) {
      panel->handle(arrow, FXSEL(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_SCROLL_RIGHT), nullptr);
      ASSERT_GE(panel->getOffset(), least);
    }
    EXPECT_EQ(panel->getOffset(), least);
    for (int i = 0; i < 2000 && panel->getLeftArrow()->shown(); ++i)
      panel->handle(arrow, FXSEL(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_SCROLL_LEFT), nullptr);
    EXPECT_EQ(panel->getOffset(), 0);
  }
  vfx::FXMenuPane pane(panel);
  ASSERT_TRUE(panel->fillMenu(&pane));
  int toggles = 0;
  // Bars are counted by the selector, since several captions are empty or repeated and could not
  // tell them apart.
  for (FX::FXWindow* child = pane.getFirst(); child; child = child->getNext())
    if (child->getSelector() == vfx::FXWindow::ID_TOGGLESHOWN) ++toggles;
  EXPECT_EQ(toggles, 100);
}

// Choosing the size already in use must not throw the user back to the left end; only a real
// change resets the offset.
TEST_F(ExplorerToolbar, TheCurrentSizeAgainKeepsTheOffset) {
  makePanel(0, 300);
  for (int i = 0; i < 8; ++i) addBar(u"Bar", 2);
  showWindow();
  panel->layout();
  panel->handle(panel, FXSEL(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_SCROLL_RIGHT), nullptr);
  ASSERT_EQ(panel->getOffset(), -FXKExplorerToolbarPanel::SCROLL_STEP);
  panel->handle(panel, FXSEL(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_LARGE_ICONS), nullptr);
  EXPECT_EQ(panel->getOffset(), -FXKExplorerToolbarPanel::SCROLL_STEP);
  EXPECT_EQ(panel->getViewMode(), FXuint(VIEWMODE_LARGE));
  // Another size resets the offset and reaches the buttons.
  panel->handle(panel, FXSEL(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_SMALL_ICONS), nullptr);
  EXPECT_EQ(panel->getOffset(), 0);
  EXPECT_EQ(panel->getViewMode(), FXuint(VIEWMODE_SMALL));
  // The last child of the panel is the bar added last. The cast and the check after it guard
  // against a different child order.
  auto* button = dynamic_cast<FXKExplorerButton*>(panel->getLast()->getFirst());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getIcon(), small);
}

TEST_F(ExplorerToolbar, TheViewModeIsASetting) {
  FX::FXSettings store;
  store.writeIntEntry("Toolbars", "ViewMode", 0x13);
  makePanel();
  EXPECT_FALSE(panel->readSettings());  // no settings yet
  panel->setWindowSettings(&store, "Toolbars");
  ASSERT_TRUE(panel->readSettings());
  // The stored number is taken over as it is, even though it matches no icon size; the fallback to
  // large icons happens only when a button picks its icon.
  EXPECT_EQ(panel->getViewMode(), 0x13u);
  panel->setViewMode(VIEWMODE_MEDIUM);
  panel->writeSettings();
  // The default of 0 differs from the expected value, so a missing entry would fail here.
  EXPECT_EQ(store.readIntEntry("Toolbars", "ViewMode", 0), VIEWMODE_MEDIUM);
  // An empty section stores nothing.
  panel->setWindowSettings(&store, "");
  EXPECT_FALSE(panel->readSettings());
}

TEST_F(ExplorerToolbar, ABarTellsItsTargetOfItsCreationAndDestruction) {
  makePanel();
  Watcher watcher;
  auto* bar = new FXKExplorerToolbar(panel, &watcher);
  new FXKExplorerButton(bar, FXWString(u"Home"), small, medium, large);
  showWindow();
  // Checked with ASSERT because the next line indexes the vector.
  ASSERT_EQ(watcher.types.size(), 1u);
  EXPECT_EQ(watcher.types[0], FXuint(vfx::SEL_CREATE));
  // destroy() gives up only the window behind the bar. The object itself lives on until TearDown()
  // deletes the main window.
  bar->destroy();
  ASSERT_EQ(watcher.types.size(), 2u);
  EXPECT_EQ(watcher.types[1], FXuint(vfx::SEL_DESTROY));
}

// The button with the 16 pixel icon is stretched to the width of the one with 32. The bar's
// default width therefore counts the wide button twice, plus the separator, which keeps its own
// width.
TEST_F(ExplorerToolbar, ButtonsOfABarShareTheWidestWidth) {
  makePanel();
  auto* bar = new FXKExplorerToolbar(panel);
  auto* narrow = new FXKExplorerButton(bar, FXWString(u"A"), small, small, small);
  auto* wide = new FXKExplorerButton(bar, FXWString(u"B"), large, large, large);
  auto* separator = new FX::FXVerticalSeparator(bar);
  showWindow();
  bar->layout();
  EXPECT_EQ(narrow->getWidth(), wide->getWidth());
  EXPECT_EQ(separator->getWidth(), separator->getDefaultWidth());
  EXPECT_EQ(bar->getDefaultWidth(), 2 * wide->getDefaultWidth() + separator->getDefaultWidth());
  EXPECT_EQ(bar->getDefaultHeight(), wide->getDefaultHeight());
}

TEST_F(ExplorerToolbar, NoBarsNoWidthNoArrows) {
  makePanel();
  showWindow();
  panel->layout();
  EXPECT_EQ(panel->getDefaultWidth(), 0);
  EXPECT_FALSE(panel->getLeftArrow()->shown());
  EXPECT_FALSE(panel->getRightArrow()->shown());
  // With no content, panel width minus content width is positive, 500 - 0, so the offset has to be
  // held at 0 as well.
  panel->handle(panel, FXSEL(vfx::SEL_COMMAND, FXKExplorerToolbarPanel::ID_SCROLL_RIGHT), nullptr);
  EXPECT_EQ(panel->getOffset(), 0);
}

// The combo button follows the same caption and refresh rules as a plain button, but its padding
// is uneven, 3 on the left and 17 on the right, and its width has a limit of its own.
TEST_F(ExplorerToolbar, AComboButtonTakesTheViewModeToo) {
  makePanel();
  auto* bar = new FXKExplorerToolbar(panel);
  auto* combo = new FXKExplorerComboButton(bar, FXWString(u"Views\tChange the view"), small, medium, large);
  showWindow();
  EXPECT_EQ(std::string(combo->getTipText().text()), "Change the view");
  panel->setViewMode(VIEWMODE_MEDIUM | VIEWMODE_LABELS);
  vfx::fxrefreshchildren(panel, REFRESH_VIEWMODE);
  EXPECT_EQ(combo->getIcon(), medium);
  EXPECT_EQ(std::string(combo->getText().text()), "Views");
  EXPECT_EQ(combo->getPadLeft(), 3);
  EXPECT_EQ(combo->getPadRight(), 17);
  EXPECT_LE(combo->getDefaultWidth(), FXKExplorerComboButton::MAX_WIDTH);
}

}  // namespace
