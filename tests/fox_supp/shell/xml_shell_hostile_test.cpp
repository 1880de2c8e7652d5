// Damaged and hostile menu files into an XML shell window: each gets its
// outcome, and the window keeps what it had whenever a file does not parse.
#include <string>

#include "tests/fox_supp/shell/xml_shell_test_support.h"

namespace {

using namespace xml_shell_test;

using XmlShellHostile = XmlShellTest;

// Wraps the inner text in the given number of tag pairs: depth 2 with group tags gives
// "<group><group>x</group></group>", and depth 0 gives the inner text alone. The closing text must
// match the opening one, or the result is mis-nested.
std::string nested(const std::string& open, const std::string& close, int depth, const std::string& inner) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST_F(XmlShellHostile, FilesThatDoNotParseChangeNothing) {
  XmlDocumentPtr good = menuFile(
      "<dmx:menu name='menu_default'><dmx:item verb='execute' title='Start'/></dmx:menu>"
      "<group><dmx:item verb='boot' id='1'/></group>");
  // One menu entry and one item are loaded first, so that there is something a bad file could
  // destroy.
  ASSERT_TRUE(window->loadMenu(*good, "menu_default"));
  ASSERT_TRUE(window->loadGroup(*good, ""));

  // The bytes are a std::string because the garbage case contains a NUL: it is built with an
  // explicit length, as a plain literal would end at that byte. The last case passes 4 MiB by its
  // tags alone, since the spaces already fill 4 * 1024 * 1024 bytes.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated", "<bootmenu><group><dmx:item verb='x' id='2'"},
      {"mis-nested", "<bootmenu><group><dmx:item verb='x' id='2'></group></dmx:item></bootmenu>"},
      {"binary garbage", std::string("BXML\x01\xff\xfe\x00\x13garbage", 17)},
      {"300 levels deep", "<bootmenu>" + nested("<group>", "</group>", 300, "<dmx:item verb='x' id='2'/>") +
                              "</bootmenu>"},
      {"over 4 MiB", "<bootmenu>" + std::string(4 * 1024 * 1024, ' ') + "</bootmenu>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto file = menu_test::fileOf(c.bytes);
    // The capture covers only the parsing and is ended in every round, because the test framework
    // does not allow a second capture while one is running.
    testing::internal::CaptureStderr();
    XmlDocumentPtr doc(loadXmlDocument(file.get()));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(doc);
    // A refused file must also leave a message, not just a null document.
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(describe(window->getDefaultMenuPane()), "Start");
    EXPECT_EQ(window->getItems().size(), 1u);
  }
}

TEST_F(XmlShellHostile, DeepButParsedMenusAndGroupsAreBuiltToTheirDepth) {
  // Deep, yet below the 300 levels that the test above expects to be refused: with the root, the
  // named menu and the innermost item, the menu branch is 203 elements deep.
  const int depth = 200;
  XmlDocumentPtr doc = menuFile("<dmx:menu name='m'>" +
                                nested("<dmx:menu title='M'>", "</dmx:menu>", depth, "<dmx:item verb='x' title='X'/>") +
                                "</dmx:menu>" +
                                nested("<group>", "</group>", depth, "<dmx:item verb='deep' id='1'/>"));
  ASSERT_TRUE(doc);
  ASSERT_TRUE(window->loadMenu(*doc, "m"));
  FX::FXWindow* pane = window->getDefaultMenuPane();
  int levels = 0;
  // Steps into the submenu of each first entry. The cast gives null once that entry is a plain
  // command, so the loop ends with the innermost pane, which must hold just X.
  while (auto* cascade = dynamic_cast<vfx::FXMenuCascade*>(pane ? pane->getFirst() : nullptr)) {
    pane = cascade->getMenu();
    ++levels;
  }
  EXPECT_EQ(levels, depth);
  EXPECT_EQ(describe(pane), "X");
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  EXPECT_NE(window->findItem("deep", 1), nullptr);
}

TEST_F(XmlShellHostile, AVerbThatWouldHoldANulIsNoVerb) {
  // Verbs keep the low byte of each character. U+0100 has the low byte 0x00, which would put a NUL
  // between a and b, so the verb counts as missing; U+0141 has 0x41, the letter A.
  XmlDocumentPtr doc = menuFile(
      "<dmx:menu name='m'><dmx:item verb='a&#x100;b' title='Odd'/></dmx:menu>"
      "<group><dmx:item verb='a&#x100;b' id='1'/><dmx:item verb='&#x141;' id='2'/></group>");
  ASSERT_TRUE(window->loadMenu(*doc, "m"));
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  // The item without a name is not added; U+0141 keeps its low byte.
  ASSERT_EQ(window->getItems().size(), 1u);
  EXPECT_EQ(window->getItems()[0]->verb, "A");
  auto* command = dynamic_cast<vfx::FXMenuCommand*>(window->getDefaultMenuPane()->getFirst());
  ASSERT_NE(command, nullptr);
  // Unlike the group item, the menu entry is still built, but with selector 0 in place of a verb
  // id.
  EXPECT_EQ(command->getSelector(), 0u);
}

// Values the vocabulary does not know, and values out of range: each is
// passed over or takes its default, and the rest of the file still loads.
TEST_F(XmlShellHostile, UnknownAndOutOfRangeValuesTakeTheirDefaults) {
  XmlDocumentPtr doc = menuFile(
      "<dmx:menu name='m'>"
      "<dmx:item verb='a' title='A' flags='nonsense, default' frobnicate='1'/>"
      "<dmx:item standard='nonsense'/><dmx:frobnicate verb='lost' title='Lost'/>"
      "<dmx:item verb='b' title='B' flags=''/>"
      "<dmx:item verb='c' title='C'><dmx:icon type='small' href='..\\..\\etc\\passwd'/></dmx:item>"
      "<dmx:item verb='d' title='D'><dmx:icon type='small' href='/etc/hostname'/></dmx:item>"
      "</dmx:menu>"
      "<group flags='nonsense'><dmx:item verb='x' id='99999999999999999999'/><dmx:item verb='y' id='-5'/>"
      "<dmx:item verb='z' id='banana'/><wibble verb='w' id='1'/></group>");
  ASSERT_TRUE(window->loadMenu(*doc, "m"));
  FX::FXWindow* pane = window->getDefaultMenuPane();
  // Neither the unknown standard set nor the unknown element leaves a trace: "Lost" is missing and
  // no placeholder stands between A and B.
  EXPECT_EQ(describe(pane), "A|B|C|D");
  auto* a = dynamic_cast<vfx::FXMenuCommand*>(entryAt(pane, 0));
  auto* b = dynamic_cast<vfx::FXMenuCommand*>(entryAt(pane, 1));
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(vfx::fxisdefaultentry(a)) << "unknown names add nothing to the known one";
  EXPECT_FALSE(vfx::fxisdefaultentry(b));
  // Entries 2 and 3 are C and D, one with a relative path that climbs upwards and one with an
  // absolute path. Both commands remain usable and merely lack an icon.
  for (int i : {2, 3}) {
    auto* command = dynamic_cast<vfx::FXMenuCommand*>(entryAt(pane, i));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getIcon(), nullptr) << "a path off the medium finds no picture";
  }

  ASSERT_TRUE(window->loadGroup(*doc, ""));
  // The twenty-digit number does not fit into 32 bits and becomes the largest value, 4294967295,
  // instead of wrapping round. A negative number and a word both become 0.
  EXPECT_NE(window->findItem("x", 4294967295u), nullptr) << "numbers saturate";
  EXPECT_NE(window->findItem("y", 0), nullptr);
  EXPECT_NE(window->findItem("z", 0), nullptr);
  EXPECT_EQ(window->findItem("w", 1), nullptr) << "unknown elements add nothing";
  // x, y and z. The last two share the number 0 but differ in their verb, so neither replaces the
  // other.
  EXPECT_EQ(window->getItems().size(), 3u);
}

}  // namespace
