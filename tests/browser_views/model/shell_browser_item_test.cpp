// The shell's item handle: the same entry by key and number, byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "browser_views/model/FXKShellBrowserItem.h"

namespace {

TEST(ShellBrowserItem, TheSameEntryByKeyAndNumber) {
  struct Case {
    std::string key;
    vfx::FXuint number;
    bool same;
  };
  const FXKShellBrowserItem item("linux", 3);
  // The string of length 6 keeps its NUL byte, so the comparison has to use the whole key and
  // cannot stop where a C string ends.
  const Case cases[] = {
      {"linux", 3, true},          {"linux", 4, false}, {"Linux", 3, false},
      {std::string("linux\0", 6), 3, false},   {"", 3, false},
  };
  for (const Case& c : cases) {
    const FXKShellBrowserItem other(c.key, c.number);
    EXPECT_EQ(item.isSame(&other), c.same) << c.key << " " << c.number;
    // Asked both ways, since sameness has to be symmetric.
    EXPECT_EQ(other.isSame(&item), c.same);
  }
  const FXKShellBrowserItem empty("", 0);
  const FXKShellBrowserItem empty2(std::string(), 0);
  EXPECT_TRUE(empty.isSame(&empty2));
  // The same number in another item class is still unrelated.
  const FXKSimpleBrowserItem row(3);
  EXPECT_EQ(item.compare(&row), FXKBrowserItem::UNRELATED);
  EXPECT_FALSE(item.isSame(nullptr));
}

TEST(ShellBrowserItem, AClonesCarriesBothWordsKeyAndNumber) {
  // Bytes outside ASCII and the largest 32-bit number have to come through the clone unchanged.
  FXKShellBrowserItem item(std::string("a\xff\x01", 3), 0xFFFFFFFFu);
  item.setOwnerKey(5);
  item.setExtra(9);
  std::unique_ptr<FXKBrowserItem> copy(item.clone());
  const auto* shell = dynamic_cast<const FXKShellBrowserItem*>(copy.get());
  ASSERT_NE(shell, nullptr);
  EXPECT_TRUE(shell->names(std::string("a\xff\x01", 3), 0xFFFFFFFFu));
  // Sameness goes by key and number, so the owner key and the extra word are compared on their
  // own.
  EXPECT_EQ(shell->getOwnerKey(), 5u);
  EXPECT_EQ(shell->getExtra(), 9u);
  EXPECT_TRUE(copy->isSame(&item));
  EXPECT_STREQ(copy->getClassName(), "FXKShellBrowserItem");
}

}  // namespace
