// Binary XML: the part of a "BXML" stream after the magic.
//
//   offset 4   version: 1 or 2
//   offset 5   one byte, not used
//   offset 6   the root element in the version's layout
//
// Numbers are unsigned LEB128 (seven bits a byte, least significant first,
// at most five bytes); names are numbered by the writer and spelled out on
// their first use only.
#ifndef VELMORA_CORE_XML_BINARY_XML_H
#define VELMORA_CORE_XML_BINARY_XML_H

#include <memory>

#include "core/include/file/i_file.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_reader_interface.h"

// Reads the version, the unused byte and one element from `file` (placed
// right after the magic) and reports them to `sink`. False for an
// unsupported version (with no events) or when the file holds an error
// afterwards.
bool ReadBinaryXml(i_file& file, xml_reader_interface& sink);

// The same, building the tree into `root`. A stream that holds no element
// leaves `root` null with the answer true; XmlNode::Parse treats that as no
// document.
bool ReadBinaryXmlBody(i_file& file, std::unique_ptr<XmlNode>& root);

#endif  // VELMORA_CORE_XML_BINARY_XML_H
