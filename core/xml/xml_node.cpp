/*
 * Builds, copies and queries an element tree. Parsing lets the first token choose between the text
 * parser and the binary body. A node owns its children, which point back at it, and the
 * constructor and AddChild keep one more text than there are children: one before, between and
 * after them.
 */
#include "core/xml/xml_node.h"

#include <cstring>

#include "core/xml/binary_xml.h"
#include "core/xml/xml_element_parser.h"
#include "core/xml/xml_lexer.h"
#include "core/xml/xml_node_arena.h"

XmlNode::XmlNode(std::string name) : Name(std::move(name)), Text(1) {}

XmlNode::~XmlNode() {
  // Children go first, deepest first, as their texts may be large.
  Children.clear();
}

void* XmlNode::operator new(std::size_t size) { return XmlNodeArena::Allocate(size); }

void XmlNode::operator delete(void* memory) noexcept { XmlNodeArena::Free(memory); }

bool XmlNode::Parse(std::unique_ptr<XmlNode>& root, i_file& file, int* line, int* column) {
  // The old tree goes first, so a failed parse leaves null or a partly built tree.
  root.reset();
  XmlNodeArena::Scope scope;
  XmlLexer lexer(file);
  XmlToken token = lexer.Next();
  bool ok = false;
  if (token == XmlToken::StartTag) {
    root = std::make_unique<XmlNode>(lexer.Name());
    token = lexer.Next();
    // Only the end may follow the root element. The lexer gives End for a read error too, so the
    // file is asked as well.
    ok = ParseXmlElement(lexer, *root, false, 1, token) && token == XmlToken::End &&
         !file.HasError();
  } else if (token == XmlToken::Binary) {
    ok = ReadBinaryXmlBody(file, root) && root != nullptr;
  }
  if (line) *line = lexer.Line();
  if (column) *column = lexer.Column() + 1;
  return ok;
}

XmlNode* XmlNode::FindChild(const char* name) const {
  if (!name) return nullptr;
  for (const auto& child : Children) {
    if (child->Name == name) return child.get();
  }
  return nullptr;
}

std::string XmlNode::GetAttribute(const char* name, const char* defaultValue) const {
  auto it = name ? Attributes.find(name) : Attributes.end();
  if (it == Attributes.end()) return defaultValue ? defaultValue : "";
  std::string narrow;
  narrow.reserve(it->second.size());
  for (char16_t unit : it->second) narrow += char(unit & 0xFF);
  return narrow;
}

uint32_t XmlNode::GetAttributeUInt(const char* name, uint32_t defaultValue) const {
  if (!name || Attributes.find(name) == Attributes.end()) return defaultValue;
  std::string text = GetAttribute(name);
  const char* p = text.c_str();  // stops at an embedded 0, as the C library would
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  uint64_t value = 0;
  bool overflow = false;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + uint64_t(*p - '0');
    // Clamping here keeps the 64-bit product from wrapping however many digits follow: 4294967296
    // becomes 4294967295 and sets the flag.
    if (value > 0xFFFFFFFFull) {
      overflow = true;
      value = 0xFFFFFFFFull;
    }
  }
  if (overflow) return 0xFFFFFFFFu;
  uint32_t result = uint32_t(value);
  // Negation is modulo 2^32, so "-1" gives 4294967295; an overflowing number has already returned,
  // whatever its sign.
  return negative ? uint32_t(0u - result) : result;
}

namespace {

std::unique_ptr<XmlNode> CloneTree(const XmlNode& node) {
  auto copy = std::make_unique<XmlNode>(node.Name);
  copy->Attributes = node.Attributes;
  copy->Text = node.Text;
  copy->Children.reserve(node.Children.size());
  for (const auto& child : node.Children) {
    std::unique_ptr<XmlNode> childCopy = CloneTree(*child);
    // Linked by hand, not through AddChild, which would append a text for each child to the full
    // set already copied.
    childCopy->Parent = copy.get();
    copy->Children.push_back(std::move(childCopy));
  }
  return copy;
}

}  // namespace

std::unique_ptr<XmlNode> XmlNode::Clone(const XmlNode* node) {
  if (!node) return nullptr;
  XmlNodeArena::Scope scope;
  return CloneTree(*node);
}

XmlNode* XmlNode::AddChild(std::unique_ptr<XmlNode> child) {
  if (Children.empty()) {
    // An element with one child mostly has a few: growing step by step
    // would move the texts several times.
    Children.reserve(4);
    Text.reserve(5);
  }
  child->Parent = this;
  Children.push_back(std::move(child));
  // Opens the text that follows this child; the element parser fills Text.back().
  Text.emplace_back();
  return Children.back().get();
}
