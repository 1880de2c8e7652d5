// A menu file like the boot menu's loaded into an 800 by 600 XML shell
// window under the menu layout: the default menu it holds.
#include <gtest/gtest.h>


#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"
#include "tests/fox_supp/shell/xml_shell_test_support.h"

namespace {

using namespace xml_shell_test;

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

class XmlShellEndToEnd : public testing::Test {
protected:
  void SetUp() override {
    window = new FXKXMLShellWindow(&velmora_test::app(), "Menu", SHELL_ALLPARTS, 0, 0, 800, 600);
    window->deleteLayouts();
    window->addLayout("", new FXKShellLayoutMenu(window, vfx::DECOR_NONE, 0));
    doc = menuFile(kMenuFile);
    ASSERT_TRUE(window->loadMenu(*doc, "menu_default"));
    ASSERT_TRUE(window->loadGroup(*doc, ""));
  }
  void TearDown() override { delete window; }

  FXKXMLShellWindow* window = nullptr;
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

}  // namespace
