// Menu documents for the tests, parsed from text.
#ifndef TESTS_FOX_SUPP_MENU_FILES_MENU_FILE_FIXTURE_H
#define TESTS_FOX_SUPP_MENU_FILES_MENU_FILE_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/include/file/buf_ifile.h"
#include "fox_supp/menu_files/XmlDocument.h"

namespace menu_test {

/// A memory file holding `text`.
inline std::unique_ptr<buf_ifile<char>> fileOf(const std::string& text) {
  return buf_ifile<char>::Copy(text.data(), static_cast<uint32_t>(text.size()));
}

/// The document of `text`, which the test expects to parse.
inline XmlDocumentPtr documentOf(const std::string& text) {
  auto file = fileOf(text);
  XmlDocumentPtr document(loadXmlDocument(file.get()));
  EXPECT_TRUE(document) << text;
  return document;
}

/// UTF-8 of one code point, for building documents.
inline std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace menu_test

#endif
