// The icon list's background menu: which entries the offered styles, the
// grouping and the header's columns give, in order, with their ids, found by
// walking the pane; and the sort and group entries' column rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser_views/icon_list/FXKIconListMenu.h"
#include "browser_views/icon_list/FXKIconListPictures.h"
#include "browser_views/icon_list/ViewStyle.h"
#include "tests/browser_views/icon_list/icon_list_kit.h"
#include "tests/fox_supp/app/velmora_test_app.h"

namespace {

using velmora_test::app;
namespace menu = IconListMenu;

using icon_list_test::makeColumn;

/// The caption's help text after a "|", or nothing.
std::string help(FX::FXMenuCaption* caption) {
  // The bar keeps help text apart from the label in the expected strings, as in "cascade Group
  // by|Group items by". An entry without help text gets no bar at all.
  return caption->getHelpText().empty() ? "" : "|" + std::string(caption->getHelpText().text());
}

/// One line per entry: its kind, its label and its id; a cascade's entries
/// follow it indented.
void walk(FX::FXComposite* pane, std::vector<std::string>& out, const std::string& indent = "") {
  // Children are visited in sibling order, which is the order the entries stand in the pane, so a
  // changed order shows up as a changed list.
  for (FX::FXWindow* w = pane->getFirst(); w; w = w->getNext()) {
    std::string line = indent;
    // This test has to come before the caption handling below: a cascade is itself an
    // FXMenuCaption in FOX and would otherwise be listed as a "command". Its line carries no id.
    if (auto* cascade = dynamic_cast<FX::FXMenuCascade*>(w)) {
      line += "cascade " + std::string(cascade->getText().text()) + help(cascade);
      out.push_back(line);
      // A cascade's pane is a popup of its own and not a child of the cascade, so it is reached
      // through getMenu(). A null menu fails the cast and adds no lines.
      if (auto* sub = dynamic_cast<FX::FXComposite*>(cascade->getMenu())) walk(sub, out, indent + "  ");
      continue;
    }
    if (dynamic_cast<FX::FXMenuSeparator*>(w)) {
      out.push_back(indent + "---");
      continue;
    }
    // "command" is the fallback for whatever is neither radio nor check, so the word alone does
    // not prove the widget's class.
    std::string kind = dynamic_cast<FX::FXMenuRadio*>(w)   ? "radio "
                       : dynamic_cast<FX::FXMenuCheck*>(w) ? "check "
                                                           : "command ";
    auto* caption = dynamic_cast<FX::FXMenuCaption*>(w);
    // A window that is no caption still gets a line with its kind and id, so an unexpected child
    // makes the comparison fail instead of going unnoticed.
    line += kind + std::string(caption ? caption->getText().text() : "") + (caption ? help(caption) : "") + " " +
            std::to_string(w->getSelector());
    out.push_back(line);
  }
}

// Holds a header and the Contents that the menu builder reads. Tests change the columns and the
// contents, then compare the text lines that build() returns.
class IconListMenuTest : public testing::Test {
protected:
  void SetUp() override {
    // The window is never created on the server; the entries can be walked without being shown.
    main = new FX::FXMainWindow(&app(), "menu", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 100);
    header = new FXKHeader(main);
    contents.target = main;
    contents.header = header;
    // The lambdas read main and header when the menu is filled, so columns appended after SetUp
    // are seen.
    contents.addSortCommands = [this](FX::FXMenuPane* p) { return menu::addSortCommands(p, main, *header); };
    contents.addGroupCommands = [this](FX::FXMenuPane* p) { return menu::addGroupCommands(p, main, *header); };
  }
  // The header is a child of main and is deleted along with it.
  void TearDown() override { delete main; }
  // Fills a new pane on each call and returns plain strings, so nothing in the result refers to
  // the pane, which is gone when the call returns.
  std::vector<std::string> build(vfx::FXuint flags) {
    FX::FXMenuPane pane(main);
    menu::fillBackground(&pane, contents, flags);
    std::vector<std::string> out;
    walk(&pane, out);
    return out;
  }

  FX::FXMainWindow* main = nullptr;
  FXKHeader* header = nullptr;
  menu::Contents contents;
};

// The columns differ in their flags so that each rule shows. Name is not groupable and appears
// only under Arrange, Kind is NOT_ARRANGED and appears only under Group by, and Size appears in
// both.
TEST_F(IconListMenuTest, TheStructureFollowsStylesGroupingAndColumns) {
  header->appendColumn(makeColumn(0, "Name", ColumnInfo::SORTABLE | ColumnInfo::ALWAYS_SHOWN));
  header->appendColumn(makeColumn(5, "Size", ColumnInfo::SORTABLE | ColumnInfo::GROUPABLE));
  header->appendColumn(makeColumn(6, "Kind", ColumnInfo::SORTABLE | ColumnInfo::NOT_ARRANGED | ColumnInfo::GROUPABLE));
  // Huge has the same flags as Size but is expected in neither cascade. An entry's id is a base
  // plus the column's id: Size gives 77 + 5 = 82 and 1078 + 5 = 1083. For Huge the first sum would
  // be 77 + 1001 = 1078, which is already the base of the group ids.
  header->appendColumn(makeColumn(1001, "Huge", ColumnInfo::SORTABLE | ColumnInfo::GROUPABLE));
  // An empty caption makes the menu fall back to its default, hence "Details" and "Tiles" below.
  // The special character inside the icons' caption does not reach the label, which is expected as
  // "Big pictures".
  contents.styleCaption = [](vfx::FXint style) {
    return style == VIEW_ICONS ? vfx::FXWString(u"Big \u2382pictures") : vfx::FXWString();
  };
  struct Case {
    std::vector<vfx::FXint> styles;
    bool grouping;
    vfx::FXuint flags;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> arrange = {"cascade Arrange Items By|Arrange Items By", "  radio Name 77",
                                            "  radio Size 82"};
  // Takes its first list by value, so appending leaves the shared arrange lines unchanged for the
  // next case.
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Column Selection is expected just in the two cases that offer VIEW_DETAILS, although the
  // header is the same in all four.
  const Case cases[] = {
      // One style: no View entries and no separator.
      {{VIEW_DETAILS}, false, 0,
       with(arrange, {"command Column Selection...|Column Selection 2080", "command Refresh 2083"})},
      // Styles straight into the pane, then a separator.
      {{VIEW_DETAILS, VIEW_ICONS, VIEW_CATEGORY}, false, 0,
       with({"radio Details 72", "radio Big pictures 73", "radio Tiles 76", "---"},
            with(arrange, {"command Column Selection...|Column Selection 2080", "command Refresh 2083"}))},
      // With the cascade flag, a View cascade; grouping adds Group by.
      {{VIEW_LIST, VIEW_TILES}, true, menu::MENU_VIEW_CASCADE,
       with({"cascade View", "  radio List 71", "  radio Tiles 75", "---", "cascade Group by|Group items by",
             "  check Size 1083", "  check Kind 1084"},
            with(arrange, {"command Refresh 2083"}))},
      {{}, false, 0, with(arrange, {"command Refresh 2083"})},
  };
  for (const Case& c : cases) {
    contents.offeredStyles = c.styles;
    contents.groupingOffered = c.grouping;
    // The cases offer 1, 3, 2 and 0 styles, so the count in the message is enough to tell which
    // one failed.
    EXPECT_EQ(build(c.flags), c.expected) << c.styles.size() << " styles";
  }
}

TEST_F(IconListMenuTest, EmptyCascadesAndAnUnneededColumnSelectionAreLeftOut) {
  contents.offeredStyles = {VIEW_DETAILS};
  contents.groupingOffered = true;
  EXPECT_EQ(build(0), std::vector<std::string>{"command Refresh 2083"});   // no columns

  // This column is sortable, but NOT_ARRANGED keeps it out of Arrange and NOT_OFFERED keeps it out
  // of the column selection.
  header->appendColumn(makeColumn(ColumnInfo::COLUMN_CHECK, "", ColumnInfo::NOT_OFFERED | ColumnInfo::SORTABLE |
                                                              ColumnInfo::NOT_ARRANGED));
  header->appendColumn(makeColumn(0, "Name", ColumnInfo::HIDDEN | ColumnInfo::ALWAYS_SHOWN));
  // Name is hidden but ALWAYS_SHOWN, so neither column gives the user a choice and the selection
  // is not offered.
  EXPECT_FALSE(menu::offersColumnSelection(*header));
  EXPECT_EQ(build(0), std::vector<std::string>{"command Refresh 2083"});
  // One column with neither NOT_OFFERED nor ALWAYS_SHOWN is enough to bring the entry back. Date
  // is neither sortable nor groupable, so both cascades stay away.
  header->appendColumn(makeColumn(3, "Date", ColumnInfo::HIDDEN));
  EXPECT_TRUE(menu::offersColumnSelection(*header));
  EXPECT_EQ(build(0), (std::vector<std::string>{"command Column Selection...|Column Selection 2080",
                                                "command Refresh 2083"}));
}

// Three styles share the caption "Tiles", so a caption does not identify a style. VIEW_NONE and
// the unknown value 7 give an empty text.
TEST_F(IconListMenuTest, DefaultCaptions) {
  const std::pair<vfx::FXint, const char*> cases[] = {
      {VIEW_LIST, "List"},   {VIEW_DETAILS, "Details"}, {VIEW_ICONS, "Icons"}, {VIEW_THUMBNAILS, "Tiles"},
      {VIEW_TILES, "Tiles"}, {VIEW_CATEGORY, "Tiles"},  {VIEW_NONE, ""},       {7, ""}};
  for (const auto& c : cases) EXPECT_EQ(menu::defaultStyleCaption(c.first).toUTF8(), c.second) << c.first;
}

}  // namespace

namespace {

TEST(IconListPictures, EachMenuPictureIsASixteenPixelFrame) {
  for (FX::FXIcon* icon : {IconListPictures::arrangeIcon(&app()), IconListPictures::columnsIcon(&app()),
                           IconListPictures::refreshIcon(&app())}) {
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getWidth(), 16);
    EXPECT_EQ(icon->getHeight(), 16);
  }
  // Repeated calls must hand out the same icon object, not a new one per menu.
  EXPECT_EQ(IconListPictures::arrangeIcon(&app()), IconListPictures::arrangeIcon(&app()));
  // A null application gives null even though the loop above has already obtained this icon for
  // the real one.
  EXPECT_EQ(IconListPictures::refreshIcon(nullptr), nullptr);
}

}  // namespace
