// The key table that ResourceApi::OpenXml reads from a module's XML document
// (normally "resource.xml").
//
// Format: a UTF-8 XML document in which every element named "string" that
// has an attribute "key" defines one text, for example
//
//   <resources>
//     <string key="about.title">About the boot menu</string>
//     <string key="about.body"><![CDATA[<b>Velmora</b> boot menu]]></string>
//   </resources>
//
// The text is the element's character data exactly as written, CDATA
// sections and references included and whitespace kept; child elements and
// their content are left out. The elements may stand anywhere in the
// document, so the same file can hold the toolkit's menu description beside
// them. When a key is defined twice the first definition holds. A document
// that is not well-formed gives no table.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace ResourceStandIn {

class ResourceStrings {
 public:
  // Null when the bytes are not a well-formed document.
  static std::unique_ptr<ResourceStrings> Parse(const unsigned char* bytes, std::size_t size);

  // The text of `key`, valid as long as this table; null when missing.
  const char16_t* Find(const char* key) const;
  std::size_t size() const { return strings_.size(); }

 private:
  friend struct ResourceStringsBuilder;
  std::map<std::string, std::u16string> strings_;
};

}  // namespace ResourceStandIn
