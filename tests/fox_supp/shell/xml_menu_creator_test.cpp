// The named menus of a menu file as the window's default menu: commands of
// the verb core, titles and cascades, standard entry sets, separators.
#include "tests/fox_supp/shell/xml_shell_test_support.h"

namespace {

using namespace xml_shell_test;

using MenuCreator = XmlShellTest;

// Both menus bear the same name, so the lone "Start" shows that the first in document order is
// taken and that the second is neither preferred nor appended.
TEST_F(MenuCreator, LoadMenuBuildsTheFirstMenuOfTheName) {
  XmlDocumentPtr doc = menuFile(
      "<dmx:menu name='menu_default'><dmx:item verb='execute' title='Start'/></dmx:menu>"
      "<dmx:menu name='menu_default'><dmx:item verb='other' title='Second'/></dmx:menu>");
  ASSERT_TRUE(window->loadMenu(*doc, "menu_default"));
  EXPECT_EQ(describe(window->getDefaultMenuPane()), "Start");
}

// A failed lookup must leave both the pane and its contents. The pointer is compared and the
// entries are described as well, since an emptied pane would still have the same address.
TEST_F(MenuCreator, AMissingNameAnswersFalseAndKeepsThePane) {
  XmlDocumentPtr doc = menuFile("<dmx:menu name='menu_default'><dmx:item verb='execute' title='Start'/></dmx:menu>");
  ASSERT_TRUE(window->loadMenu(*doc, "menu_default"));
  FX::FXMenuPane* pane = window->getDefaultMenuPane();
  EXPECT_FALSE(window->loadMenu(*doc, "menu_other"));
  EXPECT_EQ(window->getDefaultMenuPane(), pane);
  EXPECT_EQ(describe(pane), "Start");
}

TEST_F(MenuCreator, CommandsRunTheirVerbThroughTheVerbCore) {
  XmlDocumentPtr doc = menuFile(
      "<dmx:menu name='m'>"
      "<dmx:item verb='execute' flags='default,autohide' title='&#x2382;Start' help='Starts it.'/>"
      "<dmx:item verb='plain' title='Plain' tip='Only a tip'/>"
      "<dmx:item verb='quiet' title='Quiet' flags='no_browser'/>"
      "<dmx:item verb='exit' title='Leave'/>"
      "</dmx:menu>");
  ASSERT_TRUE(window->loadMenu(*doc, "m"));
  FX::FXMenuPane* pane = window->getDefaultMenuPane();
  // The first title begins with U+2382 in the file, yet the label reads plain "Start": that
  // character does not become part of the label text.
  ASSERT_EQ(describe(pane), "Start|Plain|Quiet|Leave");

  struct Row {
    const char* verb;
    bool isDefault;
    bool autohide;
    const char* help;
    const char* tip;
    bool viewControl;
  };
  // "execute" gives only a help text and expects it as its tip too, while "plain" gives only a tip
  // and its help stays empty, so the fallback goes one way. "quiet" loses the view control through
  // its no_browser flag, "exit" without any flag.
  const Row rows[] = {
      {"execute", true, true, "Starts it.", "Starts it.", true},
      {"plain", false, false, "", "Only a tip", true},
      {"quiet", false, false, "", "", false},
      {"exit", false, false, "", "", false},  // bound to the window's own command
  };
  // Entry i of the pane is held against rows[i], so the rows must keep the order of the items in
  // the file, and the bound of 4 must grow with them.
  for (int i = 0; i < 4; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.verb);
    auto* command = dynamic_cast<vfx::FXMenuCommand*>(entryAt(pane, i));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getTarget(), static_cast<FX::FXObject*>(window->getVerbCore()));
    // The selector carries the id of the verb, which is how one target, the verb core, can serve
    // all four commands.
    EXPECT_EQ(command->getSelector(), static_cast<FXSelector>(window->getVerbId(row.verb)));
    EXPECT_EQ(vfx::fxisdefaultentry(command), row.isDefault);
    // The comparison with 0 turns the masked bit into a bool; the bare mask value would not
    // compare equal to true.
    EXPECT_EQ((command->getMenuStyle() & vfx::MENU_ENTRY_AUTOHIDE) != 0, row.autohide);
    EXPECT_TRUE(command->getMenuStyle() & vfx::MENU_ENTRY);
    EXPECT_EQ(command->getHelpText(), FXString(row.help));
    EXPECT_EQ(command->getTipText(), FXString(row.tip));
    EXPECT_EQ(vfx::fxisviewcontrol(command), row.viewControl);
  }
}

// Four separators go in and two remain: the leading one is dropped, the run of two between A and B
// becomes one, and the trailing one stays.
TEST_F(MenuCreator, SeparatorsAreCollapsed) {
  XmlDocumentPtr doc = menuFile(
      "<dmx:menu name='m'><separator/><dmx:item verb='a' title='A'/><separator/><separator/>"
      "<dmx:item verb='b' title='B'/><separator/></dmx:menu>");
  ASSERT_TRUE(window->loadMenu(*doc, "m"));
  EXPECT_EQ(describe(window->getDefaultMenuPane()), "A|-|B|-");
}

TEST_F(MenuCreator, StandardSetsGoIntoTheMenuTheyStandIn) {
  XmlDocumentPtr doc = menuFile(
      "<dmx:menu name='m'>"
      "<dmx:item verb='a' title='A'/>"
      "<dmx:menu standard='iconview'><dmx:item verb='b' title='B'/></dmx:menu>"
      "<dmx:menu standard='dmx:toolbar'><dmx:item verb='c' title='C'/></dmx:menu>"
      "<dmx:item standard='toolbar'/>"
      "</dmx:menu>");
  ASSERT_TRUE(window->loadMenu(*doc, "m"));
  FX::FXMenuPane* pane = window->getDefaultMenuPane();
  // "iconview" hands the pane to the view and builds its children into it;
  // the prefixed tool-bar name builds nothing; "toolbar" adds the cascade.
  EXPECT_EQ(window->getViewEntriesPane(), pane);
  // B stands beside A without a cascade around it, C is absent although its item is well formed,
  // and the braces after Toolbars are empty because that cascade has no entries here.
  EXPECT_EQ(describe(pane), "A|B|>Toolbars{}");
}

TEST_F(MenuCreator, UnderAMenuBarSubmenusAreTitlesThenCascades) {
  auto* bar = new vfx::FXMenubar(window, vfx::LAYOUT_FILL_X);
  XmlDocumentPtr doc = menuFile(
      "<dmx:menu name='m'>"
      "<dmx:item verb='lost' title='Lost'/><separator/>"
      "<dmx:menu title='File'><dmx:icon type='small' href='velmora_link_16.png'/>"
      "<dmx:item verb='open' title='Open'/>"
      "<dmx:menu><title>More</title><dmx:icon type='small' href='velmora_link_16.png'/>"
      "<dmx:item verb='deep' title='Deep'/></dmx:menu>"
      "</dmx:menu></dmx:menu>");
  // The element is looked up by hand because loadMenu would build into the window's default pane,
  // while this test needs the bar as the parent.
  const XmlNode* menu = doc->root->FindChild("dmx:menu");
  ASSERT_TRUE(FXKXMLMenuCreator::create(bar, window, window->getVerbProcessor(), menu));
  // Items directly under the bar have no pane: skipped.
  EXPECT_EQ(describe(bar), "^File{Open|>More{Deep}}");
  auto* title = dynamic_cast<vfx::FXMenuTitle*>(bar->getFirst());
  ASSERT_NE(title, nullptr);
  // Both submenus name the same picture. The cascade below does get an icon, so the missing one
  // here comes from the entry being a title and not from a picture that could not be found.
  EXPECT_EQ(title->getIcon(), nullptr);
  // Index 1 is the second entry under File: Open is 0, More is 1.
  auto* cascade = dynamic_cast<vfx::FXMenuCascade*>(entryAt(title->getMenu(), 1));
  ASSERT_NE(cascade, nullptr);
  EXPECT_NE(cascade->getIcon(), nullptr);
}

// The group has a name like a menu would, but its element name is wrong. That and a null element
// both answer false, and the pane must still be empty afterwards.
TEST_F(MenuCreator, NoMenuElementBuildsNothing) {
  XmlDocumentPtr doc = menuFile("<group name='m'/>");
  FX::FXMenuPane* pane = window->resetDefaultMenuPane();
  EXPECT_FALSE(FXKXMLMenuCreator::create(pane, window, window->getVerbProcessor(), doc->root->FindChild("group")));
  EXPECT_FALSE(FXKXMLMenuCreator::create(pane, window, window->getVerbProcessor(), nullptr));
  EXPECT_EQ(pane->getFirst(), nullptr);
}

TEST_F(MenuCreator, LoadingAgainReplacesTheEntriesAndTheirSubmenus) {
  XmlDocumentPtr doc = menuFile(
      "<dmx:menu name='m'><dmx:menu title='Sub'><dmx:item verb='a' title='A'/></dmx:menu></dmx:menu>");
  // Had each load appended, three rounds would read ">Sub{A}|>Sub{A}|>Sub{A}"; a single cascade
  // shows that the earlier entries are gone.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->loadMenu(*doc, "m"));
  EXPECT_EQ(describe(window->getDefaultMenuPane()), ">Sub{A}");
}

}  // namespace
