// The menu file's flag tables and element readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fox_supp/menu_files/FlagName.h"
#include "fox_supp/menu_files/XMLAttribute.h"
#include "fox_supp/menu_files/XMLElement.h"
#include "tests/fox_supp/menu_files/menu_file_fixture.h"

namespace {

using menu_test::documentOf;
using vfx::FXWString;

// Walks the table until a row whose name is null, so that end row is not part of the result and a
// table without it would be read past its end. Names are copied into std::string so that the tests
// compare characters, not pointers.
std::vector<std::pair<std::string, FXuint>> rowsOf(const FlagName* table) {
  std::vector<std::pair<std::string, FXuint>> rows;
  for (const FlagName* row = table; row->name; ++row) rows.emplace_back(row->name, row->value);
  return rows;
}

TEST(MenuFileFlagNames, TablesHoldTheirRowsInOrder) {
  using Rows = std::vector<std::pair<std::string, FXuint>>;
  EXPECT_EQ(rowsOf(itemFlagNames), (Rows{{"default", 1}, {"autohide", 2}, {"text_always", 4}, {"no_browser", 8}}));
  EXPECT_EQ(rowsOf(groupFlagNames), (Rows{{"collapsed", 2}, {"autohide", 4}}));
  // Both the order and the doubled values count. "normal" and "regular" share 400, "heavy" and
  // "black" share 900, so a weight cannot be turned back into one certain name.
  EXPECT_EQ(rowsOf(fontWeightNames),
            (Rows{{"thin", 100}, {"extralight", 200}, {"light", 300}, {"normal", 400}, {"regular", 400},
                  {"medium", 500}, {"demibold", 600}, {"bold", 700}, {"extrabold", 800}, {"heavy", 900},
                  {"black", 900}}));
  EXPECT_EQ(rowsOf(fontSlantNames), (Rows{{"dontcare", 0}, {"regular", 1}, {"italic", 2}, {"oblique", 3}}));
  EXPECT_EQ(rowsOf(fontFlagNames), (Rows{{"antialiased", vfx::FXFontDesc::FONT_ANTIALIASED},
                                         {"nonantialiased", vfx::FXFontDesc::FONT_NONANTIALIASED}}));
}

// The same word can stand in several tables: "regular" is 400 as a weight but 1 as a slant, so the
// caller has to pass the right table. An unknown name, a null table and an empty name all give 0,
// which cannot be told from a row whose value is 0, such as "dontcare".
TEST(MenuFileFlagNames, LookupAnswersOnlyForItsOwnTableAndExactNames) {
  struct Case {
    const char* name;
    const FlagName* table;
    FXuint value;
  };
  const Case cases[] = {
      {"collapsed", groupFlagNames, 2}, {"collapsed", itemFlagNames, 0}, {"Default", itemFlagNames, 0},
      {"default", nullptr, 0},          {"", itemFlagNames, 0},          {"heavy", fontWeightNames, 900},
      {"black", fontWeightNames, 900},  {"regular", fontWeightNames, 400}, {"regular", fontSlantNames, 1},
      {"default ", itemFlagNames, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(lookupFlagName(c.name, c.table), c.value) << c.name;
}

TEST(MenuFileFlagNames, NextTokenLooksForTheDelimiterFromOneAfterThePosition) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  // A delimiter standing at the position itself becomes part of the piece. In "a,,b" the first
  // call stops at the comma at 1 and returns "a"; the next call starts on the second comma, looks
  // for another one only after it, finds none and returns ",b".
  const Case cases[] = {
      {"a,b", {"a", "b"}},
      {"a,,b", {"a", ",b"}},       // the second comma starts the next piece
      {",a", {",a"}},
      {"a,", {"a"}},
      {"", {}},
      {"default , autohide", {"default ", " autohide"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> pieces;
    std::size_t position = 0;
    // The position is passed by reference and moves on with each call. Because a piece takes at
    // least the character at the position, an empty piece means the end of the text and can end
    // the loop.
    for (std::string piece; !(piece = nextToken(c.text, position, ',')).empty();) pieces.push_back(piece);
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
  // A position already beyond the text gives an empty piece and is left as it was, not pulled back
  // to the length.
  std::size_t past = 10;
  EXPECT_EQ(nextToken("abc", past, ','), "");
  EXPECT_EQ(past, 10u);
}

TEST(MenuFileFlagNames, FlagListsOrTheirNamesWithEveryBlankRemoved) {
  struct Case {
    const char* list;
    const FlagName* table;
    FXuint value;
  };
  // Blanks go before the list is split, even those inside a name, and the values found are joined
  // with OR: " default , no_browser " gives 1 | 8 = 9. A piece that is no name adds nothing. OR
  // suits bit flags but not weights: "bold,light" gives 700 | 300 = 956, not 1000.
  const Case cases[] = {
      {" default , no_browser ", itemFlagNames, 9},
      {"default,autohide", itemFlagNames, 3},
      {"de fault", itemFlagNames, 1},
      {"", itemFlagNames, 0},
      {"nonsense", itemFlagNames, 0},
      {"default,nonsense", itemFlagNames, 1},
      {"default,,autohide", itemFlagNames, 1},   // ",autohide" is no name
      {" , ", itemFlagNames, 0},
      {"collapsed,autohide", groupFlagNames, 6},
      {"bold", fontWeightNames, 700},
      {"bold,light", fontWeightNames, 700 | 300},
      {"antialiased", fontFlagNames, 0x800},
      {"default", fontFlagNames, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(parseFlagList(c.list, c.table), c.value) << c.list;
}

// The wide copy is null until getText() is first called. Later calls return the same object, so a
// reference taken earlier still refers to the attribute's text.
TEST(MenuFileAttribute, MakesItsWideCopyOnFirstUseAndKeepsIt) {
  const std::u16string value = u"iconview";
  XMLAttribute attribute(value);
  EXPECT_FALSE(attribute.text);
  const FXWString& first = attribute.getText();
  EXPECT_EQ(first, FXWString(u"iconview"));
  EXPECT_EQ(&attribute.getText(), &first);

  XmlDocumentPtr doc = documentOf(R"(<m id="42"/>)");
  XMLAttribute* view = findAttributeValue(*doc->root, "id");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getUInt(), 42u);
  // The view from findAttributeValue() is handed back through deleteAttributeValue(), here while
  // the document is still alive. A lookup that finds nothing returns null, and the null call below
  // shows that such a result can be handed back without a check.
  deleteAttributeValue(view);
  EXPECT_EQ(findAttributeValue(*doc->root, "missing"), nullptr);
  deleteAttributeValue(nullptr);
}

// Only the element's own text counts, so "first" inside the child is left out. The blanks on both
// sides of the child survive, and joining does not merge them, hence the two blanks in the result.
TEST(MenuFileElement, GetTextJoinsTheTextAroundChildren) {
  XmlDocumentPtr doc = documentOf("<t>  Boot   the <b>first</b>  system  </t>");
  // The reader keeps one blank before the child and drops the outer blanks.
  EXPECT_EQ(XMLElement::getText(*doc->root), FXWString(u"Boot the  system"));
  XmlDocumentPtr empty = documentOf("<t/>");
  EXPECT_EQ(XMLElement::getText(*empty->root), FXWString());
}

TEST(MenuFileElement, FindChildMatchesTagAndExactValue) {
  XmlDocumentPtr doc = documentOf(R"(<dmx:item>
      <dmx:icon type="Small" href="a.png"/>
      <dmx:icon href="b.png"/>
      <icon type="small" href="c.png"/>
      <dmx:icon type="smalls" href="d.png"/>
      <dmx:icon type="small" href="e.png"/>
      <dmx:icon type="small" href="f.png"/>
    </dmx:item>)");
  // The earlier candidates each miss on one point: "Small" differs in case, b.png has no type,
  // c.png has a tag without the prefix, and "smalls" is longer than the value. Of the two that
  // match, the first in document order is returned.
  const XmlNode* found = XMLElement::findChild(*doc->root, "dmx:icon", "type", FXWString(u"small"));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(XMLElement::getNarrowAttribute(*found, "href", ""), "e.png");
  EXPECT_EQ(XMLElement::findChild(*doc->root, "dmx:icon", "type", FXWString(u"large")), nullptr);
  EXPECT_EQ(XMLElement::findChild(*doc->root, "dmx:icon", "type", FXWString(u"smal")), nullptr);
}

// Presence decides, not content. An attribute written as empty gives an empty text, and the
// caller's default is used only if the attribute is not there at all.
TEST(MenuFileElement, AttributesTakeTheirDefaultOnlyWhenAbsent) {
  XmlDocumentPtr doc = documentOf(R"(<i verb="boot" title="Start" id="7" flags="" empty=""/>)");
  const XmlNode& item = *doc->root;
  EXPECT_EQ(XMLElement::getTextAttribute(item, "title", FXWString(u"x")), FXWString(u"Start"));
  EXPECT_EQ(XMLElement::getTextAttribute(item, "help", FXWString(u"none")), FXWString(u"none"));
  EXPECT_EQ(XMLElement::getTextAttribute(item, "empty", FXWString(u"x")), FXWString());
  EXPECT_EQ(XMLElement::getNarrowAttribute(item, "verb", "d"), "boot");
  EXPECT_EQ(XMLElement::getNarrowAttribute(item, "href", "d"), "d");
  EXPECT_EQ(XMLElement::getNarrowAttribute(item, "empty", "d"), "");
  EXPECT_EQ(XMLElement::getUIntAttribute(item, "id", 3), 7u);
  EXPECT_EQ(XMLElement::getUIntAttribute(item, "number", 3), 3u);
  // The empty list is present, so it is parsed and gives 0; the default 5 appears only for
  // "options", which the element does not have.
  EXPECT_EQ(XMLElement::getFlagsAttribute(item, "flags", itemFlagNames, 5), 0u);
  EXPECT_EQ(XMLElement::getFlagsAttribute(item, "options", itemFlagNames, 5), 5u);
  EXPECT_TRUE(XMLElement::hasAttribute(item, "empty"));
  EXPECT_FALSE(XMLElement::hasAttribute(item, "help"));
}

TEST(MenuFileElement, UnsignedValuesAreDecimalAndSaturate) {
  struct Case {
    const char* text;
    FXuint value;
  };
  // Reading stops at the first character that is no digit, so "0x10" gives 0 and "7 days" gives 7;
  // a leading zero does not mean octal. "-1" gives 0 and does not wrap round. 4294967296 is one
  // more than 32 bits can hold and stays at the largest value. The default 77 never shows, since
  // the attribute is present in every case.
  const Case cases[] = {
      {"12", 12},       {"012", 12},        {"0x10", 0},          {"+5", 5},  {"7 days", 7},
      {"", 0},          {"none", 0},        {"-1", 0},            {"4294967295", 4294967295u},
      {"4294967296", 4294967295u},          {"99999999999999999999999", 4294967295u},
  };
  for (const Case& c : cases) {
    XmlDocumentPtr doc = documentOf(std::string("<i id=\"") + c.text + "\"/>");
    EXPECT_EQ(XMLElement::getUIntAttribute(*doc->root, "id", 77), c.value) << c.text;
  }
}

TEST(MenuFileElement, NamesKeepTheLowByteAndReadAsAbsentWhereThatIsZero) {
  using menu_test::utf8;
  struct Case {
    std::string value;
    std::string name;
  };
  // Each unit is cut to its low byte: 0x141 becomes 0x41, which is "A". 0x100 becomes 0, which
  // would end a C string after "ex", so the whole name is dropped and the default is returned in
  // place of a shortened name.
  const Case cases[] = {
      {utf8(0x141), "A"},                       // the low byte stays, as the file format has it
      {"b" + utf8(0xE9) + "t", "b\xE9t"},
      {"ex" + utf8(0x100) + "ecute", "dflt"},   // a NUL inside the name: no name
      {utf8(0x200), "dflt"},
  };
  for (const Case& c : cases) {
    XmlDocumentPtr doc = documentOf("<i verb=\"" + c.value + "\"/>");
    EXPECT_EQ(XMLElement::getNarrowAttribute(*doc->root, "verb", "dflt"), c.name);
  }
  EXPECT_EQ(XMLElement::toNarrow(u"ab\u0141"), "abA");
  EXPECT_EQ(XMLElement::toNarrow(u"ab\u0100c"), "");
  // A flag list holding such a unit names nothing.
  XmlDocumentPtr doc = documentOf("<i flags=\"default," + utf8(0x100) + "\"/>");
  // The result is neither 1, from the valid "default" in front, nor the caller's 5: the attribute
  // is present, but its whole text is lost to the zero byte.
  EXPECT_EQ(XMLElement::getFlagsAttribute(*doc->root, "flags", itemFlagNames, 5), 0u);
}

TEST(MenuFileElement, FontAttributesReadOverTheirTables) {
  XmlDocumentPtr doc = documentOf(R"(<font slant="italic" weight="heavy" flags="antialiased" size="+2"/>)");
  const XmlNode& font = *doc->root;
  EXPECT_EQ(XMLElement::getFlagsAttribute(font, "slant", fontSlantNames, 0), 2u);
  EXPECT_EQ(XMLElement::getFlagsAttribute(font, "weight", fontWeightNames, 0), 900u);
  EXPECT_EQ(XMLElement::getFlagsAttribute(font, "flags", fontFlagNames, 0), 0x800u);
  // "default" is a name of the item table, not of the font table. It therefore adds nothing, and
  // since the attribute is present the caller's 0x1000 is not used either.
  XmlDocumentPtr other = documentOf(R"(<font flags="default"/>)");
  EXPECT_EQ(XMLElement::getFlagsAttribute(*other->root, "flags", fontFlagNames, 0x1000), 0u);
}

}  // namespace
