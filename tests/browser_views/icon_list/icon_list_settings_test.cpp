// The icon list's view settings over a header and a store in memory: what is
// written, how column order and visibility are read back, and damaged values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser_views/icon_list/FXKIconListSettings.h"
#include "browser_views/icon_list/ViewStyle.h"
#include "tests/browser_views/icon_list/icon_list_kit.h"
#include "tests/fox_supp/app/velmora_test_app.h"

namespace {

using velmora_test::app;
using vfx::FXWString;

// The last argument is fixed at 50, so the columns in these tests differ only in number, ID and
// flags.
ColumnInfo column(vfx::FXint number, const char* id, vfx::FXuint flags = 0) {
  return icon_list_test::makeColumn(number, id, flags, 50);
}

class IconListSettingsTest : public testing::Test {
protected:
  // The window is built but not created on the display. The header is its child and goes with it,
  // which is why TearDown deletes main alone.
  void SetUp() override {
    main = new FX::FXMainWindow(&app(), "settings", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 100);
    header = new FXKHeader(main);
  }
  void TearDown() override { delete main; }

  void columns(const std::vector<ColumnInfo>& cs) {
    for (const ColumnInfo& c : cs) header->appendColumn(c);
  }
  // Lists the columns from left to right: the ID, a "-" if the column is hidden, then a space. A
  // column with an empty ID therefore leaves only its space.
  std::string order() const {
    std::string out;
    for (vfx::FXint i = 0; i < header->getNumItems(); ++i) {
      out += header->getColumnInfo(i)->id.toUTF8();
      if (!header->isColumnVisible(i)) out += "-";
      out += " ";
    }
    return out;
  }
  // The fallback tells a key that was not written from one written with an empty value.
  std::string text(const char* key) { return section.readText(key, FXWString(u"(none)")).toUTF8(); }
  // Reading also changes the header in place, so order() shows the result afterwards. The read
  // must succeed even when the section holds nothing.
  IconListSettingsFound readBack(const IconListViewState& state = IconListViewState()) {
    IconListSettingsFound found;
    EXPECT_TRUE(IconListSettings::read(&section, state, *header, found));
    return found;
  }

  FX::FXMainWindow* main = nullptr;
  FXKHeader* header = nullptr;
  // Declared before section, which is built over it: members are constructed in this order.
  FX::FXSettings store;
  vfx::FXWindowSettings section{store, "List"};
};

TEST_F(IconListSettingsTest, WritesTheExampleAndOnlyTheStyleForAnEmptyHeader) {
  IconListViewState state;
  state.style = VIEW_DETAILS;
  IconListSettings::write(&section, state, *header);
  EXPECT_EQ(text("ViewStyle"), "DETAILS");
  for (const char* key : {"SortColumnN", "SortOrder", "GroupColumnN", "ColVis", "ColOrd"})
    EXPECT_EQ(text(key), "(none)") << key;

  columns({column(ColumnInfo::COLUMN_CHECK, "CHECK", ColumnInfo::HIDDEN), column(0, "NAME"),
           column(ColumnInfo::COLUMN_DETAILS, "DETAILS")});
  // hideColumn takes a position, not a column number. Position 0 is CHECK, so CHECK drops out of
  // ColVis below but keeps its place in ColOrd.
  header->hideColumn(0, false);
  state.sortDirection = -1;
  IconListSettings::write(&section, state, *header);
  EXPECT_EQ(text("ColVis"), "NAME,DETAILS,");
  EXPECT_EQ(text("ColOrd"), "CHECK,NAME,DETAILS,");
  EXPECT_EQ(text("SortColumnN"), "NAME");
  EXPECT_EQ(section.readInt("SortOrder", 0), -1);
  EXPECT_EQ(text("GroupColumnN"), "(none)");   // grouping is not offered
}

TEST_F(IconListSettingsTest, ColumnsWithoutAUsableIdStayOutOfTheLists) {
  // The comma separates the parts of a list, so the ID "A,B" would read back as two columns. It is
  // left out just as the empty ID is.
  columns({column(0, "NAME"), column(1, ""), column(2, "A,B"), column(3, "SIZE")});
  IconListViewState state;
  state.groupingOffered = true;
  state.groupColumn = 3;
  state.sortKey = 1;   // a column without an ID writes an empty sort column
  IconListSettings::write(&section, state, *header);
  EXPECT_EQ(text("ColOrd"), "NAME,SIZE,");
  EXPECT_EQ(text("ColVis"), "NAME,SIZE,");
  EXPECT_EQ(text("GroupColumnN"), "SIZE");

  // Read back over a shuffled header: NAME and SIZE take the front, and
  // the columns the lists cannot name keep their visibility.
  header->hideColumn(3, false);
  header->hideColumn(2, false);
  // Positions now hold SIZE-, the empty ID, A,B- and NAME. Reading swaps NAME into position 0 and
  // SIZE into position 1, which sends the empty ID to the end; its lone space is the second one at
  // the end of the expected text.
  vfx::fxswapheaderitems(header, 0, 3, false);
  readBack();
  EXPECT_EQ(order(), "NAME SIZE A,B-  ");
}

TEST_F(IconListSettingsTest, ReadingColumnOrderAndVisibility) {
  struct Case {
    const char* colOrd;
    const char* colVis;
    const char* expected;
  };
  // Each known ID is swapped into the next place from the front, and unknown ones use up no place.
  // For "X,M,Q,K," over K L M N, M swaps with K to give M L K N, then K swaps with L to give M K L
  // N.
  const Case cases[] = {
      {"M,", "", "M L K N "},                       // swaps move the displaced item
      {"N,M,L,K,", "", "N M L K "},
      {"X,M,Q,K,", "", "M K L N "},                 // unknown IDs are skipped
      {"M,,K,", "", "M L K N "},                    // an empty part ends the list
      {"M,M,L,", "", "M L K N "},                   // a duplicate stays where it was put
      {"", "K,N,", "K L- M- N "},
      {"", "Q,", "K- L- M- N- "},                   // naming nothing known hides all
      {"", ",K,", "K- L- M- N- "},                  // an empty first part: nothing named
      {"L,", "L,,M,", "L K- M- N- "},
  };
  for (const Case& c : cases) {
    // Reading reorders and hides columns in place, so each case needs a new header. TearDown
    // deletes the last window.
    delete main;
    main = new FX::FXMainWindow(&app(), "settings", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 100);
    header = new FXKHeader(main);
    columns({column(1, "K"), column(2, "L"), column(3, "M"), column(4, "N")});
    section.clear();
    section.writeText("ColOrd", FXWString(c.colOrd));
    // An empty ColVis leaves visibility alone, which is why the first five cases show every
    // column.
    section.writeText("ColVis", FXWString(c.colVis));
    EXPECT_TRUE(readBack().columnsRead);
    EXPECT_EQ(order(), c.expected) << c.colOrd << " / " << c.colVis;
  }
}

TEST_F(IconListSettingsTest, AlwaysShownColumnsStayShown) {
  columns({column(0, "NAME", ColumnInfo::ALWAYS_SHOWN), column(5, "SIZE"), column(6, "TYPE")});
  // A list that names no known column hides them all, as it does to SIZE and TYPE; the flag alone
  // keeps NAME visible.
  section.writeText("ColVis", FXWString("GONE,"));
  readBack();
  EXPECT_EQ(order(), "NAME SIZE- TYPE- ");
}

TEST_F(IconListSettingsTest, LongAndManyPartsAreReadWithoutHarm) {
  columns({column(1, "K"), column(2, "L")});
  std::string many;
  for (int i = 0; i < 10000; ++i) many += "L,";
  section.writeText("ColOrd", FXWString(many.c_str()));
  // The long first part is an unknown ID and must only be skipped. If it ended the list, L would
  // be hidden as well.
  section.writeText("ColVis", FXWString((std::string(100000, 'x') + ",L,").c_str()));
  readBack();
  EXPECT_EQ(order(), "L K- ");
}

TEST_F(IconListSettingsTest, SortAndGroupColumns) {
  columns({column(0, "NAME"), column(5, "SIZE"), column(6, "TYPE")});
  IconListViewState state;
  state.sortDirection = -1;
  struct Case {
    const char* sortOrder;   // null: not written
    int expected;
  };
  // Only the sign of the stored number counts: 7 reads as 1 and -30 as -1. Zero or a missing value
  // takes the direction from the state, set to -1 above so that it cannot be mistaken for a fixed
  // default of 1.
  const Case cases[] = {{"1", 1}, {"-1", -1}, {"7", 1}, {"-30", -1}, {"0", -1}, {nullptr, -1}};
  for (const Case& c : cases) {
    section.clear();
    section.writeText("SortColumnN", FXWString("SIZE"));
    if (c.sortOrder) section.writeText("SortOrder", FXWString(c.sortOrder));
    IconListSettingsFound found = readBack(state);
    ASSERT_TRUE(found.sortFound);
    EXPECT_EQ(found.sortColumn, 5);
    EXPECT_EQ(found.sortOrder, c.expected) << (c.sortOrder ? c.sortOrder : "none");
    // The 1 is SIZE's position in the header, while found.sortColumn holds its column number, 5.
    // Reading marks the header as well as filling in the result.
    EXPECT_EQ(header->getColumnInfo(1)->sortOrder, c.expected);
  }

  section.clear();
  section.writeText("SortColumnN", FXWString("NOPE"));
  section.writeText("GroupColumnN", FXWString("TYPE"));
  IconListSettingsFound found = readBack(state);
  EXPECT_FALSE(found.sortFound);
  EXPECT_FALSE(found.groupFound);   // grouping not offered
  state.groupingOffered = true;
  // The section is the same as before; only the state's offer of grouping has changed.
  found = readBack(state);
  EXPECT_TRUE(found.groupFound);
  EXPECT_EQ(found.groupColumn, 6);
}

TEST_F(IconListSettingsTest, TheStyleNameDefaultsToTheCurrentOne) {
  IconListViewState state;
  state.style = VIEW_ICONS;
  // The section is still empty, so the name comes from state.style.
  EXPECT_EQ(readBack(state).styleName.toUTF8(), "ICONS");
  section.writeText("ViewStyle", FXWString(u"TILES"));
  EXPECT_EQ(readBack(state).styleName.toUTF8(), "TILES");
  EXPECT_FALSE(readBack(state).columnsRead);   // no columns
}

TEST_F(IconListSettingsTest, WithoutAStoreOrSectionNothingHappens) {
  columns({column(1, "K")});
  IconListSettingsFound found;
  EXPECT_FALSE(IconListSettings::read(nullptr, IconListViewState(), *header, found));
  // A section with an empty name counts as no section: reading returns false, and writing leaves
  // the store empty.
  vfx::FXWindowSettings unnamed(store, "");
  EXPECT_FALSE(IconListSettings::read(&unnamed, IconListViewState(), *header, found));
  IconListSettings::write(nullptr, IconListViewState(), *header);
  IconListSettings::write(&unnamed, IconListViewState(), *header);
  EXPECT_EQ(store.no(), 0);
}

}  // namespace
