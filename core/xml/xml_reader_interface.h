// xml_reader_interface: the events a binary XML reader reports, in document
// order. Every event does nothing by default.
#ifndef VELMORA_CORE_XML_XML_READER_INTERFACE_H
#define VELMORA_CORE_XML_XML_READER_INTERFACE_H

#include <string>

class xml_reader_interface {
 public:
  virtual ~xml_reader_interface() = default;
  virtual void startDocument() {}
  virtual void endDocument() {}
  virtual void startElement(const std::string& name) {}
  virtual void endElement() {}
  virtual void attribute(const std::string& name, const std::u16string& value) {}
  virtual void text(const std::u16string& text) {}
  virtual void rawData(const std::string& bytes) {}
};

#endif  // VELMORA_CORE_XML_XML_READER_INTERFACE_H
