// xml_reader_binary_new: binary XML version 2.
//
// An element: a name reference (id 0: no element), attributes as (name
// reference, LEB128 L with bit 0 clear, L/2 bytes of UTF-8) ended by id 0,
// then the content: one item, then (element, item) pairs until an element
// name of id 0. An item is a LEB128 L and L/2 bytes: UTF-8 text when bit 0
// of L is clear, raw bytes when it is set.
#ifndef VELMORA_CORE_XML_XML_READER_BINARY_NEW_H
#define VELMORA_CORE_XML_XML_READER_BINARY_NEW_H

#include "core/xml/xml_reader_core.h"

class xml_reader_binary_new : public xml_reader_core {
 public:
  using xml_reader_core::xml_reader_core;
  bool parseElement() override;

 private:
  void readItem();

  std::u16string text_;  // reused, so texts cost no allocation each
  std::string raw_;
};

#endif  // VELMORA_CORE_XML_XML_READER_BINARY_NEW_H
