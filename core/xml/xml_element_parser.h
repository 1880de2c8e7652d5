// The element parser of text XML: turns the lexer's tokens after a start
// tag into the element's attributes, texts and children.
#ifndef VELMORA_CORE_XML_XML_ELEMENT_PARSER_H
#define VELMORA_CORE_XML_XML_ELEMENT_PARSER_H

#include "core/xml/xml_lexer.h"
#include "core/xml/xml_node.h"

// Parses the element `node` whose start tag's name has just been read;
// `token` is the token after the name on entry and the token after the
// element's end on return. `preserve` is the enclosing element's
// "xml:space" state and `depth` the element's level (the root is 1). False
// for malformed XML, a duplicate attribute, a mismatched end tag or an
// element nested deeper than kMaxXmlDepth.
bool ParseXmlElement(XmlLexer& lexer, XmlNode& node, bool preserve, int depth, XmlToken& token);

#endif  // VELMORA_CORE_XML_XML_ELEMENT_PARSER_H
