// The text XML reader: references, whitespace, positions, UTF-8, markup that
// is skipped, documents that fail, and the tree's accessors.
#include <gtest/gtest.h>

#include <string>

#include "tests/core/xml/xml_test_support.h"

using xml_test::Describe;
using xml_test::Parse;
using xml_test::Parsed;

namespace {

// The text of a root element <a>...</a>, or "<fails>".
std::string TextOf(const std::string& content, const std::string& attributes = "") {
  // `attributes` goes in verbatim behind "<a", so a caller has to bring its own leading space.
  // Text[0] is the text before the first child; it is the whole text here because the contents
  // passed in hold no child elements.
  Parsed p = Parse("<a" + attributes + ">" + content + "</a>");
  if (!p.ok) return "<fails>";
  std::string out;
  for (char16_t c : p.root->Text[0]) {
    if (c < 0x80) {
      out += char(c);
    } else {
      char hex[12];
      std::snprintf(hex, sizeof hex, "\\u%04X", unsigned(c));
      out += hex;
    }
  }
  return out;
}

// The limits sit one value apart: 0x10FFFF is accepted and 1114112, which is 0x110000, is not.
// 4294967361 is 2^32 + 65, so a 32-bit sum without an overflow check would come out as "A". Names
// match by exact case and the semicolon is required.
TEST(XmlTextReader, References) {
  struct Case {
    const char* content;
    const char* expected;
  } cases[] = {
      {"&lt;b&gt;", "<b>"},
      {"&amp;&quot;&apos;", "&\"'"},
      {"&#65;&#x42;&#x0063;", "ABc"},
      {"&#x1F600;", "\\uD83D\\uDE00"},
      {"&#x10FFFF;", "\\uDBFF\\uDFFF"},
      {"&#1114112;", "<fails>"},  // one past the last code point
      {"&#x110000;", "<fails>"},
      // Values that would wrap around 32 bits to a plain letter.
      {"&#x100000041;", "<fails>"},
      {"&#4294967361;", "<fails>"},
      {"&#99999999999999999999999999;", "<fails>"},
      {"&nbsp;", "<fails>"},
      {"&LT;", "<fails>"},
      {"&#X41;", "<fails>"},  // a lower-case x only
      {"&#;", "<fails>"},
      {"&#x;", "<fails>"},
      {"&#65", "<fails>"},
      {"& b", "<fails>"},
      {"a&amp;b c", "a&b c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(TextOf(c.content), c.expected);
  }
}

// Runs of blanks shrink to one space, and the run counts on through a comment or processing
// instruction: in "one <!-- c --> two" the blanks on both sides leave a single space, while
// "one<!-- c -->two" gets none. Under preserve nothing is touched, not even "\r\n".
TEST(XmlTextReader, WhitespaceIsNormalisedUnlessPreserved) {
  struct Case {
    const char* content;
    const char* attributes;
    const char* expected;
  } cases[] = {
      {"  one   two  ", "", "one two"},
      {"\n\t one \r\n two \t", "", "one two"},
      {"  one   two  ", " xml:space=\"preserve\"", "  one   two  "},
      {"  one\r\n", " xml:space=\"preserve\"", "  one\r\n"},
      {"  one   two  ", " xml:space=\"default\"", "one two"},
      // Whitespace right after a start tag goes, with and without
      // attributes, whatever the attribute values end with.
      {"   x", " k=\"v\"", "x"},
      {"   x", " k=\"v \"", "x"},
      {"   x", " k=\"\"", "x"},
      {"   x", " k='v' j=\"w\"", "x"},
      {"one <!-- c --> two", "", "one two"},
      {"one<!-- c -->two", "", "onetwo"},
      {"one <?pi x?> two", "", "one two"},
      {"a &amp; b", "", "a & b"},
      {"", "", ""},
      {"   ", "", ""},
  };
  for (const Case& c : cases) {
    // Several rows share the same content and differ only in their attributes, so the trace needs
    // both to name a row.
    SCOPED_TRACE(std::string(c.content) + " | " + c.attributes);
    EXPECT_EQ(TextOf(c.content, c.attributes), c.expected);
  }
}

// An element has one text more than it has children, empty ones included, so Text[i] stands before
// child i. Blanks vanish only next to the parent's own start or end tag; between two siblings one
// space stays, as in "<b/> <c/>". A child inherits xml:space, but a child's own setting ends with
// that child.
TEST(XmlTextReader, TextsAroundChildren) {
  struct Case {
    const char* document;
    const char* tree;
  } cases[] = {
      {"<a>word <b/> word</a>", "a[\"word \",b[\"\"],\" word\"]"},
      {"<a> <b/> </a>", "a[\"\",b[\"\"],\"\"]"},  // after a start tag, before an end tag
      {"<a><b/> <c/></a>", "a[\"\",b[\"\"],\" \",c[\"\"],\"\"]"},
      {"<a>x<b>in</b>y</a>", "a[\"x\",b[\"in\"],\"y\"]"},
      {"<a>x <b> in </b> y</a>", "a[\"x \",b[\"in\"],\" y\"]"},
      {"<a><b/><c/></a>", "a[\"\",b[\"\"],\"\",c[\"\"],\"\"]"},
      {"<dmx:menu dmx:id=\"m\"><dmx:item/></dmx:menu>",
       "dmx:menu{dmx:id=m}[\"\",dmx:item[\"\"],\"\"]"},
      // A preserved child keeps its own whitespace; what follows it is
      // read by the parent's rule again.
      {"<a><b xml:space=\"preserve\"> x </b>   y </a>", "a[\"\",b{xml:space=preserve}[\" x \"],\" y\"]"},
      {"<a xml:space=\"preserve\"><b> x </b></a>", "a{xml:space=preserve}[\"\",b[\" x \"],\"\"]"},
      // The same for a preserved child that is empty.
      {"<a><b xml:space=\"preserve\"/>   y </a>", "a[\"\",b{xml:space=preserve}[\"\"],\" y\"]"},
      // A preserved empty root followed by a line feed.
      {"<a xml:space=\"preserve\"/>\n", "a{xml:space=preserve}[\"\"]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    Parsed p = Parse(c.document);
    // The root is dereferenced below, so a failed parse has to leave the test here; the message
    // gives the position where the reader stopped.
    ASSERT_TRUE(p.ok) << p.line << ":" << p.column;
    EXPECT_EQ(Describe(p.root.get()), c.tree);
    for (const auto& child : p.root->Children) EXPECT_EQ(child->Parent, p.root.get());
  }
}

// The element asks for preserve, yet "  x   y  " still becomes "x y": xml:space governs text and
// not attribute values. Either quote may delimit a value, the other one is then plain text inside
// it, and blanks may surround the equals sign.
TEST(XmlTextReader, AttributeValuesAreAlwaysNormalised) {
  Parsed p = Parse(
      "<a one=\"  x   y  \" two='say \"hi\"' three=\"&lt;&#x41;&gt;\" four = \"\" "
      "xml:space=\"preserve\" five=\" z \"/>");
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.root->Attributes["one"], u"x y");
  EXPECT_EQ(p.root->Attributes["two"], u"say \"hi\"");
  EXPECT_EQ(p.root->Attributes["three"], u"<A>");
  EXPECT_EQ(p.root->Attributes["four"], u"");
  EXPECT_EQ(p.root->Attributes["five"], u"z");
}

// The CDATA section ends at the first "]]>", so of "]] ]]]]>" the part "]] ]]" is still content.
// Its markup stays literal and its CR LF arrives as a single line feed. The blanks around the
// processing instruction vanish because only the end tag of the menu follows them.
TEST(XmlTextReader, DocumentsWithADeclarationCommentsAndCData) {
  const char* document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<!DOCTYPE menu SYSTEM \"menu.dtd\">\n"
      "<!-- the menu -- with dashes - inside -->\n"
      "<menu>\n"
      "  <title>Boot <![CDATA[<b>&</b>\r\n]] ]]]]></title>\n"
      "  <?layout compact?>\n"
      "</menu>\n"
      "<!-- after the root -->\n"
      "<?done?>\n";
  Parsed p = Parse(document);
  ASSERT_TRUE(p.ok) << p.line << ":" << p.column;
  EXPECT_EQ(Describe(p.root.get()),
            "menu[\"\",title[\"Boot <b>&</b>\n]] ]]\"],\"\"]");
  // A byte-order mark in front changes nothing.
  Parsed marked = Parse("\xEF\xBB\xBF" + std::string(document));
  ASSERT_TRUE(marked.ok);
  EXPECT_EQ(Describe(marked.root.get()), Describe(p.root.get()));
}

// The rows lie on both sides of each boundary of the encoding. E0 9F BF would decode to U+07FF,
// which fits two bytes, and F0 8F BF BF to U+FFFF, which fits three, so both are overlong. F4 8F
// BF BF is the last code point, and F4 90 80 80 would be 0x110000.
TEST(XmlTextReader, Utf8IsDecodedStrictly) {
  struct Case {
    const char* bytes;
    const char* expected;
  } cases[] = {
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\\u00E9 \\u20AC \\uD83D\\uDE00"},
      {"\xEF\xBF\xBD", "\\uFFFD"},
      {"\xED\x9F\xBF", "\\uD7FF"},
      {"\xF4\x8F\xBF\xBF", "\\uDBFF\\uDFFF"},
      {"\x7F", "\x7F"},
      {"\xC0\x80", "<fails>"},          // overlong
      {"\xC1\xBF", "<fails>"},
      {"\xE0\x9F\xBF", "<fails>"},      // overlong
      {"\xED\xA0\x80", "<fails>"},      // a surrogate
      {"\xEF\xBF\xBE", "<fails>"},      // U+FFFE
      {"\xEF\xBF\xBF", "<fails>"},      // U+FFFF
      {"\xF0\x8F\xBF\xBF", "<fails>"},  // overlong
      {"\xF4\x90\x80\x80", "<fails>"},  // past U+10FFFF
      {"\xF5\x80\x80\x80", "<fails>"},
      {"\x80", "<fails>"},
      {"\xC3", "<fails>"},              // cut by the end tag
      {"\xE2\x82", "<fails>"},
      {"a\x01", "<fails>"},             // a control byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(TextOf(c.bytes), c.expected);
  }
}

// Lines and columns start at 1. A tab moves on to the next stop, from column 1 to 9. Columns count
// bytes, not characters: in the third row the good pair takes columns 4 and 5, so the bad lead
// byte is at 6. Input that ends too early is reported just behind its last byte, as 2:6 for a
// "<b>" in columns 3 to 5.
TEST(XmlTextReader, FailuresReportTheOffendingPosition) {
  struct Case {
    const char* document;
    int line;
    int column;
  } cases[] = {
      {"<a>\n\n\t&nbsp;</a>", 3, 9},        // after a TAB at the start of line 3
      {"<a>ab\xC3(</a>", 1, 6},             // bad UTF-8: the offending byte
      {"<a>\xC3\xA9\xC3(</a>", 1, 6},
      {"<a>x</b>", 1, 5},                   // mismatched: the end tag's name
      {"<a b=\"1\" b=\"2\"/>", 1, 10},      // the second attribute
      {"<a></a><b/>", 1, 8},                // a second root
      {"<a></a>text", 1, 8},
      {"<a>\n  <b>", 2, 6},                 // the end of the input
      {"<a><!-- open", 1, 13},
      {"<!DOCTYPE a [<!ENTITY x \"y\">]><a/>", 1, 1},
      {"<1a/>", 1, 1},
      {"<a><!x></a>", 1, 4},
      {"text<a/>", 1, 1},
      {"", 1, 1},
      {"<a>\x01</a>", 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    Parsed p = Parse(c.document);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.line, c.line);
    EXPECT_EQ(p.column, c.column);
  }
}

// Only failure matters here, not the position. As a plain C string the last entry ends at its NUL,
// so the reader gets just "<a>".
TEST(XmlTextReader, DocumentsThatFail) {
  const char* documents[] = {
      "<a>", "<a", "<a b=\"1\">", "<a b=1/>", "<a b=\"x<\"/>", "<a b/>", "<a></A>",
      "</a>", "<a/ >", "<a>&#x;</a>", "<a></a >x", "<a></a b=\"1\">", "<![CDATA[x]]><a/>",
      "<a><![CDATA[x\x01]]></a>", "<a x:y=\"1\"", "BXM", "\xEF\xBB", "<a>\0</a>",
  };
  for (const char* d : documents) {
    SCOPED_TRACE(d);
    EXPECT_FALSE(Parse(d).ok);
  }
  // The explicit length of 8 carries the NUL through to the reader: three bytes of start tag, the
  // NUL and four bytes of end tag.
  EXPECT_FALSE(Parse(std::string("<a>\0</a>", 8)).ok);
}

TEST(XmlTextReader, NestingIsBoundedSoHostileFilesCannotExhaustTheStack) {
  auto nested = [](int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
      open += "<e>";
      close += "</e>";
    }
    return open + close;
  };
  // The limit is inclusive and the root counts towards it: exactly kMaxXmlDepth nested elements
  // parse, one more does not.
  EXPECT_TRUE(Parse(nested(kMaxXmlDepth)).ok);
  EXPECT_FALSE(Parse(nested(kMaxXmlDepth + 1)).ok);
  // 300000 bytes make 100000 start tags without an end tag. Such a document would fail in any
  // case; what counts is that the parse returns instead of running out of stack.
  std::string deep(300000, '\0');
  for (size_t i = 0; i < deep.size(); i += 3) deep.replace(i, 3, "<e>");
  EXPECT_FALSE(Parse(deep).ok);
}

// With a piece of 1 every byte is a read of its own, so characters, references, tags and CDATA
// markers are all cut apart. The 70000 letters make one text that spans many reads even at 4096
// bytes.
TEST(XmlTextReader, TokensStraddlingReadsGiveTheSameTree) {
  std::string document = "<?xml version=\"1.0\"?>\n<menu lang=\"de\">";
  for (int i = 0; i < 400; ++i) {
    document += "<item id=\"" + std::to_string(i) +
                "\" title=\"T\xC3\xBCr &amp; Tor\">Text \xF0\x9F\x98\x80 number " +
                std::to_string(i) + " <![CDATA[<raw>]]> &#x20AC;<!-- n --></item>\n";
  }
  document += "<long>" + std::string(70000, 'x') + "</long></menu>\n";
  Parsed whole = Parse(document);
  ASSERT_TRUE(whole.ok) << whole.line << ":" << whole.column;
  // 400 items and the one <long> element.
  EXPECT_EQ(whole.root->Children.size(), 401u);
  for (uint32_t piece : {1u, 2u, 3u, 7u, 4096u}) {
    SCOPED_TRACE(piece);
    xml_test::trickle_file file(document, piece);
    Parsed p = Parse(file);
    ASSERT_TRUE(p.ok) << p.line << ":" << p.column;
    EXPECT_EQ(Describe(p.root.get()), Describe(whole.root.get()));
  }
}

// The expected position is whatever the reader reports for the document handed over as one buffer;
// only agreement is checked here. The first document has its cut character at offset 104: in
// pieces of 3 or 5 the two bytes E2 82 fall into different reads, in pieces of 2 they arrive
// together.
TEST(XmlTextReader, FailurePositionsDoNotDependOnHowTheFileIsRead) {
  std::string longText(100, 'x');
  const std::string documents[] = {
      "<a>\n" + longText + "\xE2\x82",          // cut inside a character
      "<a>\n" + longText + "\xE2\x28\xA1</a>",  // a bad character
      "<a>\n" + longText + " &#x11",             // cut inside a reference
      "<a>\n" + longText + " &#x110000;</a>",
      "<a b  =  \n" + longText,                    // cut before the value
      "<a>\n<!-- " + longText,
      "<a>\n\t" + longText + "<![CDATA[" + longText + "\x01]]></a>",
  };
  for (const std::string& document : documents) {
    SCOPED_TRACE(document);
    Parsed whole = Parse(document);
    EXPECT_FALSE(whole.ok);
    for (uint32_t piece : {1u, 2u, 3u, 5u}) {
      xml_test::trickle_file file(document, piece);
      Parsed p = Parse(file);
      EXPECT_FALSE(p.ok);
      EXPECT_EQ(p.line, whole.line) << piece;
      EXPECT_EQ(p.column, whole.column) << piece;
    }
  }
}

// The file hands out 40000 bytes of the long text and then refuses the next read. The cut document
// alone would fail the parse too, so the error code left on the file is what tells a read error
// from a short document.
TEST(XmlTextReader, AReadErrorOfTheFileFailsTheParse) {
  std::string document = "<a>" + std::string(100000, 'x') + "</a>";
  xml_test::breaking_file file(document, 40000);
  Parsed p = Parse(file);
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.fileError, Common::kErrorReadFailed);
}

// The default of 99 is for an absent attribute only; a value without leading digits, even an empty
// one, gives 0. Digits are decimal and reading stops at the first other character, so "0x10" gives
// 0. "-1" wraps to 4294967295, whereas values too large stop there.
TEST(XmlNodeAccessors, GetAttributeUIntReadsLikeTheCLibrary) {
  Parsed p = Parse(
      "<a digits=\"12ab\" letters=\"abc\" spaced=\"  +7\" minus=\"-1\" big=\"4294967295\" "
      "over=\"4294967296\" huge=\"99999999999999999999\" empty=\"\" hex=\"0x10\"/>");
  ASSERT_TRUE(p.ok);
  struct Case {
    const char* name;
    uint32_t expected;
  } cases[] = {
      {"digits", 12}, {"letters", 0}, {"spaced", 7}, {"minus", 4294967295u},
      {"big", 4294967295u}, {"over", 4294967295u}, {"huge", 4294967295u},
      {"empty", 0}, {"hex", 0}, {"absent", 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(p.root->GetAttributeUInt(c.name, 99), c.expected);
  }
}

// GetAttribute keeps the low byte of each UTF-16 unit: U+00E9 gives E9, but U+20AC gives AC and
// loses its 20. Code that needs such text intact has to read Attributes.
TEST(XmlNodeAccessors, FindChildGetAttributeAndClone) {
  Parsed p = Parse("<a t=\"caf&#xE9;&#x20AC;\"><b n=\"1\"/><c><d/></c><b n=\"2\"/></a>");
  ASSERT_TRUE(p.ok);
  XmlNode* b = p.root->FindChild("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetAttribute("n"), "1");  // the first of that name
  EXPECT_EQ(p.root->FindChild("B"), nullptr);
  EXPECT_EQ(p.root->FindChild("d"), nullptr);  // children only
  EXPECT_EQ(p.root->GetAttribute("t"), "caf\xE9\xAC");  // low bytes of each unit
  EXPECT_EQ(p.root->GetAttribute("none", "fallback"), "fallback");

  // The element cloned here has both a parent and a child, which shows that the copy is detached
  // from the former and gets its own instance of the latter.
  std::unique_ptr<XmlNode> copy = XmlNode::Clone(p.root->FindChild("c"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent, nullptr);
  ASSERT_EQ(copy->Children.size(), 1u);
  EXPECT_EQ(copy->Children[0]->Parent, copy.get());
  EXPECT_NE(copy->Children[0].get(), p.root->FindChild("c")->Children[0].get());
  EXPECT_EQ(Describe(copy.get()), Describe(p.root->FindChild("c")));
  EXPECT_EQ(XmlNode::Clone(nullptr), nullptr);
}

// A failed parse leaves the root null and does not keep the old tree, so a caller who still needs
// that tree must parse into another pointer.
TEST(XmlNodeParse, ReplacesWhatTheRootHeld) {
  std::unique_ptr<XmlNode> root = std::make_unique<XmlNode>("old");
  auto file = buf_ifile<char>::Copy("junk", 4);
  int line = 0, column = 0;
  EXPECT_FALSE(XmlNode::Parse(root, *file, &line, &column));
  EXPECT_EQ(root, nullptr);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(column, 1);
}

}  // namespace
