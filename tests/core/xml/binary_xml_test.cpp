// Binary XML, versions 1 and 2: the stream's layouts, names numbered on
// first use, raw items, the tree builder's shape, and streams that are cut,
// malformed or nest too deep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xml/binary_xml.h"
#include "tests/core/xml/xml_test_support.h"

using xml_test::Describe;
using xml_test::Parse;
using xml_test::Parsed;

namespace {

// Writes binary XML streams for the tests.
class Stream {
 public:
  // The header is six bytes: the magic, the version and a zero byte. The zero is added as a single
  // char, since a string literal holding it would add nothing.
  explicit Stream(int version) { bytes_ = std::string("BXML") + char(version) + '\0'; }
  // Writes seven bits a byte, lowest first, with the top bit set while more bytes follow: 300
  // becomes AC 02. The loop tests at its end, so 0 still gives one byte. A full 32-bit value takes
  // five bytes.
  Stream& Number(uint32_t value) {
    do {
      unsigned char byte = value & 0x7F;
      value >>= 7;
      if (value) byte |= 0x80;
      bytes_ += char(byte);
    } while (value);
    return *this;
  }
  // One plain byte, not a variable-length number; version 1 counts its attributes this way, so 255
  // stays a single byte.
  Stream& Byte(unsigned char b) {
    bytes_ += char(b);
    return *this;
  }
  Stream& Bytes(const std::string& s) {
    bytes_ += s;
    return *this;
  }
  // A name's first use: id, length, bytes.
  Stream& Define(uint32_t id, const std::string& name) { return Number(id).Number(uint32_t(name.size())).Bytes(name); }
  // A version-2 text item (bit 0 clear) or raw item (bit 0 set).
  Stream& Item(const std::string& text) { return Number(uint32_t(text.size()) * 2).Bytes(text); }
  // The low bit shares the number with the length: two raw bytes are announced as 5, two bytes of
  // text as 4.
  Stream& RawItem(const std::string& raw) { return Number(uint32_t(raw.size()) * 2 + 1).Bytes(raw); }
  // A version-1 text: byte length and bytes.
  Stream& Text1(const std::string& text) { return Number(uint32_t(text.size())).Bytes(text); }
  std::string str() const { return bytes_; }

 private:
  std::string bytes_;
};

// Records the events of a reader.
class recording_sink : public xml_reader_interface {
 public:
  void startDocument() override { log += "doc("; }
  void endDocument() override { log += ")"; }
  void startElement(const std::string& name) override { log += "<" + name; }
  void endElement() override { log += ">"; }
  // Each UTF-16 unit is narrowed to a char, which is good enough for the ASCII values used with
  // this sink.
  void attribute(const std::string& name, const std::u16string& value) override {
    log += " " + name + "=" + std::string(value.begin(), value.end());
  }
  void text(const std::u16string& text) override { log += "'" + std::string(text.begin(), text.end()) + "'"; }
  void rawData(const std::string& bytes) override { log += "#" + bytes + "#"; }
  std::string log;
};

// An element is its name, name and value pairs closed by id 0, a first text, and then children,
// each followed by a text, closed by another 0. In the second case "after" thus belongs to the
// outer element, because the 0 before it has ended the child. The expected trees list texts and
// children in that alternating order, empty texts included.
TEST(BinaryXml, Version2Elements) {
  struct Case {
    const char* what;
    std::string stream;
    const char* tree;
  } cases[] = {
      {"one name, one text",
       Stream(2).Define(1, "m").Number(0).Item("ab").Number(0).str(), "m[\"ab\"]"},
      {"a name used again is the id alone",
       Stream(2).Define(1, "m").Number(0).Item("")
           .Number(1).Number(0).Item("in").Number(0)  // the child, named by id 1
           .Item("after").Number(0).str(),
       "m[\"\",m[\"in\"],\"after\"]"},
      {"attributes, the first value of a name staying",
       Stream(2).Define(1, "item").Define(2, "id").Item("7").Number(2).Item("8")
           .Define(3, "title").Item("caf\xC3\xA9").Number(0).Item("").Number(0).str(),
       "item{id=7,title=caf\\u00E9}[\"\"]"},
      {"a raw item leaves the text empty",
       Stream(2).Define(1, "m").Number(0).RawItem("\x01\x02").Number(0).str(), "m[\"\"]"},
      {"texts are taken as stored",
       Stream(2).Define(1, "m").Number(0).Item("  two  spaces ").Number(0).str(),
       "m[\"  two  spaces \"]"},
      {"invalid UTF-8 becomes U+FFFD",
       Stream(2).Define(1, "m").Number(0).Item("a\xFF" "b").Number(0).str(), "m[\"a\\uFFFDb\"]"},
      {"ids are the writer's choice, up to 32 bits",
       Stream(2).Define(0xFFFFFFFF, "big").Number(0).Item("").Number(0).str(), "big[\"\"]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parsed p = Parse(c.stream);
    // Stops here on failure, because the lines below dereference the root.
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(Describe(p.root.get()), c.tree);
    for (const auto& child : p.root->Children) EXPECT_EQ(child->Parent, p.root.get());
  }
}

// Version 1 has no closing ids. A byte counts the attributes and a number counts the texts, with
// one child between each two texts, so n texts mean n - 1 children. That leaves id 0 free to name
// an element, as "menu" does here.
TEST(BinaryXml, Version1Elements) {
  // textCount 3: a text, a child, a text, a child, a text.
  std::string stream = Stream(1)
                           .Define(0, "menu").Byte(1).Define(1, "lang").Text1("de")
                           .Number(3).Text1("t0")
                           .Define(2, "item").Byte(0).Number(1).Text1("first")
                           .Text1("t1")
                           .Number(2).Byte(0).Number(1).Text1("second")
                           .Text1("t2")
                           .str();
  Parsed p = Parse(stream);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(Describe(p.root.get()),
            "menu{lang=de}[\"t0\",item[\"first\"],\"t1\",item[\"second\"],\"t2\"]");
}

// The second value is dropped but still has to be read past; otherwise its bytes would be taken
// for the element's text and "t" would be lost.
TEST(BinaryXml, ARepeatedAttributeKeepsItsFirstValue) {
  struct Case {
    const char* what;
    std::string stream;
  } cases[] = {
      {"version 1", Stream(1).Define(0, "m").Byte(2).Define(1, "k").Text1("first").Number(1).Text1("second")
                        .Number(1).Text1("t").str()},
      {"version 2", Stream(2).Define(1, "m").Define(2, "k").Item("first").Number(2).Item("second").Number(0)
                        .Item("t").Number(0).str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parsed p = Parse(c.stream);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(Describe(p.root.get()), "m{k=first}[\"t\"]");
  }
}

// The text form has nothing before the first item or after the last, yet its tree holds empty
// texts there. The binary stream has to spell these out as empty items for the two descriptions to
// match.
TEST(BinaryXml, BothFormsGiveTreesOfTheTextReadersShape) {
  Parsed text = Parse("<menu lang=\"de\"><item id=\"1\">One</item>x<item id=\"2\"/></menu>");
  Parsed binary = Parse(Stream(2)
                            .Define(1, "menu").Define(2, "lang").Item("de").Number(0).Item("")
                            .Define(3, "item").Define(4, "id").Item("1").Number(0).Item("One").Number(0)
                            .Item("x")
                            .Number(3).Number(4).Item("2").Number(0).Item("").Number(0)
                            .Item("").Number(0)
                            .str());
  ASSERT_TRUE(text.ok);
  ASSERT_TRUE(binary.ok);
  EXPECT_EQ(Describe(binary.root.get()), Describe(text.root.get()));
}

TEST(BinaryXml, EventsInDocumentOrder) {
  std::string stream = Stream(2).Define(1, "a").Define(2, "k").Item("v").Number(0)
                           .Item("x").Define(3, "b").Number(0).RawItem("r").Number(0)
                           .Item("y").Number(0).str();
  // ReadBinaryXml starts at the version byte, so the four bytes of the magic are skipped; a whole
  // parse consumes them itself.
  auto file = buf_ifile<char>::Copy(stream.data() + 4, uint32_t(stream.size() - 4));
  recording_sink sink;
  EXPECT_TRUE(ReadBinaryXml(*file, sink));
  // The raw item arrives as its own event, not as text, and "y" comes after the end of b, so it
  // belongs to a.
  EXPECT_EQ(sink.log, "doc(<a k=v'x'<b#r#>'y'>)");
}

TEST(BinaryXml, AStreamWithoutARootIsNoDocument) {
  // The 0 stands where the root's name id would be, so the stream ends before any element begins.
  std::string stream = Stream(2).Number(0).str();
  auto file = buf_ifile<char>::Copy(stream.data() + 4, uint32_t(stream.size() - 4));
  std::unique_ptr<XmlNode> root;
  EXPECT_TRUE(ReadBinaryXmlBody(*file, root));  // the stream itself is fine
  EXPECT_EQ(root, nullptr);
  Parsed p = Parse(stream);
  EXPECT_FALSE(p.ok);  // but a parse that yields no root is no document
  EXPECT_EQ(p.root, nullptr);
}

TEST(BinaryXml, StreamsThatFail) {
  // The stream has 17 bytes: 6 of header, 3 for the name, 1 closing the attributes, 6 for the text
  // item and 1 for the end id. Dropping three leaves "hel" of the text, and keeping eight stops
  // just before the letter of the name.
  std::string good = Stream(2).Define(1, "m").Number(0).Item("hello").Number(0).str();
  struct Case {
    const char* what;
    std::string stream;
    // The error expected on the file itself. For an unknown version it is 0: the parse fails
    // although no read went wrong. In the case past 32 bits, the fifth byte 0x10 sets bit 32, one
    // beyond what fits.
    uint32_t fileError;
  } cases[] = {
      {"version 3", Stream(3).Define(1, "m").Number(0).Item("").Number(0).str(), 0},
      {"version 0", Stream(0).str(), 0},
      {"only the magic", "BXML", Common::kErrorEndOfFile},
      {"cut inside a text", good.substr(0, good.size() - 3), Common::kErrorEndOfFile},
      {"cut before the end id", good.substr(0, good.size() - 1), Common::kErrorEndOfFile},
      {"cut inside a name", good.substr(0, 8), Common::kErrorEndOfFile},
      {"a number of six bytes",
       Stream(2).Bytes("\x81\x80\x80\x80\x80\x00").Number(1).Bytes("m").str(), 0x4000D},
      {"a number past 32 bits",
       Stream(2).Bytes("\x81\x80\x80\x80\x10").Number(1).Bytes("m").str(), 0x4000D},
      {"a text longer than the stream",
       Stream(2).Define(1, "m").Number(0).Number(0xFFFFFFFE).Bytes("short").str(),
       Common::kErrorEndOfFile},
      {"a name longer than the stream",
       Stream(2).Number(1).Number(0xFFFFFFFF).Bytes("m").str(), Common::kErrorEndOfFile},
      // A cut version-1 stream: the huge counts read before the cut must
      // not keep the loops going.
      {"version 1 cut after a huge text count",
       Stream(1).Define(0, "m").Byte(0).Number(0xFFFFFFFF).Text1("t").str(),
       Common::kErrorEndOfFile},
      {"version 1 cut inside the attributes",
       Stream(1).Define(0, "m").Byte(255).Define(1, "k").Text1("v").str(),
       Common::kErrorEndOfFile},
  };
  // The announced lengths and counts go up to 32 bits while the streams hold a few bytes, so the
  // reader has to stop at the real end, not trust the number.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parsed p = Parse(c.stream);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.fileError, c.fileError);
  }
}

TEST(BinaryXml, TheEndOfFileErrorNamesTheRead) {
  std::string good = Stream(2).Define(1, "m").Number(0).Item("hello").Number(0).str();
  // The magic stays in this time, since XmlNode::Parse uses it to recognise the form. The cut
  // falls inside "hello".
  auto file = buf_ifile<char>::Copy(good.data(), uint32_t(good.size() - 3));
  std::unique_ptr<XmlNode> root;
  EXPECT_FALSE(XmlNode::Parse(root, *file));
  ASSERT_TRUE(file->HasError());
  EXPECT_EQ(file->GetErrorCode(), Common::kErrorEndOfFile);
  // The record comes from the read that ran short, not from the XML code that asked for it.
  EXPECT_STREQ(file->GetError()->function, "Read");
  EXPECT_EQ(file->GetError()->Message(),
            std::u16string(Common::translateMessage(Common::Msg::EndOfFileReached)));
}

// The limit itself must pass and one level more must fail. The depth of 100000 shows that the
// reader gives up at the limit, however much nesting still follows.
TEST(BinaryXml, NestingIsBounded) {
  for (int version : {1, 2}) {
    for (int depth : {kMaxXmlDepth, kMaxXmlDepth + 1, 100000}) {
      SCOPED_TRACE(std::to_string(version) + " " + std::to_string(depth));
      Stream s(version);
      for (int i = 0; i < depth; ++i) {
        // Only the first element spells out its name; the deeper ones reuse id 1.
        if (i == 0) s.Define(1, "e"); else s.Number(1);
        // Opens one level and writes its first text. In version 1 the innermost element announces
        // one text and the others two, the second coming after their child.
        if (version == 2) s.Number(0).Item("");
        else s.Byte(0).Number(i + 1 < depth ? 2 : 1).Text1("");
      }
      // Closes the levels from the inside out, each followed by the text its parent expects after
      // a child. The root has no parent, so the last text written is left over, and the parse must
      // succeed without it.
      for (int i = 0; i < depth; ++i) {
        if (version == 2) s.Number(0).Item("");
        else s.Text1("");
      }
      Parsed p = Parse(s.str());
      EXPECT_EQ(p.ok, depth <= kMaxXmlDepth);
    }
  }
}

TEST(BinaryXml, OddLengthsAndEmptyTextCountsAreReported) {
  // Has to exist before the parses, so that it catches the assertions they report.
  xml_test::AssertCapture capture;
  // An attribute value can only be text, so an odd length is reported rather than read as a raw
  // item. The value goes on as 5 / 2 = 2 bytes, which keeps the rest of the stream in step.
  Parsed odd = Parse(Stream(2).Define(1, "m").Define(2, "k").Number(5).Bytes("ab")
                         .Number(0).Item("t").Number(0).str());
  ASSERT_TRUE(odd.ok);
  EXPECT_TRUE(capture.Reported("(textLength & 1) == 0"));
  EXPECT_EQ(odd.root->Attributes["k"], u"ab");  // L/2 all the same

  // Zero texts breaks the version 1 rule of at least one. It is reported, and the element still
  // gets one empty text, as the tree's shape requires.
  Parsed empty = Parse(Stream(1).Define(0, "m").Byte(0).Number(0).str());
  ASSERT_TRUE(empty.ok);
  EXPECT_TRUE(capture.Reported("textCount"));
  EXPECT_EQ(Describe(empty.root.get()), "m[\"\"]");
}

}  // namespace
