// Items of the menu file's groups as records of the window: their
// properties, menus, numbers and replacements, and the templates.
#include <set>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "fox_supp/menu_files/FlagName.h"
#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/shell/xml/GroupReader.h"
#include "fox_supp/shell/xml/ShellMenuReader.h"
#include "fox_supp/shell/xml/readGroupHeader.h"
#include "tests/fox_supp/shell/xml_shell_test_support.h"

namespace {

using namespace xml_shell_test;

using MenuReaderGroups = XmlShellTest;

// Flattening the whole record lets one comparison catch extra properties as well as missing or
// wrong ones. The map sorts by key, so the order in the record does not matter.
std::map<std::string, std::string> propertiesOf(const ItemProperties& record) {
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : record.properties) out[key] = value.toUTF8();
  return out;
}

TEST_F(MenuReaderGroups, AnItemKeepsEveryAttributeAndItsChildren) {
  // The description keeps just its own text: "Tests " and "." are joined, and the "memory" inside
  // the b element is left out. The medium icon and the one without a type leave no property.
  // Attributes of children get the child's name in front, as in title:lang and guidance:level.
  XmlDocumentPtr doc = menuFile(
      "<group verb='boot' title='Boot'>"
      "<dmx:item verb='boot' id='3' timeout='10' name='memtest'>"
      "<title lang='en'>Boot</title><help>Helps.</help><description>Tests <b>memory</b>.</description>"
      "<icon type='small' href='s.png'/><icon type='medium' href='m.png'/><icon type='large' href='l.png'/>"
      "<icon type='extra' href='x.png'/><icon href='none.png'/><guidance level='2' note='n'/>"
      "</dmx:item></group>");
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  ItemProperties* record = window->findItem("boot", 3);
  ASSERT_NE(record, nullptr);
  const std::map<std::string, std::string> expected = {
      {"verb", "boot"},          {"id", "3"},
      {"timeout", "10"},         {"name", "memtest"},
      {"title", "Boot"},         {"title:lang", "en"},
      {"help", "Helps."},        {"desc", "Tests ."},
      {"icon_small", "s.png"},   {"icon_large", "l.png"},
      {"icon_extra", "x.png"},   {"guidance:level", "2"},
      {"guidance:note", "n"},
  };
  EXPECT_EQ(propertiesOf(*record), expected);
}

TEST_F(MenuReaderGroups, ATitleChildWinsOverTheTitleAttribute) {
  // Both forms write the same title property, so the child's B must replace the attribute's A
  // whichever is read first.
  XmlDocumentPtr doc = menuFile("<group><dmx:item verb='v' id='1' title='A'><title>B</title></dmx:item></group>");
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  ASSERT_NE(window->findItem("v", 1), nullptr);
  EXPECT_EQ(window->findItem("v", 1)->get("title").toUTF8(), "B");
}

TEST_F(MenuReaderGroups, AnItemWithoutAVerbAddsNothing) {
  XmlDocumentPtr doc = menuFile(
      "<group><dmx:item title='Nobody'><dmx:menu><dmx:item verb='x' title='X'/></dmx:menu></dmx:item>"
      "<separator/><dmx:item verb='v' id='1'/></group>");
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  // Of the three children just "v" remains. The first item has no verb, which also discards its
  // menu with the "x" entry in it, and the separator has no verb either.
  ASSERT_EQ(window->getItems().size(), 1u);
  EXPECT_EQ(window->getItems()[0]->verb, "v");
  // No verb, no menu.
  EXPECT_TRUE(window->getVerbMenus().empty());
}

TEST_F(MenuReaderGroups, ItemsOfOneVerbNeedTheirOwnIds) {
  // The ids are attribute text pasted into the element, hence the space in front. With " id='1'"
  // the first item reads verb='v' id='1' title='First'.
  struct Case {
    const char* ids[2];
    std::vector<std::pair<std::string, vfx::FXuint>> items;
    const char* lastTitle;
  };
  const Case cases[] = {
      {{"", ""}, {{"v", 0}}, "Second"},
      {{" id='0'", " id='0'"}, {{"v", 0}}, "Second"},
      {{" id='1'", " id='2'"}, {{"v", 1}, {"v", 2}}, "Second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids[1]);
    // A new window for each case, because records of an earlier case would otherwise stay and be
    // counted.
    FXKXMLShellWindow fresh(&velmora_test::app(), "Menu");
    XmlDocumentPtr doc = menuFile(std::string("<group><dmx:item verb='v'") + c.ids[0] + " title='First'/><dmx:item verb='v'" +
                                  c.ids[1] + " title='Second'/></group>");
    ASSERT_TRUE(fresh.loadGroup(*doc, ""));
    std::vector<std::pair<std::string, vfx::FXuint>> items;
    // A missing id reads as number 0, the same as id='0'. In the first two cases both items are
    // therefore v/0 and the second replaces the first, leaving one record titled "Second"; ids 1
    // and 2 keep both.
    for (ItemProperties* item : fresh.getItems()) items.emplace_back(item->verb, item->number);
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(fresh.getItems().back()->get("title").toUTF8(), c.lastTitle);
  }
}

TEST_F(MenuReaderGroups, SeparatorsAddItemsOnlyWithAVerbAndNotRightAfterAnother) {
  // Traced in order: "lead" has no item before it and is dropped, a/1 is added, sep/1 follows an
  // item and is added, sep/2 comes right after a separator and is dropped. The separators without
  // a verb add nothing, so a1, sep1 and b1 remain.
  XmlDocumentPtr doc = menuFile(
      "<group><separator verb='lead' id='1'/><dmx:item verb='a' id='1'/><separator verb='sep' id='1'/>"
      "<separator verb='sep' id='2'/><separator/><dmx:item verb='b' id='1'/><separator/></group>");
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  std::vector<std::string> verbs;
  for (ItemProperties* item : window->getItems()) verbs.push_back(item->verb + std::to_string(item->number));
  EXPECT_EQ(verbs, (std::vector<std::string>{"a1", "sep1", "b1"}));
}

TEST_F(MenuReaderGroups, NestedAndStandardGroupsStillAddTheirItems) {
  // Items are added in document order, so the nested group's "in" comes before "out". A standard
  // attribute on an item keeps it from becoming a record, but on a group it does not stop the
  // items inside.
  XmlDocumentPtr doc = menuFile(
      "<group verb='outer'><group verb='inner'><dmx:item verb='in' id='1'/></group>"
      "<dmx:item verb='out' id='1'/><dmx:item verb='std' standard='x'/></group>"
      "<group standard='1'><dmx:item verb='free' id='1'/></group>");
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  std::vector<std::string> verbs;
  for (ItemProperties* item : window->getItems()) verbs.push_back(item->verb);
  EXPECT_EQ(verbs, (std::vector<std::string>{"in", "out", "free"}));
}

TEST_F(MenuReaderGroups, LoadingByNameReadsTheFirstGroupOfThatName) {
  XmlDocumentPtr doc = menuFile(
      "<group name='g'><dmx:item verb='first' id='1'/></group>"
      "<group name='g'><dmx:item verb='second' id='1'/></group>"
      "<group name='h'><dmx:item verb='third' id='1'/></group>");
  // An unknown name gives false and leaves the window without records.
  EXPECT_FALSE(window->loadGroup(*doc, "missing"));
  EXPECT_TRUE(window->getItems().empty());
  ASSERT_TRUE(window->loadGroup(*doc, "g"));
  ASSERT_EQ(window->getItems().size(), 1u);
  EXPECT_EQ(window->getItems()[0]->verb, "first");
  // Without a name all three groups are read on top of what is there. first/1 arrives a second
  // time and replaces its record, so the count is 3 and not 4.
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  EXPECT_EQ(window->getItems().size(), 3u);

  // The name matches, but the element is a menu and not a group, so there is nothing to load.
  XmlDocumentPtr empty = menuFile("<dmx:menu name='g'/>");
  EXPECT_FALSE(window->loadGroup(*empty, ""));
}

TEST_F(MenuReaderGroups, AnItemsMenuBecomesItsVerbsPaneAndALaterOneReplacesIt) {
  // Both items have the verb "v", so the second menu replaces the first and A is gone. In the
  // second, the leading separator is dropped and the two after B become one. The iconview item
  // shows no entry but makes this pane the view entries pane.
  XmlDocumentPtr doc = menuFile(
      "<group>"
      "<dmx:item verb='v' id='1'><dmx:menu><dmx:item verb='a' title='A' flags='default'/></dmx:menu></dmx:item>"
      "<dmx:item verb='v' id='2'><dmx:menu><separator/><dmx:item verb='b' title='B'/><separator/><separator/>"
      "<dmx:menu title='More'><dmx:item verb='c' title='C'/></dmx:menu>"
      "<dmx:item standard='iconview'/></dmx:menu></dmx:item>"
      "</group>");
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  ASSERT_EQ(window->getVerbMenus().size(), 1u);
  FX::FXMenuPane* pane = window->getVerbMenu("v");
  // getVerbMenu falls back to the default pane for a verb without its own, so this rules out that
  // the pane is just the fallback.
  ASSERT_NE(pane, window->getDefaultMenuPane());
  EXPECT_EQ(describe(pane), "B|-|>More{C}");
  EXPECT_EQ(window->getViewEntriesPane(), pane);
}

TEST_F(MenuReaderGroups, TemplatesGiveNewlyNumberedItems) {
  XmlDocumentPtr doc = menuFile(
      "<template><dmx:item name='disk' verb='mount' title='Disk'/><dmx:item name='net' verb='wire'/></template>"
      "<group name='g'><dmx:item verb='g' id='1'/></group>");
  // The template gives no id, so the new item takes the number after the last one used. Reading it
  // first keeps the test free of any fixed starting value.
  const vfx::FXuint before = window->getLastItemNumber();
  // The name attribute "disk" selects the template, while the record takes its verb, "mount". The
  // group in the same file is not loaded, so one record is the whole result.
  instantiateTemplate(window, nullptr, *doc, "disk");
  ASSERT_EQ(window->getItems().size(), 1u);
  ItemProperties* item = window->getItems()[0];
  EXPECT_EQ(item->verb, "mount");
  EXPECT_EQ(item->number, before + 1);
  EXPECT_EQ(item->get("title").toUTF8(), "Disk");
  EXPECT_EQ(instantiateTemplate(window, nullptr, *doc, "nothing"), nullptr);
  EXPECT_EQ(window->getItems().size(), 1u);
}

TEST_F(MenuReaderGroups, ShellMenusBuildIntoAPaneAsTheFileSays) {
  // The leading separator is dropped and the pair after A becomes one. The toolbar item leaves no
  // entry in the result, so the separator after B stands directly before Sub. The menu with a
  // standard name becomes the Toolbars cascade holding D, and the unknown element is passed over.
  XmlDocumentPtr doc = menuFile(
      "<dmx:menu><separator/><dmx:item verb='a' title='A'/><separator/><separator/>"
      "<dmx:item verb='b' title='B'/><separator/><dmx:item standard='toolbar'/>"
      "<dmx:menu title='Sub' flags='default'><dmx:item verb='c' title='C'/></dmx:menu>"
      "<dmx:menu standard='dmx:toolbar'><dmx:item verb='d' title='D'/></dmx:menu>"
      "<other/></dmx:menu>");
  FX::FXMenuPane* pane = window->createVerbMenu("x");
  const XmlNode* menu = doc->root->FindChild("dmx:menu");
  ASSERT_TRUE(buildItemMenu(window, pane, menu, true));
  EXPECT_EQ(describe(pane), "A|-|B|-|>Sub{C}|>Toolbars{D}");
  EXPECT_FALSE(buildItemMenu(window, pane, nullptr, true));
  // The root contains a menu but is not one itself, so nothing is built from it.
  EXPECT_FALSE(buildShellMenu(pane, doc->root.get(), true, window));
}

TEST_F(MenuReaderGroups, RefreshWithReloadChangesNoItems) {
  XmlDocumentPtr doc = menuFile("<group><dmx:item verb='v' id='1'/></group>");
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  // This window has no document, so a reload has nothing to rebuild from and must leave the loaded
  // record alone. MirroredWindow below supplies a document and an outer browser.
  window->refresh(FXKXMLShellWindow::REFRESH_RELOAD);
  ASSERT_EQ(window->getItems().size(), 1u);
  EXPECT_EQ(window->getDocument(), nullptr);
}

}  // namespace

namespace {

using namespace xml_shell_test;

// An entry of the outer browser: the key, guid and group name the window
// matches its records by.
class OuterEntry : public FXKBrowserItem, public FXKShellOuterItem {
public:
  OuterEntry(std::string key, std::string guid, std::string group)
      : key_(std::move(key)), guid_(std::move(guid)), group_(std::move(group)) {}
  std::string getOuterKey() const override { return key_; }
  vfx::FXWString getOuterGuid() const override { return vfx::FXWString(guid_.c_str()); }
  vfx::FXWString getOuterGroupName() const override { return vfx::FXWString(group_.c_str()); }
  FXKBrowserItem* clone() const override { return new OuterEntry(*this); }

private:
  std::string key_, guid_, group_;
};

// An outer browser whose current item has the entries a test sets.
class OuterBrowser : public FXKBrowser {
public:
  explicit OuterBrowser(FX::FXApp* app) : FXKBrowser(app) {}
  std::vector<OuterEntry> entries;
  // The arguments are ignored: whatever item is asked about, the walk goes over the entries the
  // test has set.
  FXKChildIterator* createIterator(FXKBrowserItem*, const MountMap&, vfx::FXuint) override {
    return new Walk(entries);
  }
  FXKBrowserItem* getRoot() override { return &root_; }

private:
  class Walk : public FXKChildIterator {
  public:
    // The walk copies the entries, so a test may assign a new list without disturbing a walk under
    // way.
    explicit Walk(const std::vector<OuterEntry>& e) : entries_(e) {}
    void next() override { ++at_; }
    bool isValid() const override { return at_ < entries_.size(); }
    // The interface wants a non-const pointer from a const method, hence the cast. The pointer
    // leads into the walk's own copy and is good until the walk is deleted.
    FXKBrowserItem* current() const override { return const_cast<OuterEntry*>(&entries_[at_]); }

  private:
    std::vector<OuterEntry> entries_;
    std::size_t at_ = 0;
  };
  OuterEntry root_{"", "", ""};
};

// A window mirrored into an outer browser, rebuilding from `text`.
class MirroredWindow : public FXKXMLShellWindow {
public:
  MirroredWindow(FX::FXApp* a, std::string text)
      : FXKXMLShellWindow(a, "Mirrored"), text_(std::move(text)), outer_(Processor::RefPtr<OuterBrowser>::Adopt(new OuterBrowser(a))) {}
  FXKBrowser* getOuterBrowser() override { return outer_.get(); }
  // Each call parses the text again and releases the result, so the caller receives a document
  // that this window no longer owns.
  XmlDocument* getDocument() override { return menuFile(text_).release(); }
  OuterBrowser& outer() { return *outer_; }

private:
  std::string text_;
  Processor::RefPtr<OuterBrowser> outer_;
};

TEST(XmlShellRebuild, TheItemsFollowTheOuterBrowsersEntries) {
  MirroredWindow window(&velmora_test::app(),
                        "<template><dmx:item name='disk' verb='mount'><dmx:menu><dmx:item verb='open' title='Open'/>"
                        "</dmx:menu></dmx:item></template>");
  // The entries must be set before the refresh, which compares the records with them. "disk" has a
  // template of that name and "net" has none, yet both become records.
  window.outer().entries = {OuterEntry("disk", "{1}", "drives"), OuterEntry("net", "{2}", "")};
  window.refresh(FXKXMLShellWindow::REFRESH_RELOAD);
  ASSERT_EQ(window.getItems().size(), 2u);
  ItemProperties* disk = window.getItems()[0];
  // The record's verb is the outer entry's key, not the template's "mount". The guid and group
  // come from the entry too, while the menu comes from the template and is filed under "disk".
  EXPECT_EQ(disk->verb, "disk");
  EXPECT_EQ(disk->get("guid").toUTF8(), "{1}");
  EXPECT_EQ(disk->getNarrow("group"), "drives");
  EXPECT_TRUE(window.hasOuterItem(disk));
  EXPECT_EQ(describe(window.getVerbMenu("disk")), "Open");

  // Again with one entry gone: its record goes, the other stays (once).
  window.outer().entries = {OuterEntry("disk", "{1}", "drives")};
  window.refresh(FXKXMLShellWindow::REFRESH_RELOAD);
  ASSERT_EQ(window.getItems().size(), 1u);
  // The same pointer as before: the record of a remaining entry is kept, not deleted and made
  // again.
  EXPECT_EQ(window.getItems()[0], disk);
}

TEST(XmlShellRebuild, WithoutTemplatesUnknownEntriesArePassedOver) {
  // The document has a group but no template element, so "disk" adds nothing. In the test above
  // "net" also lacked a matching template but became a record, because the file did have
  // templates.
  MirroredWindow window(&velmora_test::app(), "<group name='g'/>");
  window.outer().entries = {OuterEntry("disk", "{1}", "drives")};
  window.refresh(FXKXMLShellWindow::REFRESH_RELOAD);
  EXPECT_TRUE(window.getItems().empty());
}

}  // namespace

namespace {

using namespace xml_shell_test;

using MenuReaderGroupHeader = XmlShellTest;

TEST_F(MenuReaderGroupHeader, AFontStartsFromTheWindowsDefaultFont) {
  vfx::FXFontDesc normal;
  window->getDefaultFontDesc(normal);
  struct Row {
    const char* attributes;
    vfx::FXuint size;
    vfx::FXuint weight;
  };
  // A signed size is relative to the window's default and an unsigned one replaces it. With a
  // default of 90, '+2' would give 92 and '-2' would give 88, while '-70000' falls below the range
  // and ends at 1 instead of wrapping round. The weight names map to 400 and 900 and leave the
  // size alone.
  const Row rows[] = {
      {"size='+2'", normal.size + 2, normal.weight},
      {"size='-2'", normal.size - 2, normal.weight},
      {"size='12'", 12, normal.weight},
      {"size='-70000'", 1, normal.weight},
      {"weight='regular'", normal.size, 400},
      {"weight='black'", normal.size, 900},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.attributes);
    XmlDocumentPtr doc = menuFile(std::string("<font ") + row.attributes + "/>");
    // Passed in without the window's defaults, so the values a row leaves out must be filled in by
    // the reader itself.
    vfx::FXFontDesc desc;
    readFontDescription(window, *doc->root->FindChild("font"), desc);
    EXPECT_EQ(desc.size, row.size);
    EXPECT_EQ(desc.weight, row.weight);
  }
}

// A window whose centre part holds the category view, so headers make groups.
class MenuReaderGroupHeaderInView : public testing::Test {
protected:
  void SetUp() override {
    window = new FXKXMLShellWindow(&velmora_test::app(), "Menu", SHELL_ALLPARTS, 0, 0, 400, 300);
  }
  void TearDown() override { delete window; }

  // The result is null when no group was made, so callers check it first. Each call replaces doc
  // and frees the previous document, so groups made earlier must not depend on their XML.
  FXKIconGroup* header(const std::string& element) {
    doc = menuFile(element);
    return dynamic_cast<FXKIconGroup*>(readGroupHeader(window, *doc->root->FindChild("group")));
  }

  FXKXMLShellWindow* window = nullptr;
  XmlDocumentPtr doc;
};

TEST_F(MenuReaderGroupHeaderInView, CollapsedAndAutohideCollapseTheGroupOnly) {
  XmlDocumentPtr flags = menuFile("<group flags='collapsed,autohide'/>");
  // The attribute is parsed on its own first, so a fault in reading the flags shows apart from one
  // in applying them to the group.
  EXPECT_EQ(XMLElement::getFlagsAttribute(*flags->root->FindChild("group"), "flags", groupFlagNames, 0), 6u);
  FXKIconGroup* group = header("<group verb='sys' title='System' flags='collapsed,autohide'/>");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(window->findGroup("sys"), group) << "the group is named by the header's verb";
  EXPECT_EQ(group->getText().toUTF8(), "System");
  EXPECT_EQ(group->getExpandState(), 1);
  EXPECT_TRUE(group->getState() & FXKIconGroup::STATE_COLLAPSED);
  // The counterpart without flags, which shows that the collapsed state comes from the header and
  // is not the normal state of a group.
  FXKIconGroup* open = header("<group verb='boot' title='Boot'/>");
  ASSERT_NE(open, nullptr);
  EXPECT_FALSE(open->getState() & FXKIconGroup::STATE_COLLAPSED);
}

TEST_F(MenuReaderGroupHeaderInView, AStockFontIgnoresTheOtherAttributesAndAnUnknownOneChangesNothing) {
  vfx::FXFontDesc stock;
  ASSERT_TRUE(vfx::fxstockfontdesc(vfx::FXApp::of(&velmora_test::app()), "smallbodfont", stock));
  FXKIconGroup* group =
      header("<group verb='a'><font stock='smallbodfont' face='Nothing' size='+40' weight='light' slant='italic'/>"
             "</group>");
  ASSERT_NE(group, nullptr);
  // Comparing pointers is enough because getFont gives one font for one description. Had the face,
  // size, weight or slant next to the stock name been applied, the description and with it the
  // font would differ.
  EXPECT_EQ(group->getGroupFont(), window->getFont(stock));

  FXKIconGroup* plain = header("<group verb='b'/>");
  ASSERT_NE(plain, nullptr);
  // A header without a font element supplies the caption font to compare with. The unknown stock
  // name must leave exactly this font, so its size='+40' is ignored as well.
  FX::FXFont* caption = plain->getGroupFont();
  FXKIconGroup* unknown = header("<group verb='c'><font stock='no such font' size='+40'/></group>");
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->getGroupFont(), caption) << "the caption keeps its font";

  vfx::FXFontDesc larger;
  window->getDefaultFontDesc(larger);
  larger.size += 40;
  // Without a stock name the same size='+40' does count and is added to the default size.
  FXKIconGroup* own = header("<group verb='d'><font size='+40'/></group>");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->getGroupFont(), window->getFont(larger));
}

TEST_F(MenuReaderGroupHeaderInView, GroupsOfOneVerbShareAViewGroupAndInnerGroupsGetNoHeader) {
  // The second "sys" group has no title and joins the first one's view group, so a/1, a/2 and a/3
  // sit together. The items of "inner" become records but are put in no view group, not even the
  // outer one.
  doc = menuFile(
      "<group verb='sys' title='System'><dmx:item verb='a' id='1'/><dmx:item verb='a' id='2'/></group>"
      "<group verb='sys'><dmx:item verb='a' id='3'/>"
      "<group verb='inner' title='Inner'><dmx:item verb='b' id='1'/></group></group>"
      "<group verb='same'><dmx:item verb='c'/><dmx:item verb='c'/></group>");
  ASSERT_TRUE(window->loadGroup(*doc, ""));
  FXKShellCategoryView* view = window->getMainView();
  FXKBrowserViewGroup* sys = window->findGroup("sys");
  ASSERT_TRUE(view && sys);
  for (vfx::FXuint id : {1u, 2u, 3u}) EXPECT_NE(view->findItem(sys, "a", id), nullptr) << id;
  EXPECT_EQ(window->findGroup("inner"), nullptr) << "an inner group has no header";
  ASSERT_NE(window->findItem("b", 1), nullptr);
  EXPECT_EQ(view->findItem(sys, "b", 1), nullptr) << "its items join no group";
  // Two items of one verb without ids: one record, one element.
  ASSERT_NE(window->findGroup("same"), nullptr);
  EXPECT_NE(view->findItem(window->findGroup("same"), "c", 0), nullptr);
  // Three of "a", one of "b" and one of "c" make five: the two "c" items both have number 0, so
  // the second replaces the first.
  EXPECT_EQ(window->getItems().size(), 5u);
}

TEST_F(MenuReaderGroupHeader, WithoutAMainViewAHeaderMakesNoGroup) {
  XmlDocumentPtr doc = menuFile("<group verb='sys' title='System' flags='collapsed,autohide'><font stock='x'/></group>");
  // The title, flags and font in the header have no group to apply to here, and the reader must
  // return null without touching one. A null window ends the same way.
  EXPECT_EQ(readGroupHeader(window, *doc->root->FindChild("group")), nullptr);
  EXPECT_EQ(readGroupHeader(nullptr, *doc->root->FindChild("group")), nullptr);
}

}  // namespace
