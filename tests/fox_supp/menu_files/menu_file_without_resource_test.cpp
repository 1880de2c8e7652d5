// A program whose module carries no "resource.xml": loading without a file
// finds nothing and says nothing.
#include <gtest/gtest.h>

#include "fox_supp/menu_files/XmlDocument.h"

namespace {

TEST(MenuFileWithoutResource, NoResourceGivesNoDocumentAndNoMessage) {
  testing::internal::CaptureStderr();
  XmlDocument* document = loadXmlDocument(nullptr);
  XmlDocument* direct = loadResourceXML();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(document, nullptr);
  EXPECT_EQ(direct, nullptr);
  EXPECT_EQ(errors, "");
}

}  // namespace
