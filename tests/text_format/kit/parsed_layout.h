// A test fixture with one layout of the headless application, and parse,
// which hands it markup that stays within the limits.
#ifndef TESTS_TEXT_FORMAT_KIT_PARSED_LAYOUT_H
#define TESTS_TEXT_FORMAT_KIT_PARSED_LAYOUT_H

#include <gtest/gtest.h>

#include "tests/text_format/kit/layout_records.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/FXKTextLayout.h"

namespace text_test {

class ParsedLayoutTest : public testing::Test {
protected:
  ParsedLayoutTest() : layout(ownerWindow(), 0) {}

  LayoutInspection parse(const char16_t* markup) {
    EXPECT_TRUE(layout.setText(markup));
    return LayoutInspection(layout);
  }

  FXKTextLayout layout;
};

}  // namespace text_test

#endif
