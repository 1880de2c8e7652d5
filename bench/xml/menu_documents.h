// The documents the XML benchmarks read: a menu-like text document of about
// 1 MB (many elements with attributes and texts), and the same tree written
// as binary XML version 2.
#ifndef VELMORA_BENCH_XML_MENU_DOCUMENTS_H
#define VELMORA_BENCH_XML_MENU_DOCUMENTS_H

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/common/text_conversion.h"
#include "core/xml/xml_node.h"

namespace xml_bench {

inline std::string MenuDocument(std::size_t targetSize = 1 << 20) {
  std::string doc =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<dmx:menu xmlns:dmx=\"urn:velmora:menu\" version=\"2\">\n";
  for (int group = 0; doc.size() < targetSize; ++group) {
    doc += "  <dmx:group name=\"group" + std::to_string(group) +
           "\" font=\"sans-bold-12\" collapsed=\"0\">\n";
    for (int item = 0; item < 12; ++item) {
      std::string n = std::to_string(group * 12 + item);
      doc += "    <dmx:item name=\"entry" + n + "\" guid=\"{5A1B" + n +
             "-0000-4000-8000-00C04FD430C8}\" verb=\"execute\" timeout=\"" + n +
             "\" default=\"" + (item == 0 ? "1" : "0") + "\">\n"
             "      <dmx:title>Boot entry " + n + " &amp; more</dmx:title>\n"
             "      <dmx:description>Starts the system from entry " + n +
             " with the usual settings. D\xC3\xA9j\xC3\xA0 vu, na\xC3\xAFve caf\xC3\xA9.</dmx:description>\n"
             "      <dmx:help>Press Enter to start entry " + n + "; press F11 to edit "
             "the kernel command line first.</dmx:help>\n"
             "      <dmx:icon size=\"large\" name=\"entry_large.png\"/>\n"
             "    </dmx:item>\n";
    }
    doc += "  </dmx:group>\n";
  }
  doc += "</dmx:menu>\n";
  return doc;
}

// A document of another shape, about 1 MB: sections nested a dozen deep,
// long paragraphs of mixed content (inline elements between the words),
// few attributes, references and non-ASCII text.
inline std::string DeepDocument(std::size_t targetSize = 1 << 20) {
  static const char* const kWords[] = {"boot",   "menu",   "entry",  "kernel", "medium",  "network",
                                       "server", "zone",   "choice", "line",   "Gr\xC3\xBC\xC3\x9F" "e",
                                       "\xD1\x81\xD0\xB5\xD1\x82\xD1\x8C", "&lt;x&gt;", "caf\xC3\xA9"};
  std::string doc = "<?xml version=\"1.0\"?>\n<document>";
  std::uint32_t seed = 1;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  int open = 0;
  while (doc.size() < targetSize) {
    if (open < 12 && next() % 3 != 0) {
      doc += "\n<section level=\"" + std::to_string(open) + "\">";
      ++open;
      continue;
    }
    doc += "<para>";
    const int words = 40 + int(next() % 160);
    for (int w = 0; w < words; ++w) {
      if (next() % 29 == 0) {
        doc += " <b>" + std::string(kWords[next() % 14]) + "</b>";
      } else {
        doc += w ? " " : "";
        doc += kWords[next() % 14];
      }
    }
    doc += "</para>\n";
    if (open > 0 && next() % 4 == 0) {
      doc += "</section>";
      --open;
    }
  }
  for (; open > 0; --open) doc += "</section>";
  doc += "\n</document>\n";
  return doc;
}

// Writes a tree as binary XML version 2.
class BinaryXmlWriter {
 public:
  static std::string Write(const XmlNode& root) {
    BinaryXmlWriter writer;
    writer.out_ = std::string("BXML\x02\x00", 6);
    writer.Element(root);
    return writer.out_;
  }

 private:
  void Number(uint32_t value) {
    do {
      unsigned char byte = value & 0x7F;
      value >>= 7;
      if (value) byte |= 0x80;
      out_ += char(byte);
    } while (value);
  }
  void Name(const std::string& name) {
    auto it = ids_.find(name);
    if (it != ids_.end()) {
      Number(it->second);
      return;
    }
    uint32_t id = uint32_t(ids_.size()) + 1;
    ids_.emplace(name, id);
    Number(id);
    Number(uint32_t(name.size()));
    out_ += name;
  }
  void Text(const std::u16string& text) {
    std::string utf8 = Common::ToUtf8(text);
    Number(uint32_t(utf8.size()) * 2);
    out_ += utf8;
  }
  void Element(const XmlNode& node) {
    Name(node.Name);
    for (const auto& [name, value] : node.Attributes) {
      Name(name);
      Text(value);
    }
    Number(0);
    Text(node.Text[0]);
    for (std::size_t i = 0; i < node.Children.size(); ++i) {
      Element(*node.Children[i]);
      Text(node.Text[i + 1]);
    }
    Number(0);
  }

  std::string out_;
  std::unordered_map<std::string, uint32_t> ids_;
};

}  // namespace xml_bench

#endif  // VELMORA_BENCH_XML_MENU_DOCUMENTS_H
