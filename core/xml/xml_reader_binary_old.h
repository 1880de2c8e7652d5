// xml_reader_binary_old: binary XML version 1.
//
// An element: a name reference (id 0 is an ordinary id), one byte with the
// attribute count, that many (name reference, LEB128 length, UTF-8 value),
// a LEB128 textCount of at least 1, then one text and textCount - 1 pairs
// of (element, text). A text is a LEB128 byte length and that many bytes of
// UTF-8.
#ifndef VELMORA_CORE_XML_XML_READER_BINARY_OLD_H
#define VELMORA_CORE_XML_XML_READER_BINARY_OLD_H

#include "core/xml/xml_reader_core.h"

class xml_reader_binary_old : public xml_reader_core {
 public:
  using xml_reader_core::xml_reader_core;
  bool parseElement() override;

 private:
  std::u16string text_;
};

#endif  // VELMORA_CORE_XML_XML_READER_BINARY_OLD_H
