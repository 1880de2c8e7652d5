// What every tree the XML readers hand out must look like: no deeper than the
// depth bound, one text more than children, children that know their parent.
// Anything else is a reader fault, so the fuzzer stops on it.
#pragma once

#include <cstdlib>

#include "core/xml/xml_node.h"

inline void CheckXmlTreeShape(const XmlNode& node, int depth = 1) {
  if (depth > kMaxXmlDepth || node.Text.size() != node.Children.size() + 1) std::abort();
  for (const auto& child : node.Children) {
    if (child->Parent != &node) std::abort();
    CheckXmlTreeShape(*child, depth + 1);
  }
}
