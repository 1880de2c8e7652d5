// binary_reader: the sink that builds XmlNode trees from the events of a
// binary XML reader, giving trees of the same shape as the text reader's
// (texts are taken as stored, without whitespace normalisation).
#ifndef VELMORA_CORE_XML_BINARY_READER_H
#define VELMORA_CORE_XML_BINARY_READER_H

#include <memory>
#include <vector>

#include "core/xml/xml_node.h"
#include "core/xml/xml_reader_interface.h"

class binary_reader : public xml_reader_interface {
 public:
  // Fills `root`, which stays owned by the caller.
  explicit binary_reader(std::unique_ptr<XmlNode>& root) : root_(root) {}

  void startDocument() override;
  void endDocument() override;
  void startElement(const std::string& name) override;
  void endElement() override;
  void attribute(const std::string& name, const std::u16string& value) override;
  void text(const std::u16string& text) override;

 private:
  std::unique_ptr<XmlNode>& root_;
  std::vector<XmlNode*> tagStack;  // the open elements, innermost last
};

#endif  // VELMORA_CORE_XML_BINARY_READER_H
