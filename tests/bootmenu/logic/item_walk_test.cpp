// The start-up walk over the menu's items: which stay, which is the default
// and its countdown, and which is selected, over a loader table of the
// test's own.
#include "bootmenu/item_walk.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Runs the start-up walk over made-up items and a made-up loader table, with no menu file or
// loader present. This helper lays the names out as the loader's table holds them, each padded
// with spaces to LoaderEntryNameSize and joined without separators. walkMenuItems() takes the
// items, the per-machine choice, the in_kodu state, the loader block and that table, and returns
// the removed indices, the default, its countdown and the selection. The last test covers
// menuNumber(), which turns the menu's number texts into values.
LoaderEntryTable tableOf(const std::vector<std::string>& names) {
  LoaderEntryTable table;
  for (std::string name : names) {
    name.resize(LoaderEntryNameSize, ' ');
    table.insert(table.end(), name.begin(), name.end());
  }
  return table;
}

// The parameters are ordered by how often the cases need them, not as MenuItemFacts has its
// fields, so the call below rearranges them: the timeout comes third here but last in the struct.
MenuItemFacts item(const std::string& name, const std::string& defaultFlag = "", const std::string& timeout = "",
                   const std::string& guid = "", const std::string& koduDefault = "") {
  return MenuItemFacts{name, guid, defaultFlag, koduDefault, timeout};
}

TEST(ItemWalk, DefaultCountdownRemovedAndSelected) {
  const std::vector<std::string> offered{"continue", "linux", "memtest"};
  // Indices count positions in the list as given, removed items included: when bit 7 drops item 0,
  // the next one is still selected as 1. A countdown of -1 means that nothing counts, and 0 that
  // the default runs at once.
  struct Case {
    const char* what;
    std::vector<MenuItemFacts> items;
    std::optional<PerMachineChoice> machine;
    bool inKodu;
    uint8_t flags;
    std::vector<size_t> removed;
    std::optional<size_t> defaultItem;
    int32_t countdown;
    std::optional<size_t> selected;
  } cases[] = {
      {"two flagged items: the first in file order",
       {item("continue", "1", "10"), item("linux", "1", "3")}, std::nullopt, false, 0, {}, 0, 10, 0},
      {"flagged without a timeout runs at once", {item("linux"), item("memtest", "1")}, std::nullopt, false, 0,
       {}, 1, 0, 1},
      {"-5 is a default, -1 waits", {item("continue"), item("linux", "-5", "-1")}, std::nullopt, false, 0, {}, 1,
       -1, 1},
      {"in_kodu: only kodu_default counts",
       {item("continue", "1", "10"), item("linux", "", "4", "", "1")}, std::nullopt, true, 0, {}, 1, 4, 1},
      {"not in_kodu: kodu_default is ignored",
       {item("continue", "", "", "", "1"), item("linux", "1", "4")}, std::nullopt, false, 0, {}, 1, 4, 1},
      {"per-machine by guid beats an earlier flag",
       {item("continue", "1", "10"), item("linux", "", "", "{G}")}, PerMachineChoice{"{G}", "", 7}, false, 0, {},
       1, 7, 1},
      {"per-machine by name, its timeout", {item("continue", "1", "10"), item("memtest")},
       PerMachineChoice{"", "memtest", 10}, false, 0, {}, 1, 10, 1},
      {"per-machine: the last match wins", {item("linux", "", "", "{G}"), item("memtest")},
       PerMachineChoice{"{G}", "memtest", 5}, false, 0, {}, 1, 5, 1},
      // Mended: an item the loader lacks is removed before it can match.
      {"per-machine names an item the loader lacks",
       {item("continue", "1", "10"), item("rescue"), item("linux")}, PerMachineChoice{"", "rescue", 5}, false, 0,
       {1}, 0, 10, 0},
      {"per-machine element without names: the flags decide", {item("linux"), item("memtest", "1", "2")},
       PerMachineChoice{"", "", 10}, false, 0, {}, 1, 2, 1},
      {"empty names never match an empty per-machine name", {item(""), item("linux", "1", "3")},
       PerMachineChoice{"", "", 10}, false, 0, {0}, 1, 3, 1},
      {"bit 7 removes continue", {item("continue", "1", "10"), item("linux")}, std::nullopt, false,
       LoaderFlagNoContinue, {0}, std::nullopt, -1, 1},
      {"shutdown stays while there is a block", {item("shutdown"), item("rescue")}, std::nullopt, false, 0, {1},
       std::nullopt, -1, 0},
      {"no default: the first item that stays", {item("rescue"), item("memtest"), item("linux")}, std::nullopt,
       false, 0, {0}, std::nullopt, -1, 1},
      {"a per-machine timeout beyond 31 bits", {item("linux")}, PerMachineChoice{"", "linux", 4294967295u}, false,
       0, {}, 0, INT32_MAX, 0},
      {"a timeout beyond 32 bits saturates", {item("linux", "1", "99999999999")}, std::nullopt, false, 0, {}, 0,
       INT32_MAX, 0},
      {"no items", {}, std::nullopt, false, 0, {}, std::nullopt, -1, std::nullopt},
  };
  // Take the row with "rescue" as the per-machine choice: the loader offers no such entry, so
  // index 1 is removed before matching and the choice finds nothing. The flag on "continue" then
  // decides, giving default 0 with its own timeout of 10, not the choice's 5.
  for (const Case& c : cases) {
    LoaderBlock block{};
    block.flags = c.flags;
    // The count has to agree with the number of names in the table, three here.
    block.entryCount = static_cast<uint8_t>(offered.size());
    const ItemWalkResult result = walkMenuItems(c.items, c.machine, c.inKodu, &block, tableOf(offered));
    EXPECT_EQ(result.removed, c.removed) << c.what;
    EXPECT_EQ(result.defaultItem, c.defaultItem) << c.what;
    EXPECT_EQ(result.countdown, c.countdown) << c.what;
    // The selection follows the default when there is one, else it is the first item that stays,
    // and an empty menu selects nothing.
    EXPECT_EQ(result.selected, c.selected) << c.what;
  }
}

TEST(ItemWalk, WithoutALoaderEveryItemStaysAndTheFirstIsSelected) {
  const std::vector<MenuItemFacts> items{item("rescue"), item("continue", "1", "0")};
  // With a null block nothing is checked against a table, and neither the flag on "continue" nor
  // the per-machine choice naming it makes a default. The first item is selected although a loader
  // offering the table above would have had it removed.
  const ItemWalkResult result = walkMenuItems(items, PerMachineChoice{"", "continue", 3}, false, nullptr, {});
  EXPECT_TRUE(result.removed.empty());
  EXPECT_EQ(result.defaultItem, std::nullopt);
  EXPECT_EQ(result.countdown, -1);
  EXPECT_EQ(result.selected, 0u);
}

TEST(ItemWalk, NumbersAreLeadingDigitsSaturated) {
  // Leading white space and one sign are accepted, then digits up to the first other character: "
  // 42x" gives 42. Without a digit right after the sign the result is 0, as for "- 5". Leading
  // zeros don't mean octal, so "0010" is 10, and values out of range stop at the nearest 32-bit
  // limit.
  const std::pair<const char*, int32_t> cases[] = {
      {"", 0},          {"0", 0},           {"1", 1},           {" 42x", 42},
      {"+7", 7},        {"-5", -5},         {"abc", 0},         {"0010", 10},
      {"2147483647", INT32_MAX},            {"2147483648", INT32_MAX},
      {"-2147483648", INT32_MIN},           {"-99999999999999999999", INT32_MIN},
      {"- 5", 0},       {"\t\n3", 3},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(menuNumber(text), value) << '"' << text << '"';
}

}  // namespace
