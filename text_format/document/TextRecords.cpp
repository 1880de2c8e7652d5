/*
 * Makes and frees the records that hold either a string or an XML node behind one untyped pointer.
 * The XML flag alone tells which it is, so flag and pointer must change together.
 */
#include "text_format/document/TextRecords.h"

#include "core/xml/xml_node.h"

std::unique_ptr<ValueRecord> ValueRecord::text(const vfx::FXWString& text) {
  auto record = std::make_unique<ValueRecord>();
  // The string is copied, whereas xml takes over the node it is given.
  record->value = new vfx::FXWString(text);
  return record;
}

std::unique_ptr<ValueRecord> ValueRecord::xml(XmlNode* node) {
  auto record = std::make_unique<ValueRecord>();
  record->flags = XML;
  record->value = node;
  return record;
}

ValueRecord::~ValueRecord() {
  // Deleting needs the real type, so the flag picks the cast. A default record holds null, which
  // delete accepts.
  if (isXml())
    delete static_cast<XmlNode*>(value);
  else
    delete static_cast<vfx::FXWString*>(value);
}
