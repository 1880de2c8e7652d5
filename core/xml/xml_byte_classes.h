// The byte classes of the text XML lexer, one table lookup per byte in its
// hot loops. Internal to the lexer.
#ifndef VELMORA_CORE_XML_XML_BYTE_CLASSES_H
#define VELMORA_CORE_XML_XML_BYTE_CLASSES_H

#include <cstdint>

namespace xml_lexer_detail {

inline bool IsSpace(unsigned char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

enum : uint8_t {
  kNameStart = 1,        // A-Z a-z _ :
  kNameChar = 2,         // name start, 0-9 - .
  kStopsContent = 4,     // ends a content run: below 0x21, "<", "&"
  kStopsDouble = 8,      // ends a run in "...": below 0x21, '"', "&", "<"
  kStopsSingle = 16,     // ends a run in '...': below 0x21, "'", "&", "<"
  kStopsCData = 32,      // ends a CDATA run: below 0x20, "]"
  kHigh = 64,            // 0x80 and above: part of a multi-byte character
};

struct ByteClasses {
  uint8_t bits[256] = {};
  constexpr ByteClasses() {
    for (int c = 0; c < 256; ++c) {
      bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
      bool name = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
      uint8_t b = 0;
      if (start) b |= kNameStart;
      if (name) b |= kNameChar;
      if (c < 0x21 || c == '<' || c == '&') b |= kStopsContent;
      if (c < 0x21 || c == '"' || c == '&' || c == '<') b |= kStopsDouble;
      if (c < 0x21 || c == '\'' || c == '&' || c == '<') b |= kStopsSingle;
      if (c < 0x20 || c == ']') b |= kStopsCData;
      if (c >= 0x80) b |= kHigh;
      bits[c] = b;
    }
  }
};

constexpr ByteClasses kClasses;

inline bool Has(unsigned char c, uint8_t bit) { return (kClasses.bits[c] & bit) != 0; }

constexpr uint8_t kRunStops[] = {kStopsContent, kStopsDouble, kStopsSingle, kStopsCData};

}  // namespace xml_lexer_detail

#endif  // VELMORA_CORE_XML_XML_BYTE_CLASSES_H
