// How items relate: identity, ancestry and copies.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "browser_views/model/FXKBrowserItem.h"
#include "tests/browser_views/model/browser_test_kit.h"

namespace {

using browser_test::PathItem;

// One question asked of a about b, and both expected answers. As the table uses them, compare
// gives 0 for unrelated items, 1 for the same item and 2 when a is an ancestor of b; isSame holds
// only for 1.
struct Relation {
  const char* name;
  std::shared_ptr<FXKBrowserItem> a, b;
  vfx::FXint compare;
  bool same;
};

void PrintTo(const Relation& r, std::ostream* os) { *os << r.name; }

std::shared_ptr<FXKBrowserItem> plain(vfx::FXuint key, vfx::FXuint extra) {
  return std::make_shared<FXKBrowserItem>(key, extra);
}
std::shared_ptr<FXKBrowserItem> simple(vfx::FXuval row) { return std::make_shared<FXKSimpleBrowserItem>(row); }

// The static makes both calls in the table return one object, where two calls of plain(1, 2) would
// make two items that are not the same.
std::shared_ptr<FXKBrowserItem> selfPair() {
  static auto one = plain(1, 2);
  return one;
}

class ItemRelation : public testing::TestWithParam<Relation> {};

// The question is put to a, so a must exist while b may be null.
TEST_P(ItemRelation, CompareAndIsSame) {
  const Relation& r = GetParam();
  EXPECT_EQ(r.a->compare(r.b.get()), r.compare);
  EXPECT_EQ(r.a->isSame(r.b.get()), r.same);
}

// Plain items are told apart by address, simple ones by row. Row 0 against a plain item with zero
// words shows that the class counts as well as the numbers.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemRelation,
    testing::Values(Relation{"plain_items_with_equal_words", plain(1, 2), plain(1, 2), 0, false},
                    Relation{"plain_item_and_itself", selfPair(), selfPair(), 1, true},
                    Relation{"simple_items_of_one_row", simple(7), std::make_shared<FXKSimpleBrowserItem>(7), 1, true},
                    Relation{"simple_items_of_two_rows", simple(7), simple(8), 0, false},
                    Relation{"simple_item_and_a_plain_one", simple(0), plain(0, 0), 0, false},
                    Relation{"simple_item_and_another_class", simple(0), std::make_shared<PathItem>("x"), 0, false},
                    Relation{"ancestor_is_never_the_same", std::make_shared<PathItem>("a"),
                             std::make_shared<PathItem>("a/b"), 2, false},
                    Relation{"null_is_nothing", simple(1), nullptr, 0, false}),
    [](const testing::TestParamInfo<Relation>& i) { return std::string(i.param.name); });

TEST(BrowserItem, SimpleItemsOfOneRowAreTheSameWhateverTheirWords) {
  FXKSimpleBrowserItem a(3), b(3);
  // Each item gets a different word changed, so the two differ in both and still share row 3.
  a.setOwnerKey(5);
  b.setExtra(9);
  EXPECT_TRUE(a.isSame(&b));
}

TEST(BrowserItem, ClonesCopyBothWords) {
  FXKBrowserItem base(4, 5);
  // The caller owns what clone returns, so the unique_ptr frees it.
  std::unique_ptr<FXKBrowserItem> c(base.clone());
  EXPECT_EQ(c->getOwnerKey(), 4u);
  EXPECT_EQ(c->getExtra(), 5u);
  // A plain item's identity is its address: the copy is another item.
  EXPECT_FALSE(c->isSame(&base));

  FXKSimpleBrowserItem row(11);
  row.setOwnerKey(1);
  row.setExtra(2);
  std::unique_ptr<FXKBrowserItem> d(row.clone());
  EXPECT_NE(d.get(), &row);
  EXPECT_TRUE(d->isSame(&row));
  EXPECT_EQ(d->getOwnerKey(), 1u);
  EXPECT_EQ(d->getExtra(), 2u);
  // The downcast relies on clone keeping the item's class; the row has to come along with the two
  // words.
  EXPECT_EQ(static_cast<FXKSimpleBrowserItem*>(d.get())->getRow(), 11u);
}

// What a class gets when it overrides nothing: empty texts, no children, no group. The two flags
// differ, queryFlag1 being false and queryFlag2 true.
TEST(BrowserItem, DefaultsOfTheSlots) {
  FXKBrowserItem item;
  EXPECT_TRUE(item.getText().isEmpty());
  EXPECT_TRUE(item.getSecondText().isEmpty());
  EXPECT_EQ(item.getValue(), 0u);
  EXPECT_FALSE(item.hasChildren());
  EXPECT_FALSE(item.queryFlag1());
  EXPECT_TRUE(item.queryFlag2());
  EXPECT_EQ(item.getGroupItem(), nullptr);
  EXPECT_STREQ(item.getClassName(), "FXKBrowserItem");
}

}  // namespace
