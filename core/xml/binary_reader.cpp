/*
 * Builds the tree through a stack of open elements. A start pushes a node, its end pops it, and
 * attributes and texts go to the innermost one. The stack only borrows nodes that the tree owns.
 */
#include "core/xml/binary_reader.h"

#include "core/common/safe_assert.h"

void binary_reader::startDocument() { tagStack.clear(); }

void binary_reader::endDocument() { VELMORA_ASSERT(!tagStack.size()); }

void binary_reader::startElement(const std::string& name) {
  auto node = std::make_unique<XmlNode>(name);
  if (tagStack.empty()) {
    // A second top-level element replaces, and frees, the first tree.
    root_ = std::move(node);
    tagStack.push_back(root_.get());
  } else {
    tagStack.push_back(tagStack.back()->AddChild(std::move(node)));
  }
}

void binary_reader::endElement() {
  VELMORA_ASSERT(tagStack.size());
  if (!tagStack.empty()) tagStack.pop_back();
}

void binary_reader::attribute(const std::string& name, const std::u16string& value) {
  VELMORA_ASSERT(tagStack.size());
  if (tagStack.empty()) return;
  // Writers usually store attributes in name order, so the end is the
  // likely place; a name present already keeps its first value.
  auto& attributes = tagStack.back()->Attributes;
  attributes.emplace_hint(attributes.end(), name, value);
}

void binary_reader::text(const std::u16string& text) {
  VELMORA_ASSERT(tagStack.size());
  if (tagStack.empty()) return;
  VELMORA_ASSERT(tagStack.back()->Text.size());
  if (tagStack.back()->Text.empty()) return;
  // Overwrites the last entry, so of two texts in a row the later stays.
  tagStack.back()->Text.back() = text;
}
