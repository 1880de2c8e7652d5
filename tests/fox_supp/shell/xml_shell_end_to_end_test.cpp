// A menu file like the boot menu's loaded into an 800 by 600 XML shell
// window under the menu layout: the default menu, the groups with their
// items and fonts, a screenshot (build folder), and a real double click on
// the first item running the file's "execute" entry.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "fox_supp/shell/layouts/FXKShellLayoutBase.h"
#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"
#include "fox_supp/verb_processor/FXKVerbHandler.h"
#include "tests/fox_supp/shell/xml_shell_test_support.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

using namespace xml_shell_test;

// The tests below count on this text: one menu entry, two groups, and three items told apart by
// the numbers 1 to 3. The first item has both attributes and child elements, so that both ways of
// giving a property are covered.
const char kMenuFile[] =
    "<dmx:menu name='menu_default'>"
    "<dmx:item verb='execute' flags='default' title='&#x2382;Start' help='Starts the selected item.'/>"
    "</dmx:menu>"
    "<group verb='main' title='Choose what to start'>"
    "<dmx:item verb='boot' id='1' name='continue' timeout='10'><title>Continue</title>"
    "<description>Starts the installed system.</description><help>Continue booting.</help></dmx:item>"
    "<separator/>"
    "<dmx:item verb='boot' id='2' name='linux'><title>Linux</title><help>Starts Linux.</help></dmx:item>"
    "</group>"
    "<group verb='system' title='System' flags='collapsed'><font size='+20' weight='bold'/>"
    "<dmx:item verb='boot' id='3' name='shutdown'><title>Switch off</title></dmx:item>"
    "</group>";

// Counts its runs in an integer of the test, so the result can be read without keeping a pointer
// to the handler. That integer must be alive whenever the verb is executed.
class CountingHandler : public FXKVerbHandler {
public:
  explicit CountingHandler(int* runs) : runs_(runs) {}
  long doExecute(void*) override {
    ++*runs_;
    return 1;
  }
  long doUpdate(Processor::VerbControl* control, void*) override {
    // The control may be null, so it is tested first. Enabling it reports the verb as available.
    if (control) control->enable(true);
    return 1;
  }

private:
  int* runs_;
};

// Handles events for at least the given time instead of stopping at the first empty queue, because
// the display server may deliver further events a little later. The short sleep keeps the loop
// from spinning, and the steady clock is not disturbed by changes of the system time.
void settle(int milliseconds = 100) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    velmora_test::app().runWhileEvents();
    velmora_test::app().flush(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

class XmlShellEndToEnd : public testing::Test {
protected:
  void SetUp() override {
    window = new FXKXMLShellWindow(&velmora_test::app(), "Menu", SHELL_ALLPARTS, 0, 0, 800, 600);
    // The window's present layouts are removed before the menu layout is added, and the files are
    // loaded only after that, so the groups go into the view of the menu layout.
    window->deleteLayouts();
    window->addLayout("", new FXKShellLayoutMenu(window, vfx::DECOR_NONE, 0));
    doc = menuFile(kMenuFile);
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests may rely
    // on both loads having worked.
    ASSERT_TRUE(window->loadMenu(*doc, "menu_default"));
    ASSERT_TRUE(window->loadGroup(*doc, ""));
  }
  void TearDown() override { delete window; }

  FXKXMLShellWindow* window = nullptr;
  // Kept for the whole test, because the layout test loads the same document a second time.
  XmlDocumentPtr doc;
};

TEST_F(XmlShellEndToEnd, TheDefaultPaneHoldsTheStartEntry) {
  FX::FXMenuPane* pane = window->getDefaultMenuPane();
  ASSERT_EQ(describe(pane), "Start");
  auto* start = dynamic_cast<vfx::FXMenuCommand*>(pane->getFirst());
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(vfx::fxisdefaultentry(start));
  EXPECT_EQ(start->getTarget(), static_cast<FX::FXObject*>(window->getVerbCore()));
  // The window's own seven verbs come first.
  EXPECT_EQ(window->getVerbId("execute"), 8u);
  EXPECT_EQ(start->getSelector(), 8u);
  EXPECT_EQ(start->getHelpText(), FXString("Starts the selected item."));
  EXPECT_EQ(start->getTipText(), FXString("Starts the selected item."));
  EXPECT_TRUE(vfx::fxisviewcontrol(start));
}

TEST_F(XmlShellEndToEnd, TheGroupsHoldTheItemsWithTheirProperties) {
  FXKShellCategoryView* view = window->getMainView();
  ASSERT_NE(view, nullptr);
  FXKBrowserViewGroup* main = window->findGroup("main");
  FXKBrowserViewGroup* system = window->findGroup("system");
  ASSERT_TRUE(main && system);
  // The lookup takes the group as well, so an item that landed in the wrong group would not be
  // found.
  EXPECT_NE(view->findItem(main, "boot", 1), nullptr);
  EXPECT_NE(view->findItem(main, "boot", 2), nullptr);
  EXPECT_NE(view->findItem(system, "boot", 3), nullptr);
  ASSERT_EQ(window->getItems().size(), 3u);  // the separator added none
  ItemProperties* first = window->findItem("boot", 1);
  EXPECT_EQ(first->get("title").toUTF8(), "Continue");
  // The text of the description element is stored under the shorter key "desc".
  EXPECT_EQ(first->get("desc").toUTF8(), "Starts the installed system.");
  // The timeout is compared as text, in the form the file gives it.
  EXPECT_EQ(first->get("timeout").toUTF8(), "10");
  EXPECT_EQ(first->get("name").toUTF8(), "continue");
  auto* collapsed = dynamic_cast<FXKIconGroup*>(system);
  ASSERT_NE(collapsed, nullptr);
  EXPECT_EQ(collapsed->getExpandState(), 1);
  EXPECT_TRUE(collapsed->getState() & FXKIconGroup::STATE_COLLAPSED);
  // "system" has a font of its own: the window's default, 20 larger, bold.
  vfx::FXFontDesc normal;
  window->getDefaultFontDesc(normal);
  FX::FXFont* own = collapsed->getGroupFont();
  ASSERT_NE(own, nullptr);
  // "main" has no font element, so a shared font object would mean that the setting of "system"
  // had spread to it.
  EXPECT_NE(own, dynamic_cast<FXKIconGroup*>(main)->getGroupFont());
  // The sign in '+20' makes the size relative: with a default size of 90 the group would have 110,
  // not 20.
  EXPECT_EQ(own->getSize(), normal.size + 20);
  EXPECT_EQ(own->getWeight(), static_cast<FX::FXuint>(FX::FXFont::Bold));
  EXPECT_EQ(window->getMenuFileLimits().count(MenuFileLimits::GROUPS), 2u);
}

TEST_F(XmlShellEndToEnd, ADoubleClickOnTheFirstItemRunsExecute) {
  int runs = 0;
  // The handler is set for "execute", the verb of the default menu entry, and not for "boot", the
  // verb of the item. The double click has to find its way from the item to that entry.
  window->setVerbHandler("execute", new CountingHandler(&runs));
  window->create();
  window->show(vfx::PLACEMENT_DEFAULT);
  // Time for the window to be mapped and painted; the screenshot and the element positions below
  // depend on it.
  settle(300);
  ASSERT_TRUE(window->shown());
  EXPECT_TRUE(vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/velmora-xml-shell-menu.png"));

  FXKShellCategoryView* view = window->getMainView();
  FXKIconItem* item = view->findItem("boot", 1);
  ASSERT_NE(item, nullptr);
  // Without simulated input the clicks would do nothing, and the test would fail at the count with
  // no hint of the cause.
  ASSERT_TRUE(vfx_test::hasTestInput(velmora_test::app()));
  // The element's middle in content coordinates, then on the screen.
  vfx::FXPoint32 middle{item->getWidth() / 2, item->getHeight() / 2};
  // Each position is relative to the parent, so the offsets are summed from the item up to the
  // topmost element. An item 40 wide at x 10 in a group at x 5 has its middle at 20 + 10 + 5 = 35.
  for (const FXKTerminal* e = item; e; e = e->getParent()) {
    middle.x += e->getX();
    middle.y += e->getY();
  }
  view->contentToWindow(middle);
  FXint x = 0, y = 0;
  // The pointer is moved in screen coordinates, hence the translation to the root window.
  view->translateCoordinatesTo(x, y, view->getApp()->getRootWindow(), middle.x, middle.y);
  FX::FXApp& a = *view->getApp();
  vfx_test::movePointer(a, x, y);
  // The move is handled before the buttons, so the view already knows where the pointer is when
  // the first press comes.
  settle();
  // No settling between the clicks: a pause here could push the second press past the double click
  // time.
  for (int click = 0; click < 2; ++click) {
    vfx_test::pressButton(a, true);
    vfx_test::pressButton(a, false);
  }
  settle(300);
  // Exactly one run: the first click alone must not execute the verb, and the pair must not
  // execute it twice.
  EXPECT_EQ(runs, 1);
}

// Layout switches on the screen after the menu and the groups are loaded:
// the panes live on, the new view takes the groups again, and the window's
// deletion (TearDown) frees each pane, element and icon once.
TEST_F(XmlShellEndToEnd, LayoutSwitchesAfterLoadingKeepMenusAndReloadedGroups) {
  FX::FXMenuPane* pane = window->getDefaultMenuPane();
  window->create();
  window->addLayout("base", new FXKShellLayoutBase(window, FXKShellLayoutBase::DEFAULT_DECORATIONS));
  window->setLayoutByName("base");
  settle();
  window->setLayoutByName("");
  settle();
  EXPECT_EQ(window->getDefaultMenuPane(), pane);
  EXPECT_EQ(describe(pane), "Start");
  ASSERT_EQ(window->getItems().size(), 3u);
  // The same three items come in again with the same verbs and numbers, so they replace the old
  // ones and the count stays at 3 instead of rising to 6.
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  EXPECT_EQ(window->getItems().size(), 3u);
  // The view is asked for after the switches, since one obtained earlier could belong to a layout
  // that has been left.
  FXKShellCategoryView* view = window->getMainView();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->findItem(window->findGroup("main"), "boot", 1), nullptr);
  EXPECT_NE(view->findItem(window->findGroup("system"), "boot", 3), nullptr);
  ASSERT_TRUE(window->loadMenu(*doc, "menu_default"));
  EXPECT_EQ(describe(window->getDefaultMenuPane()), "Start");
}

}  // namespace
