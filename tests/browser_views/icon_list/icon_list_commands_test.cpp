// The icon list's background menu through the list itself, the select-all
// and select-none commands on the model's active list, and the view
// settings written and read by the list.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "browser_views/icon_list/FXKIconList.h"
#include "tests/browser_views/icon_list/icon_list_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::pathOf;
using browser_test::TreeModel;
using velmora_test::app;

// Refuses b alone, the middle one of three items, so a command that ignored canSelect would show
// up as an extra entry between a and c.
class PickyModel : public TreeModel {
public:
  using TreeModel::TreeModel;
  bool canSelect(FXKBrowserItem* item) override { return pathOf(item) != "b"; }
};

class IconListCommands : public icon_list_test::ListWindowTest<PickyModel> {
protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    model->children[""] = {"a", "b", "c"};
    openWindow("commands", 300, 200);
    main->create();
    list->refresh(FXKBrowser::REFRESH_ITEMS);
    drainChores();
  }
  // copyList hands out copies that belong to the caller, so each one is deleted here, after its
  // path has been read. The number chooses which of the model's lists is copied.
  std::vector<std::string> listed(vfx::FXint n) const {
    std::vector<std::string> out;
    for (FXKBrowserItem* item : model->copyList(n)) {
      out.push_back(pathOf(item));
      delete item;
    }
    return out;
  }
  long command(vfx::FXuint id) { return list->handle(list, FXSEL(vfx::SEL_COMMAND, id), nullptr); }
  // Asks whether the list answers for a command: a result of 1 means the update message was
  // handled.
  long update(vfx::FXuint id) { return list->handle(list, FXSEL(vfx::SEL_UPDATE, id), nullptr); }

};

TEST_F(IconListCommands, SelectAllAndNoneWorkOnTheActiveList) {
  EXPECT_EQ(update(FXKIconList::ID_SELECTALL), 1);
  EXPECT_EQ(update(FXKIconList::ID_SELECTNONE), 1);
  command(FXKIconList::ID_SELECTALL);
  EXPECT_EQ(listed(FXKBrowser::LIST_SELECTION), (std::vector<std::string>{"a", "c"}));   // b may not be selected
  command(FXKIconList::ID_SELECTNONE);
  EXPECT_TRUE(listed(FXKBrowser::LIST_SELECTION).empty());
  // From here on the same two commands work on the checked items. The selection was emptied just
  // before, so anything that still went there would be seen.
  model->setActiveList(FXKBrowser::LIST_CHECKED);
  command(FXKIconList::ID_SELECTALL);
  EXPECT_EQ(listed(FXKBrowser::LIST_CHECKED), (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(listed(FXKBrowser::LIST_SELECTION).empty());
  command(FXKIconList::ID_SELECTNONE);
  EXPECT_TRUE(listed(FXKBrowser::LIST_CHECKED).empty());
}

TEST_F(IconListCommands, TheBackgroundMenuOfTheList) {
  list->addViewStyle(VIEW_DETAILS);
  list->addViewStyle(VIEW_CATEGORY);
  FX::FXMenuPane pane(main);
  // A null item asks for the menu of the background. The result tells whether anything was put
  // into the pane, as the item menu below shows with false and no children.
  EXPECT_TRUE(list->fillMenu(&pane, nullptr, 0));
  std::vector<std::string> captions;
  // In FOX the menu commands derive from FXMenuCaption, so this cast picks up every entry with a
  // text and passes over the separators.
  for (FX::FXWindow* w = pane.getFirst(); w; w = w->getNext())
    if (auto* c = dynamic_cast<FX::FXMenuCaption*>(w)) captions.push_back(c->getText().text());
  // Only the styles added above are offered, in that order, and the entry for VIEW_CATEGORY reads
  // "Tiles".
  EXPECT_EQ(captions, (std::vector<std::string>{"Details", "Tiles", "Refresh"}));
  // An item's menu is the model's: empty here.
  FX::FXMenuPane itemPane(main);
  browser_test::PathItem a = model->item("a");
  EXPECT_FALSE(list->fillMenu(&itemPane, &a, 0));
  EXPECT_EQ(itemPane.numChildren(), 0);
}

TEST_F(IconListCommands, SettingsGoThroughTheListsSection) {
  FX::FXSettings store;
  list->addViewStyle(VIEW_DETAILS);
  list->addViewStyle(VIEW_ICONS);
  for (auto [number, id, flags] : {std::tuple<vfx::FXint, const char*, vfx::FXuint>{0, "NAME", 0x10920u},
                                   {ColumnInfo::COLUMN_DETAILS, "DETAILS", 0x820u}}) {
    // The records need their ids, because the settings name columns by id and not by number: the
    // order is stored as "NAME,DETAILS,", each id followed by a comma.
    ColumnInfo info;
    info.column = number;
    info.id = id;
    info.flags = flags;
    list->getHeader()->appendColumn(info);
  }
  list->setViewStyle(VIEW_ICONS, false);
  EXPECT_FALSE(list->readSettings());   // no store yet
  list->setWindowSettings(&store, "MainView");
  list->writeSettings();
  // This section works on the same store as the list, so it sees what the list wrote, and what it
  // writes below is what the list reads next.
  vfx::FXWindowSettings section(store, "MainView");
  EXPECT_EQ(section.readText("ViewStyle", vfx::FXWString()).toUTF8(), "ICONS");
  EXPECT_EQ(section.readText("ColOrd", vfx::FXWString()).toUTF8(), "NAME,DETAILS,");
  EXPECT_EQ(section.readText("SortColumnN", vfx::FXWString()).toUTF8(), "NAME");

  section.writeText("ViewStyle", vfx::FXWString("DETAILS"));
  section.writeText("ColOrd", vfx::FXWString("DETAILS,"));
  section.writeText("ColVis", vfx::FXWString("NAME,"));
  section.writeText("SortColumnN", vfx::FXWString("DETAILS"));
  // The direction is cut down to its sign: the stored -4 comes back as -1.
  section.writeInt("SortOrder", -4);
  EXPECT_TRUE(list->readSettings());
  EXPECT_EQ(list->getViewStyle(), VIEW_DETAILS);
  EXPECT_EQ(list->getHeader()->getColumnInfo(0)->id.toUTF8(), "DETAILS");
  // The details column is always shown: "ColVis" cannot hide it.
  EXPECT_TRUE(list->getHeader()->isColumnVisible(0));
  EXPECT_EQ(list->getSortKey(), ColumnInfo::COLUMN_DETAILS);
  EXPECT_EQ(list->getSortDirection(), -1);

  section.writeText("ViewStyle", vfx::FXWString("TILES"));   // not offered
  // A style that was not added does not make the reading fail: the result is still true and the
  // list stays in the style it had.
  EXPECT_TRUE(list->readSettings());
  EXPECT_EQ(list->getViewStyle(), VIEW_DETAILS);
}

}  // namespace
