// A shell window whose browser mirrors into an outer browser. No outer
// browser exists in the system; a double stands for one here.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "browser_views/model/FXKShellBrowserItem.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/fox_supp/shell/shell_test_layout.h"

namespace {

using velmora_test::app;

// Answers every question with its own texts and records what it was asked.
class OuterDouble : public FXKBrowser, public FXKShellOuterBrowser {
public:
  explicit OuterDouble(FX::FXApp* a) : FXKBrowser(a) {}
  vfx::FXWString getTitle(FXKBrowserItem*) override { return u"outer title"; }
  vfx::FXWString getHelp(FXKBrowserItem*) override { return u"outer help"; }
  // Notes the flags before passing them to the real refresh, so the test sees exactly what the
  // shell's browser handed over.
  void refresh(vfx::FXuint flags) override {
    refreshes.push_back(flags);
    FXKBrowser::refresh(flags);
  }
  // Stores the item and the text without changing anything, and returns the configured answer. A
  // renamed pointer that is still null therefore means that no rename was requested.
  bool renameItem(FXKBrowserItem* counterpart, const vfx::FXWString& text, FXKShellWindow*) override {
    renamed = counterpart;
    renamedTo = text;
    return answer;
  }
  std::vector<vfx::FXuint> refreshes;
  FXKBrowserItem* renamed = nullptr;
  vfx::FXWString renamedTo;
  bool answer = true;
};

class ShellWithOuter : public FXKShellWindow {
public:
  // The outer browser is stored only after the base constructor has run. An override is not
  // reached from a base constructor, so the base class can ask for the outer browser only once
  // construction is over.
  ShellWithOuter(FX::FXApp* a, FXKBrowser* outer)
      : FXKShellWindow(a, "Outer", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 300, 200), outer_(outer) {}
  FXKBrowser* getOuterBrowser() override { return outer_; }

private:
  // Not owned. The fixture holds the reference that keeps the browser alive.
  FXKBrowser* outer_;
};

// An outer item with a key, a guid and a group name.
class OuterItem : public FXKSimpleBrowserItem, public FXKShellOuterItem {
public:
  // The row goes to the simple item, while the three texts serve the lookup by outer item.
  OuterItem(vfx::FXuval row, std::string key, vfx::FXWString guid, vfx::FXWString group)
      : FXKSimpleBrowserItem(row), key_(std::move(key)), guid_(std::move(guid)), group_(std::move(group)) {}
  std::string getOuterKey() const override { return key_; }
  vfx::FXWString getOuterGuid() const override { return guid_; }
  vfx::FXWString getOuterGroupName() const override { return group_; }

private:
  std::string key_;
  vfx::FXWString guid_, group_;
};

// The members are destroyed in reverse order, so the shell goes before the outer browser it points
// to. Swapping the two declarations would break both that and the initialisation of the shell,
// which reads outer.
struct Fixture {
  // Adopt takes over the reference the new object starts with, so no additional one is left over
  // at the end.
  Processor::RefPtr<OuterDouble> outer = Processor::RefPtr<OuterDouble>::Adopt(new OuterDouble(&app()));
  std::unique_ptr<ShellWithOuter> shell = std::make_unique<ShellWithOuter>(&app(), outer.get());
  Fixture() { shell->addLayout("", new shell_test::TestLayout); }
};

TEST(ShellOuterBrowser, ItemsWithACounterpartAreAnsweredByTheOuterBrowser) {
  Fixture f;
  ItemProperties* mirrored = f.shell->createItem("linux", 1);
  mirrored->set("title", u"Linux");
  ItemProperties* own = f.shell->createItem("dos", 2);
  own->set("title", u"DOS");
  f.shell->addItem(nullptr, mirrored);
  f.shell->addItem(nullptr, own);
  // Only the "linux" item gets a counterpart, with row 7. The "dos" item serves as the control
  // throughout this test.
  f.shell->setOuterItem(mirrored, new FXKSimpleBrowserItem(7));

  FXKShellBrowser* browser = f.shell->getBrowser();
  // Fresh items, not the ones the window made: the browser has to recognise them by key and
  // number.
  FXKShellBrowserItem a("linux", 1), b("dos", 2);
  EXPECT_TRUE(browser->hasOuterCounterpart(&a));
  EXPECT_FALSE(browser->hasOuterCounterpart(&b));
  EXPECT_EQ(browser->getTitle(&a), vfx::FXWString(u"outer title"));
  EXPECT_EQ(browser->getHelp(&a), vfx::FXWString(u"outer help"));
  EXPECT_EQ(browser->getTitle(&b), vfx::FXWString(u"DOS"));

  // Selection and the current item are mirrored for the counterpart.
  browser->setItemInList(FXKBrowser::LIST_CHECKED, &a, true, false);
  FXKSimpleBrowserItem seven(7);
  EXPECT_TRUE(f.outer->isInList(FXKBrowser::LIST_CHECKED, &seven));
  // The item without a counterpart is selected first, while the outer browser has no current item.
  // In the other order the null check could not show that nothing was mirrored.
  f.shell->selectItem(own);
  EXPECT_EQ(f.outer->getCurrentItem(), nullptr) << "an item without a counterpart is not mirrored";
  f.shell->selectItem(mirrored);
  ASSERT_NE(f.outer->getCurrentItem(), nullptr);
  EXPECT_TRUE(f.outer->getCurrentItem()->isSame(&seven));

  // Drops anything the earlier steps may have recorded, so the count below covers just the next
  // two calls.
  f.outer->refreshes.clear();
  // Only the first call carries REFRESH_OUTER. One refresh must arrive, reduced to that flag:
  // REFRESH_ITEMS is for the shell's own browser.
  browser->refresh(FXKBrowser::REFRESH_OUTER | FXKBrowser::REFRESH_ITEMS);
  browser->refresh(FXKBrowser::REFRESH_ITEMS);
  ASSERT_EQ(f.outer->refreshes.size(), 1u);
  EXPECT_EQ(f.outer->refreshes[0], FXKBrowser::REFRESH_OUTER);
}

TEST(ShellOuterBrowser, CounterpartsAreKeptReplacedAndFoundAgain) {
  Fixture f;
  ItemProperties* grouped = f.shell->createItem("linux", 1);
  grouped->set("guid", u"{1}");
  grouped->set("group", u"boot");
  ItemProperties* loose = f.shell->createItem("linux", 2);
  loose->set("guid", u"{2}");
  f.shell->addItem(nullptr, grouped);
  f.shell->addItem(nullptr, loose);

  struct Case {
    const char* key;
    const char16_t* guid;
    const char16_t* group;
    ItemProperties* found;
  };
  // Key and guid must both match. The group counts only for an item that has one: {1} is refused
  // under "other", while {2} has no group and is found under "any".
  const Case cases[] = {
      {"linux", u"{1}", u"boot", grouped}, {"linux", u"{1}", u"other", nullptr}, {"linux", u"{2}", u"any", loose},
      {"dos", u"{2}", u"any", nullptr},    {"linux", u"{3}", u"boot", nullptr},
  };
  for (const Case& c : cases) {
    // The outer row is 0 each time although the shell items are numbered 1 and 2, so the row plays
    // no part in the match.
    OuterItem outer(0, c.key, c.guid, c.group);
    EXPECT_EQ(f.shell->findItemByOuter(&outer), c.found) << c.key << " " << vfx::FXWString(c.guid).toUTF8();
  }

  f.shell->setOuterItem(grouped, new FXKSimpleBrowserItem(1));
  f.shell->setOuterItem(grouped, new FXKSimpleBrowserItem(2));  // the first one is deleted (ASan)
  FXKSimpleBrowserItem two(2);
  EXPECT_TRUE(f.shell->getOuterItem(grouped)->isSame(&two));
  std::set<ItemProperties*> withCounterparts;
  f.shell->collectOuterItems(withCounterparts);
  EXPECT_EQ(withCounterparts, std::set<ItemProperties*>{grouped});
  f.shell->removeItem(grouped);  // its counterpart goes with it
  // Emptied first, so that the pointer of the removed item from the earlier call cannot be
  // mistaken for a new result.
  withCounterparts.clear();
  f.shell->collectOuterItems(withCounterparts);
  EXPECT_TRUE(withCounterparts.empty());
}

TEST(ShellOuterBrowser, CreatingTheWindowTellsTheOuterBrowser) {
  Fixture f;
  f.shell->create();
  // The window must have taken up the outer browser by the time create() returns.
  EXPECT_EQ(f.shell->outerBrowserInUse(), f.outer.get());
  // A change without an item element renames nothing.
  EXPECT_EQ(f.shell->handle(nullptr, FXSEL(vfx::SEL_CHANGED, FXKShellWindow::ID_MAINVIEW), nullptr), 1);
  EXPECT_EQ(f.outer->renamed, nullptr);
  f.shell->destroy();
}

}  // namespace
