// Test support for the XML readers: parsing from a string, files that hand
// out their bytes in small pieces, and capturing safe-assertion reports.
#ifndef VELMORA_TESTS_CORE_XML_XML_TEST_SUPPORT_H
#define VELMORA_TESTS_CORE_XML_XML_TEST_SUPPORT_H

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/common/safe_assert.h"
#include "core/include/file/buf_ifile.h"
#include "core/xml/xml_node.h"

namespace xml_test {

// A file that delivers at most `piece` bytes a read, so that tokens and
// characters straddle the reader's blocks.
class trickle_file : public i_file {
 public:
  trickle_file(std::string bytes, uint32_t piece) : bytes_(std::move(bytes)), piece_(piece) {}
  bool Read(void* buffer, uint32_t length, uint32_t* count) override {
    uint32_t n = uint32_t(std::min<size_t>({length, piece_, bytes_.size() - pos_}));
    std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    *count = n;
    return true;
  }

 private:
  std::string bytes_;
  uint32_t piece_;
  size_t pos_ = 0;
};

// A file whose reads fail after `good` bytes, as a damaged medium's would.
class breaking_file : public i_file {
 public:
  breaking_file(std::string bytes, size_t good) : bytes_(std::move(bytes)), good_(good) {}
  bool Read(void* buffer, uint32_t length, uint32_t* count) override {
    size_t n = std::min<size_t>(length, good_ - std::min(good_, pos_));
    n = std::min(n, bytes_.size() - pos_);
    std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    *count = uint32_t(n);
    if (n == 0 && pos_ < bytes_.size()) {
      StoreErrorIfNone(VELMORA_SOURCE_LOCATION(), Common::kErrorReadFailed,
                       Common::Msg::FileReadError);
      return false;
    }
    return true;
  }

 private:
  std::string bytes_;
  size_t good_;
  size_t pos_ = 0;
};

struct Parsed {
  bool ok = false;
  int line = 0;
  int column = 0;
  std::unique_ptr<XmlNode> root;
  uint32_t fileError = 0;
};

inline Parsed Parse(i_file& file) {
  Parsed p;
  p.ok = XmlNode::Parse(p.root, file, &p.line, &p.column);
  p.fileError = file.GetErrorCode();
  return p;
}

inline Parsed Parse(const std::string& bytes) {
  auto file = buf_ifile<char>::Copy(bytes.data(), uint32_t(bytes.size()));
  return Parse(*file);
}

// The tree as one line of text, for comparing whole trees:
// name{attr=value,...}["text",child,"text",...]
inline std::string Describe(const XmlNode* node) {
  if (!node) return "(none)";
  auto narrow = [](const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
      if (c < 0x80) {
        out += char(c);
      } else {
        char hex[12];
        std::snprintf(hex, sizeof hex, "\\u%04X", unsigned(c));
        out += hex;
      }
    }
    return out;
  };
  std::string out = node->Name;
  if (!node->Attributes.empty()) {
    out += "{";
    bool first = true;
    for (const auto& [name, value] : node->Attributes) {
      if (!first) out += ",";
      first = false;
      out += name + "=" + narrow(value);
    }
    out += "}";
  }
  out += "[";
  for (size_t i = 0; i < node->Text.size(); ++i) {
    if (i > 0) out += "," + Describe(node->Children[i - 1].get()) + ",";
    out += "\"" + narrow(node->Text[i]) + "\"";
  }
  out += "]";
  return out;
}

// Collects the safe-assertion reports made while it lives.
class AssertCapture {
 public:
  AssertCapture() {
    char name[] = "/tmp/velmora_xml_assert_XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    path_ = name;
    setenv("VELMORA_SAFE_ASSERT_LOGFILE", path_.c_str(), 1);
    OpenSafeAssertLog();
  }
  ~AssertCapture() {
    setenv("VELMORA_SAFE_ASSERT_LOGFILE", "stderr", 1);
    OpenSafeAssertLog();
    std::remove(path_.c_str());
  }
  AssertCapture(const AssertCapture&) = delete;
  AssertCapture& operator=(const AssertCapture&) = delete;

  bool Reported(const std::string& expression) const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str().find("Assertion failed: " + expression + ",") != std::string::npos;
  }

 private:
  std::string path_;
};

}  // namespace xml_test

#endif  // VELMORA_TESTS_CORE_XML_XML_TEST_SUPPORT_H
