// Any bytes handed to the text reader: it answers true or false, and a true
// always comes with a root whose texts outnumber its children by one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/include/file/buf_ifile.h"
#include "core/xml/xml_node.h"
#include "fuzz/xml_tree_shape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  auto file = buf_ifile<char>::Copy(data, uint32_t(size));
  std::unique_ptr<XmlNode> root;
  int line = 0, column = 0;
  if (XmlNode::Parse(root, *file, &line, &column)) {
    if (!root) std::abort();
    CheckXmlTreeShape(*root);
    std::unique_ptr<XmlNode> copy = XmlNode::Clone(root.get());
    CheckXmlTreeShape(*copy);
  }
  if (line < 1 || column < 1) std::abort();
  return 0;
}
