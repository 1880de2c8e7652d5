// XmlNode: one element of a parsed XML document (the menu file, the
// per-machine file, the toolkit's documents).
//
// `Text` always holds one entry more than `Children`: entry i is the
// character data before child i, the last entry the data after the last
// child.
//
//   std::unique_ptr<XmlNode> root;
//   int line = 0, column = 0;
//   if (!XmlNode::Parse(root, file, &line, &column)) report(line, column);
#ifndef VELMORA_CORE_XML_XML_NODE_H
#define VELMORA_CORE_XML_XML_NODE_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/include/file/i_file.h"

// Documents nest no deeper than this; a deeper one fails to parse. Menu
// documents use a handful of levels, and the per-machine file arrives over
// the network, so the bound keeps a hostile file from exhausting the stack.
constexpr int kMaxXmlDepth = 256;

class XmlNode {
 public:
  // A node with that name, no attributes, no children and one empty text.
  explicit XmlNode(std::string name = std::string());
  ~XmlNode();
  XmlNode(const XmlNode&) = delete;
  XmlNode& operator=(const XmlNode&) = delete;

  // Reads a document from `file`, text XML (UTF-8, an optional byte-order
  // mark) or binary XML (starting with "BXML"), into a new `root`; what
  // `root` held before is deleted first. Line and column (both from 1) of
  // the token where reading stopped are written when asked for. Success
  // needs a complete root element with nothing but comments and processing
  // instructions after it, and no error stored in the file. On failure a
  // partly built tree may stay in `root`; a binary document without a root
  // element is a failure too, so success always comes with a root.
  static bool Parse(std::unique_ptr<XmlNode>& root, i_file& file, int* line = nullptr,
                    int* column = nullptr);

  // The first child of that name (compared byte for byte), or null.
  XmlNode* FindChild(const char* name) const;
  // The attribute's value narrowed to 8 bits (each unit cut to its low
  // byte), or `defaultValue` when the attribute is absent.
  std::string GetAttribute(const char* name, const char* defaultValue = "") const;
  // The attribute's value as an unsigned 32-bit number, or `defaultValue`
  // when the attribute is absent. The narrowed value is read like strtoul:
  // leading whitespace, an optional sign, decimal digits up to the first
  // other character; no digits give 0, a value beyond 32 bits 4294967295,
  // and a minus sign negates modulo 2^32. A present but malformed value
  // therefore gives 0.
  uint32_t GetAttributeUInt(const char* name, uint32_t defaultValue) const;
  // A deep copy whose own parent is null; null for null.
  static std::unique_ptr<XmlNode> Clone(const XmlNode* node);

  // Appends a child (its parent set to this node) and a new empty text
  // entry after it; returns the child.
  XmlNode* AddChild(std::unique_ptr<XmlNode> child);

  // Nodes that Parse and Clone make share the blocks of their tree
  // (xml_node_arena.h); any other node comes from the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory) noexcept;

  std::string Name;
  std::map<std::string, std::u16string> Attributes;
  std::vector<std::unique_ptr<XmlNode>> Children;
  std::vector<std::u16string> Text;
  XmlNode* Parent = nullptr;
};

#endif  // VELMORA_CORE_XML_XML_NODE_H
