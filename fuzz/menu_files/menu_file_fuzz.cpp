// Any bytes as a menu file, text or binary XML: loaded through the menu
// loader, then every element read by the window-free readers of the menu
// vocabulary. What they answer must keep the readers' promises: names hold
// no NUL, flags only the bits of their table, font sizes stay in FOX's
// range and faces within their field.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/include/file/buf_ifile.h"
#include "fox_supp/menu_files/FlagName.h"
#include "fox_supp/menu_files/ItemRecord.h"
#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/menu_files/XmlDocument.h"
#include "fox_supp/menu_files/readFontDescription.h"
#include "fuzz/xml_tree_shape.h"

namespace {

// Stops the fuzzer on a broken promise, naming the line that states it.
void check(bool holds, int line) {
  if (holds) return;
  std::fprintf(stderr, "menu_file_fuzz.cpp:%d: a reader broke its promise\n", line);
  std::abort();
}
#define CHECK(condition) check((condition), __LINE__)

bool hasNul(const std::string& name) { return name.find('\0') != std::string::npos; }

FXuint bitsOf(const FlagName* table) {
  FXuint bits = 0;
  for (const FlagName* row = table; row->name; ++row) bits |= row->value;
  return bits;
}

void readElement(const XmlNode& element) {
  ItemRecord record;
  CHECK(readMenuItem(nullptr, element, record));
  for (const std::string* name : {&record.verb, &record.iconSmall, &record.iconMedium, &record.iconLarge})
    CHECK(!hasNul(*name));
  CHECK((record.flags & ~bitsOf(itemFlagNames)) == 0);

  vfx::FXFontDesc desc;
  readFontDescription(element, desc);
  CHECK(desc.size >= 1 && desc.size <= kLargestFontSize);
  CHECK(vfx::FXWString(desc.face.c_str()).length() <= 47);

  for (const FlagName* table : {itemFlagNames, groupFlagNames, fontWeightNames, fontSlantNames, fontFlagNames})
    CHECK((XMLElement::getFlagsAttribute(element, "flags", table, 0) & ~bitsOf(table)) == 0);
  for (const auto& [name, value] : element.Attributes) {
    // The readers name attributes and tags by literal text; a binary
    // document's names may hold a NUL, which no reader could ask for.
    if (hasNul(name)) continue;
    CHECK(!hasNul(XMLElement::getNarrowAttribute(element, name.c_str(), "")));
    XMLElement::getUIntAttribute(element, name.c_str(), 0);
    // The first child carrying this attribute and value is found again.
    for (const auto& child : element.Children) {
      auto held = child->Attributes.find(name);
      if (held == child->Attributes.end() || hasNul(child->Name)) continue;
      const XmlNode* found =
          XMLElement::findChild(element, child->Name.c_str(), name.c_str(), vfx::FXWString(held->second));
      CHECK(found != nullptr && found->Name == child->Name && found->Attributes.at(name) == held->second);
      break;
    }
  }
  XMLElement::getText(element);
  for (const auto& child : element.Children) readElement(*child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  // Only documents that parse are handed to the loader, which would report
  // every other one on standard error.
  {
    auto probe = buf_ifile<char>::Copy(data, uint32_t(size));
    std::unique_ptr<XmlNode> root;
    if (!XmlNode::Parse(root, *probe)) return 0;
  }
  auto file = buf_ifile<char>::Copy(data, uint32_t(size));
  XmlDocumentPtr document(loadXmlDocument(file.get()));
  CHECK(document && document->root);
  CheckXmlTreeShape(*document->root);
  readElement(*document->root);
  return 0;
}
