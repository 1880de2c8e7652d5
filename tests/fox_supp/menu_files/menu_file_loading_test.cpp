// Loading menu documents: from files, from the module's "resource.xml", and
// what damaged and hostile files come to.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/common/module_resources.h"
#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/menu_files/XmlDocument.h"
#include "tests/fox_supp/menu_files/menu_file_fixture.h"

namespace {

using menu_test::fileOf;
using vfx::FXWString;

struct Loaded {
  XmlDocumentPtr document;
  std::string errors;
};

Loaded load(i_file* file) {
  Loaded loaded;
  testing::internal::CaptureStderr();
  loaded.document.reset(loadXmlDocument(file));
  loaded.errors = testing::internal::GetCapturedStderr();
  return loaded;
}

Loaded load(const std::string& text) {
  auto file = fileOf(text);
  return load(file.get());
}

// A file that hands out `size` bytes of one repeated character and cannot
// tell its size, as a stream from the network would.
class StreamFile : public i_file {
public:
  StreamFile(std::string head, uint64_t size) : head_(std::move(head)), size_(size) {}
  bool Read(void* buffer, uint32_t length, uint32_t* count) override {
    uint32_t n = 0;
    auto* out = static_cast<char*>(buffer);
    while (n < length && position_ < size_) {
      out[n++] = position_ < head_.size() ? head_[position_] : ' ';
      ++position_;
    }
    *count = n;
    return true;
  }

private:
  std::string head_;
  uint64_t size_;
  uint64_t position_ = 0;
};

TEST(MenuFileLoading, AFileBecomesADocumentOwnedByTheCaller) {
  Loaded loaded = load(R"(<menus><dmx:menu name="menu_default"><dmx:item verb="execute"/></dmx:menu></menus>)");
  ASSERT_TRUE(loaded.document);
  EXPECT_EQ(loaded.errors, "");
  EXPECT_EQ(loaded.document->root->Name, "menus");
  EXPECT_NE(XMLElement::findChild(*loaded.document->root, "dmx:menu", "name", FXWString(u"menu_default")), nullptr);
  deleteXmlDocument(loaded.document.release());
  deleteXmlDocument(nullptr);
}

TEST(MenuFileLoading, MalformedXmlWritesTheLineAndColumnOfTheFailure) {
  const std::string text = "<menus>\n  <dmx:menu name=\"a\">\n     </menus>\n";
  Loaded loaded = load(text);
  EXPECT_FALSE(loaded.document);
  // The parser's own line and column, the line first.
  std::unique_ptr<XmlNode> root;
  int line = 0, column = 0;
  auto file = fileOf(text);
  ASSERT_FALSE(XmlNode::Parse(root, *file, &line, &column));
  ASSERT_EQ(line, 3);
  EXPECT_EQ(loaded.errors, "Filed to read resource from line 3 column" + std::to_string(column));
  EXPECT_EQ(loaded.errors, "Filed to read resource from line 3 column6");
}

TEST(MenuFileLoading, DamagedAndHostileFilesGiveNoDocumentOrABoundedOne) {
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += "<dmx:menu>";
  for (int i = 0; i < 300; ++i) deep += "</dmx:menu>";
  std::string many = "<m><group name=\"main\">";
  for (int i = 0; i < 5000; ++i) many += "<dmx:item verb=\"boot\" id=\"" + std::to_string(i) + "\"/>";
  many += "</group></m>";
  const std::string garbage("BXML\x01\xff\xfe\x00\x13\x80\x80garbage\x00\x00", 20);

  struct Case {
    const char* name;
    std::string text;
    bool loads;
  };
  const Case cases[] = {
      {"truncated", "<m><dmx:menu name=\"menu_default\"><dmx:item verb=\"exe", false},
      {"mis-nested", "<m><group><dmx:item></group></dmx:item></m>", false},
      {"binary garbage", garbage, false},
      {"text garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), false},
      {"empty", "", false},
      {"300 levels", "<m>" + deep + "</m>", false},
      {"5000 items", many, true},
      {"verb holding U+0100", "<m><dmx:item verb=\"a\xC4\x80\"/></m>", true},
  };
  for (const Case& c : cases) {
    Loaded loaded = load(c.text);
    EXPECT_EQ(static_cast<bool>(loaded.document), c.loads) << c.name;
    if (c.loads) {
      EXPECT_EQ(loaded.errors, "") << c.name;
    } else {
      EXPECT_EQ(loaded.errors.rfind("Filed to read resource from line ", 0), 0u) << c.name << ": " << loaded.errors;
      EXPECT_EQ(loaded.errors.find('\n'), std::string::npos) << c.name;
    }
  }
  Loaded withU100 = load("<m><dmx:item verb=\"a\xC4\x80\"/></m>");
  EXPECT_EQ(XMLElement::getNarrowAttribute(*withU100.document->root->Children[0], "verb", ""), "");
}

TEST(MenuFileLoading, FilesOverFourMebibytesAreRefusedBeforeParsing) {
  const std::string head = "<m>";
  // A file that knows its size is refused without being read.
  std::string big = head;
  big.resize(kMaxMenuDocumentSize + 1, ' ');
  Loaded refused = load(big);
  EXPECT_FALSE(refused.document);
  EXPECT_EQ(refused.errors, "Menu document of 4194305 bytes refused: the limit is 4194304 bytes\n");

  // Exactly at the limit it is parsed (and fails here for want of an end tag).
  big.resize(kMaxMenuDocumentSize);
  big.replace(big.size() - 4, 4, "</m>");
  Loaded atLimit = load(big);
  EXPECT_TRUE(atLimit.document);
  EXPECT_EQ(atLimit.errors, "");

  // A stream is read up to the limit and refused once it goes on.
  StreamFile stream(head, kMaxMenuDocumentSize + 1);
  Loaded streamed = load(&stream);
  EXPECT_FALSE(streamed.document);
  EXPECT_EQ(streamed.errors, "Menu document of more than 4194304 bytes refused\n");
  StreamFile shortStream("<m/>", 100);
  EXPECT_TRUE(load(&shortStream).document);
}

TEST(MenuFileLoading, WithoutAFileTheModuleResourceIsCopied) {
  Loaded loaded = load(static_cast<i_file*>(nullptr));
  ASSERT_TRUE(loaded.document);
  EXPECT_EQ(loaded.errors, "");
  const XmlNode& root = *loaded.document->root;
  EXPECT_EQ(root.Name, "resources");
  EXPECT_EQ(root.Parent, nullptr);
  const XmlNode* menu = XMLElement::findChild(root, "dmx:menu", "name", FXWString(u"menu_default"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Parent, &root);
  EXPECT_NE(XMLElement::findChild(root, "group", "name", FXWString(u"main")), nullptr);

  XmlDocumentPtr direct(loadResourceXML());
  ASSERT_TRUE(direct);
  EXPECT_NE(direct->root.get(), loaded.document->root.get());
}

TEST(MenuFileLoading, TheStringTableAndTheMenusShareOneResource) {
  // The string lookup passes the menu elements over ...
  ASSERT_NE(ResourceLoader::GetXmlString("menu.greeting"), nullptr);
  EXPECT_EQ(std::u16string(ResourceLoader::GetXmlString("menu.greeting")), u"Welcome to the boot menu");
  EXPECT_EQ(std::u16string(ResourceLoader::GetXmlString("menu.farewell")), u"Goodbye");
  // ... and the menu readers pass the strings over: the menu's one item is
  // its first child of that name, whatever stands beside it.
  XmlDocumentPtr document(loadResourceXML());
  ASSERT_TRUE(document);
  const XmlNode* menu = XMLElement::findChild(*document->root, "dmx:menu", "name", FXWString(u"menu_default"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(XMLElement::findChild(*document->root, "string", "key", FXWString(u"menu.greeting"))->Name, "string");
  const XmlNode* item = menu->FindChild("dmx:item");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(XMLElement::getNarrowAttribute(*item, "verb", ""), "execute");
}

}  // namespace
