#include "core/xml/xml_element_parser.h"

bool ParseXmlElement(XmlLexer& lexer, XmlNode& node, bool preserve, int depth, XmlToken& token) {
  if (depth > kMaxXmlDepth) return false;
  const bool inherited = preserve;

  // The start tag.
  for (;;) {
    if (token == XmlToken::EmptyTagClose) {
      // An empty element's own xml:space ends with it: what follows is
      // read by the enclosing element's rule.
      lexer.SetPreserveSpace(inherited);
      token = lexer.Next();
      return true;
    }
    if (token == XmlToken::TagClose) break;
    if (token != XmlToken::AttributeName) return false;
    auto inserted = node.Attributes.emplace(lexer.Name(), std::u16string());
    if (!inserted.second) return false;  // given twice
    if (lexer.Next() != XmlToken::ValueStart) return false;
    std::u16string& value = inserted.first->second;
    for (token = lexer.Next(); token == XmlToken::Text;) token = lexer.Next();
    lexer.TakeTextTo(value);
    if (inserted.first->first == "xml:space" && value == u"preserve") {
      preserve = true;
      lexer.SetPreserveSpace(true);
    }
  }

  // The content. Each text entry is stored when it ends: at a child, at the
  // end tag, or where reading fails.
  for (token = lexer.Next();;) {
    if (token == XmlToken::Text) {
      token = lexer.Next();
    } else if (token == XmlToken::StartTag) {
      lexer.TakeTextTo(node.Text.back());
      XmlNode* child = node.AddChild(std::make_unique<XmlNode>(lexer.Name()));
      token = lexer.Next();
      if (!ParseXmlElement(lexer, *child, preserve, depth + 1, token)) return false;
      lexer.SetPreserveSpace(preserve);
    } else {
      lexer.TakeTextTo(node.Text.back());
      if (token == XmlToken::EndTag) break;
      return false;  // the end of the input included
    }
  }

  // The end tag.
  if (lexer.Name() != node.Name) return false;
  if (lexer.Next() != XmlToken::TagClose) return false;
  // What follows belongs to the enclosing element, so its own whitespace
  // rule reads it.
  lexer.SetPreserveSpace(inherited);
  token = lexer.Next();
  return true;
}
