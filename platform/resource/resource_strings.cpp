/*
 * Builds the key table from an XML document through Expat's callbacks and answers lookups in it.
 * Parse feeds all the bytes in one call, with a builder on its own stack as the state the
 * callbacks share. Finished texts go straight into the new table, which is handed out only when
 * the whole document parsed, so a late error discards the entries already gathered.
 */
#include "platform/resource/resource_strings.h"

#include <climits>
#include <cstring>

#include <expat.h>

namespace ResourceStandIn {

namespace {

// Expat hands out well-formed UTF-8 only, so no error cases arise here.
void AppendUtf16(std::u16string& out, const char* text, int length) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  const auto* end = p + length;
  while (p < end) {
    char32_t c = *p++;
    // The lead byte tells how many continuation bytes follow, and the mask strips its length bits:
    // E2 82 AC gives extra 2 and c 0x2, then 0x82, then U+20AC.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) c &= 0x3F >> extra;
    for (; extra > 0 && p < end; --extra) c = (c << 6) | (*p++ & 0x3F);
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600 here, whose upper and lower ten bits give the surrogate pair D83D
      // DE00.
      c -= 0x10000;
      out += char16_t(0xD800 + (c >> 10));
      out += char16_t(0xDC00 + (c & 0x3FF));
    } else {
      out += char16_t(c);
    }
  }
}

}  // namespace

struct ResourceStringsBuilder {
  ResourceStrings* table = nullptr;
  int depth = 0;         // element depth inside the document
  int stringDepth = 0;   // depth of the open "string" element, 0 when none
  std::string key;
  std::u16string text;

  static void OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
    auto* b = static_cast<ResourceStringsBuilder*>(self);
    ++b->depth;
    // A "string" element inside an open one is treated like any other child, so the outer key and
    // its text stay untouched.
    if (b->stringDepth || std::strcmp(name, "string") != 0) return;
    for (const XML_Char** a = attributes; a[0]; a += 2) {
      if (std::strcmp(a[0], "key") == 0) {
        b->stringDepth = b->depth;
        b->key = a[1];
        b->text.clear();
        return;
      }
    }
  }

  static void OnEnd(void* self, const XML_Char*) {
    auto* b = static_cast<ResourceStringsBuilder*>(self);
    if (b->stringDepth == b->depth) {
      b->table->strings_.emplace(b->key, b->text);
      b->stringDepth = 0;
    }
    --b->depth;
  }

  static void OnText(void* self, const XML_Char* text, int length) {
    auto* b = static_cast<ResourceStringsBuilder*>(self);
    // Only text directly inside the open element has the matching depth: "x", a child holding "y",
    // then "z" gives "xz". Expat may deliver one text in several calls, hence the appending.
    if (b->stringDepth && b->stringDepth == b->depth) AppendUtf16(b->text, text, length);
  }
};

std::unique_ptr<ResourceStrings> ResourceStrings::Parse(const unsigned char* bytes,
                                                        std::size_t size) {
  // XML_Parse takes the length as an int, so a larger size would not survive the cast below.
  if (size > std::size_t(INT_MAX)) return nullptr;
  std::unique_ptr<ResourceStrings> table(new ResourceStrings);
  ResourceStringsBuilder builder;
  builder.table = table.get();
  XML_Parser parser = XML_ParserCreate("UTF-8");
  if (!parser) return nullptr;
  XML_SetUserData(parser, &builder);
  XML_SetElementHandler(parser, &ResourceStringsBuilder::OnStart, &ResourceStringsBuilder::OnEnd);
  XML_SetCharacterDataHandler(parser, &ResourceStringsBuilder::OnText);
  bool ok = XML_Parse(parser, reinterpret_cast<const char*>(bytes), int(size), 1) ==
            XML_STATUS_OK;
  XML_ParserFree(parser);
  if (!ok) return nullptr;
  return table;
}

const char16_t* ResourceStrings::Find(const char* key) const {
  if (!key) return nullptr;
  auto it = strings_.find(key);
  return it == strings_.end() ? nullptr : it->second.c_str();
}

}  // namespace ResourceStandIn
