// What one window takes in from files: at most 4 096 items, 4 096 menu
// entries and 256 groups, the rest skipped with one line per load.
#include <string>

#include "tests/fox_supp/shell/xml_shell_test_support.h"

namespace {

using namespace xml_shell_test;

using XmlShellLimits = XmlShellTest;

// Numbers run from 1 to count under a single verb, so no item replaces another and each one counts
// towards the limit.
std::string items(int count, const std::string& verb = "v") {
  std::string body;
  for (int i = 1; i <= count; ++i) body += "<dmx:item verb='" + verb + "' id='" + std::to_string(i) + "'/>";
  return body;
}

TEST_F(XmlShellLimits, ItemsBeyondTheLimitAreSkippedWithOneLine) {
  XmlDocumentPtr doc = menuFile("<group>" + items(5000) + "</group>");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(window->getItems().size(), MenuFileLimits::MAX_ITEMS);
  // Items are taken in file order: the last one kept is number 4096, and 4097 to 5000 are skipped,
  // which makes the 904 in the message.
  EXPECT_EQ(window->getItems().back()->number, 4096u);
  // One line for the whole load, not one for each skipped item.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("904 items"), std::string::npos) << err;

  // Items that replace items of the same verb and number still come in.
  XmlDocumentPtr again = menuFile("<group><dmx:item verb='v' id='7' title='Again'/></group>");
  // The window is full at this point, but an item v with number 7 exists already. Replacing it
  // needs no new place, so nothing is skipped and nothing is reported.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(window->loadGroup(*again, ""));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(window->findItem("v", 7)->get("title").toUTF8(), "Again");
  EXPECT_EQ(window->getItems().size(), MenuFileLimits::MAX_ITEMS);
}

TEST_F(XmlShellLimits, MenuEntriesBeyondTheLimitAreSkipped) {
  std::string entries;
  // Each entry has a verb of its own, e0 to e4099, so 4100 - 4096 = 4 entries are left over.
  for (int i = 0; i < 4100; ++i) entries += "<dmx:item verb='e" + std::to_string(i) + "' title='E'/>";
  XmlDocumentPtr doc = menuFile("<dmx:menu name='m'>" + entries + "</dmx:menu>");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(window->loadMenu(*doc, "m"));
  const std::string err = testing::internal::GetCapturedStderr();
  // The cast matches the signed child count and avoids comparing signed with unsigned.
  EXPECT_EQ(window->getDefaultMenuPane()->numChildren(), static_cast<vfx::FXint>(MenuFileLimits::MAX_ENTRIES));
  EXPECT_NE(err.find("4 menu entries"), std::string::npos) << err;
}

TEST_F(XmlShellLimits, AWindowWithinItsLimitsReportsNothing) {
  XmlDocumentPtr doc = menuFile("<dmx:menu name='m'><dmx:item verb='a' title='A'/></dmx:menu><group>" + items(3) +
                                "</group>");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(window->loadMenu(*doc, "m"));
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  // An empty capture after both loads shows that the message belongs to skipped content and is not
  // a routine summary.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(XmlShellGroupLimits, GroupsBeyondTheLimitAreSkippedWithTheirItems) {
  auto* window = new FXKXMLShellWindow(&velmora_test::app(), "Menu", SHELL_ALLPARTS, 0, 0, 400, 300);
  std::string body;
  // Group and item share their number, so item 257 tells directly what became of group g257.
  for (int g = 1; g <= 300; ++g)
    body += "<group verb='g" + std::to_string(g) + "'><dmx:item verb='v' id='" + std::to_string(g) + "'/></group>";
  body += "<group verb='g1'><dmx:item verb='v' id='301'/></group>";  // a known group takes no new one
  XmlDocumentPtr doc = menuFile(body);
  testing::internal::CaptureStderr();
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(window->findGroup("g256"), nullptr);
  EXPECT_EQ(window->findGroup("g257"), nullptr);
  EXPECT_NE(window->findItem("v", 256), nullptr);
  EXPECT_EQ(window->findItem("v", 257), nullptr) << "a skipped group's items are skipped too";
  // Item 301 comes after the group limit is reached, but it goes into g1, which was accepted
  // earlier, so it is still added.
  EXPECT_NE(window->findItem("v", 301), nullptr);
  EXPECT_EQ(window->getMenuFileLimits().count(MenuFileLimits::GROUPS), MenuFileLimits::MAX_GROUPS);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // 300 - 256 = 44; the second mention of g1 is not counted among the skipped groups.
  EXPECT_NE(err.find("44 groups"), std::string::npos) << err;
  delete window;
}

}  // namespace
