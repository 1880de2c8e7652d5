// Any bytes after the binary magic: the binary readers answer true or false
// without reading outside their buffers, looping on or exhausting memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/include/file/buf_ifile.h"
#include "core/xml/xml_node.h"
#include "fuzz/xml_tree_shape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  std::vector<char> bytes(size + 4);
  std::memcpy(bytes.data(), "BXML", 4);
  if (size) std::memcpy(bytes.data() + 4, data, size);
  auto file = buf_ifile<char>::Copy(bytes.data(), uint32_t(bytes.size()));
  std::unique_ptr<XmlNode> root;
  if (XmlNode::Parse(root, *file)) {
    if (!root || file->HasError()) std::abort();
    CheckXmlTreeShape(*root);
  }
  return 0;
}
