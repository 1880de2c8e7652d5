/*
 * Loads a menu document either from a given file or from the module's resource, and holds both to
 * the same size limit. A file that knows its size is refused up front; reading also goes through a
 * wrapper that stops at the limit, which covers files that cannot tell. Parsing builds a new
 * document that the caller must delete.
 */
#include "fox_supp/menu_files/XmlDocument.h"

#include <cinttypes>
#include <cstdio>

#include "core/common/module_resources.h"
#include "core/include/file/sized_file.h"

namespace {

// Hands the parser at most kMaxMenuDocumentSize bytes of a file that cannot
// tell its size, and notes whether there were more.
class BoundedFile : public i_file {
public:
  explicit BoundedFile(i_file& file) : file_(file) {}

  bool Read(void* buffer, uint32_t length, uint32_t* count) override {
    if (count) *count = 0;
    // At the limit the parser is told of a successful read of 0 bytes. A file of exactly 4194304
    // bytes passes, because the probe then gets nothing and tooLarge_ stays false.
    if (read_ >= kMaxMenuDocumentSize) {
      // One byte past the limit tells whether the file goes on.
      unsigned char probe = 0;
      uint32_t got = 0;
      if (!tooLarge_ && file_.Read(&probe, 1, &got) && got > 0) tooLarge_ = true;
      return true;
    }
    // Cutting the request keeps read_ from passing the limit: with 4194000 bytes read, a request
    // for 4096 is cut to 304.
    const uint64_t left = kMaxMenuDocumentSize - read_;
    const uint32_t asked = left < length ? static_cast<uint32_t>(left) : length;
    uint32_t got = 0;
    const bool ok = file_.Read(buffer, asked, &got);
    read_ += got;
    if (count) *count = got;
    // The parser sees only this wrapper, so the inner file's error is copied here, and a first
    // error is not overwritten.
    if (file_.HasError() && !HasError()) SetError(file_.GetErrorChain());
    return ok;
  }

  bool tooLarge() const { return tooLarge_; }

private:
  i_file& file_;
  uint64_t read_ = 0;
  bool tooLarge_ = false;
};

void reportTooLarge(uint64_t size) {
  std::fprintf(stderr, "Menu document of %" PRIu64 " bytes refused: the limit is %" PRIu64 " bytes\n", size,
               kMaxMenuDocumentSize);
  std::fflush(stderr);
}

void reportTooLargeUnsized() {
  std::fprintf(stderr, "Menu document of more than %" PRIu64 " bytes refused\n", kMaxMenuDocumentSize);
  std::fflush(stderr);
}

// Parses `file` into a new document; none on failure, with the parser's
// line and column when asked for.
XmlDocument* parseDocument(i_file& file, int* line, int* column) {
  auto* document = new XmlDocument;
  // A parse that succeeds without a root counts as a failure, which keeps root set in every
  // document returned.
  if (!XmlNode::Parse(document->root, file, line, column) || !document->root) {
    deleteXmlDocument(document);
    return nullptr;
  }
  return document;
}

}  // namespace

XmlDocument* loadXmlDocument(i_file* file) {
  if (!file) {
    XmlDocumentPtr loaded(loadResourceXML());
    if (!loaded) return nullptr;
    auto* document = new XmlDocument;
    // The clone is independent of the loaded tree, which the smart pointer deletes on return.
    document->root = XmlNode::Clone(loaded->root.get());
    return document;
  }
  if (auto* sized = dynamic_cast<sized_file*>(file)) {
    const uint64_t size = sized->Size();
    if (size > kMaxMenuDocumentSize) {
      reportTooLarge(size);
      return nullptr;
    }
  }
  BoundedFile bounded(*file);
  int line = 0;
  int column = 0;
  XmlDocument* document = parseDocument(bounded, &line, &column);
  // This test precedes the parse result, since a cut-off file may parse or fail. Either way the
  // document is dropped and the size is reported instead of a misleading parse position.
  if (bounded.tooLarge()) {
    deleteXmlDocument(document);
    reportTooLargeUnsized();
    return nullptr;
  }
  if (!document) {
    std::fprintf(stderr, "Filed to read resource from line %d column%d", line, column);
    std::fflush(stderr);
  }
  return document;
}

XmlDocument* loadResourceXML() {
  std::unique_ptr<si_file> file = Common::OpenResourceFile("resource.xml");
  if (!file || file->Size() > kMaxMenuDocumentSize) return nullptr;
  return parseDocument(*file, nullptr, nullptr);
}

void deleteXmlDocument(XmlDocument* document) { delete document; }
