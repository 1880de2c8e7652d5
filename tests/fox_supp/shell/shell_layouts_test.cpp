// The shell layouts: the parts each one makes for a window, what the menu
// layout changes on the window while it is in force, and its buttons under
// real input.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "browser_views/widgets/FXKExplorerBar.h"
#include "browser_views/widgets/FXKExplorerPacker.h"
#include "browser_views/widgets/FXKExplorerToolbar.h"
#include "browser_views/widgets/FXKExplorerToolbarPanel.h"
#include "fox_supp/app/FXKResourceManagerImpl.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "fox_supp/shell/layouts/FXKHintLabel.h"
#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"
#include "fox_supp/shell/layouts/FXKTopMenuFrame.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

using velmora_test::app;

// A window that counts the commands the layouts' buttons send it.
class CountingWindow : public FXKShellWindow {
  // Declares the metaclass and the message dispatch that the map and FXIMPLEMENT below define.
  // Without them, messages to this window would go straight to the map of FXKShellWindow and none
  // would be counted.
  FXDECLARE(CountingWindow)
public:
  // Keeps only the id half of the selector and returns 1, which tells the toolkit the message is
  // handled. As this class's map is searched before the base one, the real power-off and exit
  // handlers do not run during a test.
  long onCommand(FX::FXObject*, FX::FXSelector sel, void*) {
    commands.push_back(FXSELID(sel));
    return 1;
  }
  CountingWindow(FX::FXApp* a, vfx::FXuint decorations = vfx::DECOR_ALL)
      : FXKShellWindow(a, "Shell", nullptr, nullptr, decorations, 0, 0, 400, 300) {}
  // Ids in order of arrival. The input tests check the size as well as the value, so a button that
  // fires twice fails them.
  std::vector<vfx::FXuint> commands;

protected:
  // Needed by FXIMPLEMENT, whose factory function creates the object without arguments.
  CountingWindow() = default;
};

// Only the command messages of these two ids are intercepted. Other messages find no entry here
// and fall through to the map of FXKShellWindow.
FXDEFMAP(CountingWindow) CountingWindowMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, FXKShellWindow::ID_POWER_OFF, CountingWindow::onCommand),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKShellWindow::ID_EXIT, CountingWindow::onCommand),
};
FXIMPLEMENT(CountingWindow, FXKShellWindow, CountingWindowMap, ARRAYNUMBER(CountingWindowMap))

// The default manager, refusing the pictures a test names.
class RefusingManager : public FXKResourceManagerImpl {
public:
  // The names are matched exactly as the layouts pass them, so tests hand in the layouts' own
  // constants instead of retyped strings.
  RefusingManager(FX::FXApp* a, std::set<std::string> refused) : FXKResourceManagerImpl(a), refused_(std::move(refused)) {}

protected:
  // A refused name gives null before the default lookup runs, and size is left as the caller had
  // it. Every other name loads as usual, so a test loses just the pictures it lists.
  std::unique_ptr<unsigned char[]> loadResourceData(const char* name, std::uint32_t& size) override {
    if (refused_.count(name)) return nullptr;
    return FXKResourceManagerImpl::loadResourceData(name, size);
  }

private:
  std::set<std::string> refused_;
};

// Follows the sibling links from the first child, so the vector has the order in which the parent
// keeps its children. It is a snapshot of unowned pointers: children added later do not appear in
// it.
std::vector<FX::FXWindow*> childrenOf(FX::FXWindow* parent) {
  std::vector<FX::FXWindow*> list;
  for (FX::FXWindow* w = parent->getFirst(); w; w = w->getNext()) list.push_back(w);
  return list;
}

template <class T>
T* childOfKind(FX::FXWindow* parent) {
  for (FX::FXWindow* w : childrenOf(parent))
    if (auto* hit = dynamic_cast<T*>(w)) return hit;
  return nullptr;
}

// Gives each test a new window, while the application is shared by all of them. Whatever a test
// changes on the application, such as the resource manager, it has to put back itself.
class ShellLayouts : public testing::Test {
protected:
  void SetUp() override { window = new CountingWindow(&app()); }
  // Deleting the window also deletes its child windows, so the tests create parts and frames with
  // new and do not free them.
  void TearDown() override { delete window; }

  vfx::FXStockColor stock(vfx::FXuint index) { return app().getStockColor(index); }

  CountingWindow* window = nullptr;
};

// --- The base layout -----------------------------------------------------

TEST_F(ShellLayouts, BasePartsAreThePlainFrames) {
  // The layout is not applied here: the parts can be made for a window whose looks are still its
  // own.
  FXKShellLayoutBase layout(window, FXKShellLayoutBase::DEFAULT_DECORATIONS);
  FX::FXWindow* top = layout.createTopPart(window);
  ASSERT_NE(dynamic_cast<FXKExplorerPacker*>(top), nullptr);
  // The hints are compared for equality instead of testing one bit, so an additional hint such as
  // LAYOUT_FILL_Y would fail too.
  EXPECT_EQ(top->getLayoutHints(), vfx::LAYOUT_FILL_X);

  // One expected part. The vertical flag says whether it must be a vertical frame, and a false
  // value also demands that it is not one.
  struct Row {
    const char* part;
    FX::FXWindow* made;
    vfx::FXuint hints;
    bool vertical;
  };
  // The parts are made while this array is initialised, in the order written, so all three are
  // already children of the window when the loop starts.
  const Row rows[] = {
      {"bottom", layout.createBottomPart(window), vfx::LAYOUT_FILL_X, false},
      {"left", layout.createLeftPart(window), vfx::LAYOUT_FILL_Y, true},
      {"footer", layout.createFooter(window), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.part);
    ASSERT_NE(row.made, nullptr);
    EXPECT_EQ(row.made->getParent(), window);
    EXPECT_EQ(row.made->getLayoutHints(), row.hints);
    auto* packer = dynamic_cast<vfx::FXPacker*>(row.made);
    ASSERT_NE(packer, nullptr);
    EXPECT_EQ(row.vertical, dynamic_cast<vfx::FXVerticalFrame*>(row.made) != nullptr);
    // A single sum covers the four sides. It shows that the default padding of a packer was
    // replaced by none, while the spacing checked next stays at 4.
    EXPECT_EQ(packer->getPadLeft() + packer->getPadRight() + packer->getPadTop() + packer->getPadBottom(), 0);
    EXPECT_EQ(packer->getHSpacing(), 4);
    EXPECT_EQ(packer->getVSpacing(), 4);
  }
  // The base layout puts no frame of its own around the client area: it hands back the parent it
  // was given, tried once with the window and once with a frame inside it.
  EXPECT_EQ(layout.getClientParent(window), window);
  auto* other = new vfx::FXHorizontalFrame(window);
  EXPECT_EQ(layout.getClientParent(other), other);
  EXPECT_EQ(layout.getOptions(), FXKShellLayoutBase::VIEW_OPTIONS);
}

TEST_F(ShellLayouts, BaseStatusBarHasADragCornerOnlyWhenTheWindowShrinks) {
  for (const bool shrinkable : {true, false}) {
    SCOPED_TRACE(shrinkable);
    // DECOR_ALL includes the shrink decoration and DECOR_TITLE does not. The decorations are set
    // before the status bar is made because its corner style depends on them.
    window->setDecorations(shrinkable ? vfx::DECOR_ALL : vfx::DECOR_TITLE);
    FXKShellLayoutBase layout(window, FXKShellLayoutBase::DEFAULT_DECORATIONS);
    auto* bar = dynamic_cast<vfx::FXStatusbar*>(layout.createStatusBar(window));
    ASSERT_NE(bar, nullptr);
    // The loop variable doubles as the expected value: a corner in the first pass, none in the
    // second. The bar of the first pass remains in the window, but each pass looks only at the bar
    // it was given.
    EXPECT_EQ(bar->getCornerStyle(), shrinkable);
    EXPECT_TRUE(bar->getLayoutHints() & vfx::LAYOUT_FILL_X);
    EXPECT_EQ(bar->getHSpacing(), 4);
  }
}

TEST_F(ShellLayouts, BaseMenuBarSitsBehindATabInFrontAndEndsWithTheLinkButton) {
  FXKShellLayoutBase layout(window, FXKShellLayoutBase::DEFAULT_DECORATIONS);
  auto* top = static_cast<FX::FXComposite*>(layout.createTopPart(window));
  // A child that exists before the menu bar is made. Without it the test could not tell a tab
  // moved to the front from one that was simply added first.
  auto* earlier = new vfx::FXLabel(top, "earlier");
  FX::FXWindow* bar = layout.createMenuBar(top);
  ASSERT_NE(dynamic_cast<vfx::FXMenubar*>(bar), nullptr);

  const std::vector<FX::FXWindow*> order = childrenOf(top);
  // Expected order: the tab, the earlier label, then the frame around the menu bar. The menu bar
  // is not a direct child of the top part, which is why the last check goes through its parent.
  ASSERT_EQ(order.size(), 3u);
  auto* tab = dynamic_cast<vfx::FXToolbarTab*>(order[0]);
  ASSERT_NE(tab, nullptr);
  // The tab reports to the packer and not to the window, with the id that asks the packer to
  // rebuild its rows.
  EXPECT_EQ(tab->getTarget(), top);
  EXPECT_EQ(tab->getSelector(), static_cast<vfx::FXSelector>(FXKExplorerPacker::ID_REBUILD_ROWS));
  EXPECT_EQ(order[1], earlier);
  EXPECT_EQ(order[2], bar->getParent());
  auto* menuBar = static_cast<vfx::FXMenubar*>(bar);
  EXPECT_EQ(menuBar->getPadLeft(), 3);
  EXPECT_EQ(menuBar->getPadTop(), 2);

  // The link button: its picture, the window as target, a white back.
  FX::FXWindow* holder = bar->getNext();
  // The link button is one level further down: the sibling after the menu bar is a holder, and the
  // button is the holder's first child.
  ASSERT_NE(holder, nullptr);
  auto* link = dynamic_cast<vfx::FXButton*>(holder->getFirst());
  ASSERT_NE(link, nullptr);
  EXPECT_NE(link->getIcon(), nullptr);
  EXPECT_TRUE(link->getText().empty());
  EXPECT_EQ(link->getTarget(), window);
  EXPECT_EQ(link->getSelector(), static_cast<vfx::FXSelector>(FXKShellWindow::ID_LINK));
  // The white is stored as an explicit colour and not as a reference to a stock colour. The next
  // check looks at the value the button really uses.
  EXPECT_EQ(vfx::getStockBackColor(link).kind(), vfx::FXStockColor::FIXED);
  EXPECT_EQ(link->getBackColor(), FXRGBA(255, 255, 255, 255));
}

TEST_F(ShellLayouts, WithoutItsPictureTheMenuBarHasNoLinkButton) {
  FXKResourceManager* kept = app().getResourceManager();
  // The application deletes the manager it replaces: lend it a fresh one.
  app().setResourceManager(new RefusingManager(&app(), {FXKShellLayoutBase::LINK_ICON}));
  // The layout is made after the managers are swapped, so the picture is requested from the
  // refusing one.
  FXKShellLayoutBase layout(window, FXKShellLayoutBase::DEFAULT_DECORATIONS);
  auto* top = static_cast<FX::FXComposite*>(layout.createTopPart(window));
  FX::FXWindow* bar = layout.createMenuBar(top);
  ASSERT_NE(bar, nullptr);
  // The menu bar itself is still made, but nothing follows it. The holder is left out together
  // with the button, so no empty frame takes up room.
  EXPECT_EQ(bar->getNext(), nullptr);
  // Later tests use the same application, so they would miss the link picture too if the refusing
  // manager stayed in place.
  app().setResourceManager(new FXKResourceManagerImpl(&app()));
  (void)kept;
}

TEST_F(ShellLayouts, BaseToolbarsFollowTheirParent) {
  FXKShellLayoutBase layout(window, FXKShellLayoutBase::DEFAULT_DECORATIONS);
  // createTopPart answers an FXKExplorerPacker, which is the kind of parent that makes
  // createToolbarPanel add a tab.
  auto* packer = static_cast<FX::FXComposite*>(layout.createTopPart(window));
  FX::FXWindow* panel = layout.createToolbarPanel(packer);
  ASSERT_NE(dynamic_cast<FXKExplorerToolbarPanel*>(panel), nullptr);
  // In an explorer packer a tool-bar tab comes first.
  ASSERT_NE(dynamic_cast<vfx::FXToolbarTab*>(packer->getFirst()), nullptr);
  // Tab and panel are neighbours, with the tab in front. The call returns the panel and not the
  // tab, so callers can put tool bars straight into the result.
  EXPECT_EQ(packer->getFirst()->getNext(), panel);

  // Elsewhere the panel comes alone.
  auto* plain = new vfx::FXVerticalFrame(window);
  EXPECT_EQ(plain->getFirst(), layout.createToolbarPanel(plain));

  // A bare object is enough as the context, because the test looks only at which kind of bar comes
  // back.
  FX::FXObject context;
  EXPECT_NE(dynamic_cast<FXKExplorerToolbar*>(layout.createToolbar(static_cast<FX::FXComposite*>(panel), &context)),
            nullptr);
  auto* bar = dynamic_cast<vfx::FXToolbar*>(layout.createToolbar(plain, &context));
  ASSERT_NE(bar, nullptr);
  // The negative check matters: a cast to FXToolbar alone could also succeed for a more
  // specialised bar. In a plain frame the ordinary tool bar is wanted.
  EXPECT_EQ(dynamic_cast<FXKExplorerToolbar*>(bar), nullptr);
  // The padding is uneven on purpose of the layout's look, 2 and 3 across and 3 and 2 down, so
  // each side is checked separately; a sum would hide swapped sides.
  EXPECT_EQ(bar->getPadLeft(), 2);
  EXPECT_EQ(bar->getPadRight(), 3);
  EXPECT_EQ(bar->getPadTop(), 3);
  EXPECT_EQ(bar->getPadBottom(), 2);
  EXPECT_NE(dynamic_cast<FXKExplorerBar*>(layout.createExplorerBar(plain)), nullptr);
}

// --- The menu layout -----------------------------------------------------

TEST_F(ShellLayouts, MenuApplyAndRestoreGiveTheWindowBackWhatItHad) {
  struct Case {
    const char* name;
    vfx::FXStockColor before;
  };
  // One background refers to a stock colour and one is a fixed value. A restore that wrote back
  // only the RGBA value would pass the second case but lose the stock reference in the first.
  const Case cases[] = {
      {"stock colour", stock(vfx::FXApp::COLOR_BASE)},
      {"explicit colour", vfx::FXStockColor(FXRGBA(12, 34, 56, 255))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both properties are set again in each pass, so the second case does not depend on what the
    // first one restored.
    vfx::setStockBackColor(window, c.before);
    window->setDecorations(vfx::DECOR_ALL);
    FXKShellLayoutMenu layout(window, vfx::DECOR_NONE, 0);
    layout.apply();
    // Checks the stock reference first and the resolved value next, since the window has to paint
    // in the new colour as well as remember where it came from.
    EXPECT_EQ(vfx::getStockBackColor(window).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERGRADIENT2));
    EXPECT_EQ(window->getBackColor(), stock(FXVelmoraApp::COLOR_BANNERGRADIENT2).value());
    EXPECT_EQ(window->getDecorations(), static_cast<vfx::FXuint>(vfx::DECOR_NONE));
    EXPECT_FALSE(window->isMaximized());
    // apply() has to record the decorations before it overwrites them. Here the saved value is
    // DECOR_ALL although the window already shows DECOR_NONE.
    EXPECT_EQ(layout.getSavedDecorations(), static_cast<vfx::FXuint>(vfx::DECOR_ALL));

    layout.restore();
    const vfx::FXStockColor after = vfx::getStockBackColor(window);
    // Kind, index and value together make up the colour. Comparing the value alone would accept a
    // stock colour that came back as a fixed one.
    EXPECT_EQ(after.kind(), c.before.kind());
    EXPECT_EQ(after.stockIndex(), c.before.stockIndex());
    EXPECT_EQ(after.value(), c.before.value());
    EXPECT_EQ(window->getDecorations(), static_cast<vfx::FXuint>(vfx::DECOR_ALL));
  }
}

TEST_F(ShellLayouts, MenuLayoutWithMaximisedOptionMaximisesWhileInForce) {
  // The native window is created before apply(), so that the request to maximise has a window to
  // act on. It does not need to be shown.
  window->create();
  FXKShellLayoutMenu layout(window, vfx::DECOR_NONE, MENULAYOUT_MAXIMIZED);
  layout.apply();
  EXPECT_TRUE(window->isMaximized());
  // The window was not maximised before, so restoring must return it to its normal size.
  layout.restore();
  EXPECT_FALSE(window->isMaximized());
}

TEST_F(ShellLayouts, MenuTopBarIsABannerOfAtLeastFortyPixels) {
  // The first pass leaves the banner without children, so the minimal height has to come from the
  // frame itself. The second adds the version label.
  for (const vfx::FXuint options : {0u, static_cast<vfx::FXuint>(MENULAYOUT_VERSION)}) {
    SCOPED_TRACE(options);
    FXKShellLayoutMenu layout(window, vfx::DECOR_NONE, options);
    FX::FXWindow* top = layout.createTopPart(window);
    auto* frame = dynamic_cast<FXKTopMenuFrame*>(top);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getLayoutHints(), vfx::LAYOUT_RIGHT);
    EXPECT_EQ(frame->getPadLeft() + frame->getPadTop() + frame->getHSpacing(), 0);
    EXPECT_EQ(vfx::getStockBackColor(frame).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERGRADIENT2));
    // Both height questions are asked because a parent may use either one. An override of only one
    // of them would let the banner shrink below the minimum.
    EXPECT_GE(frame->getDefaultHeight(), FXKTopMenuFrame::MINIMAL_HEIGHT);
    EXPECT_GE(frame->getHeightForWidth(800), FXKTopMenuFrame::MINIMAL_HEIGHT);

    auto* label = dynamic_cast<vfx::FXLabel*>(frame->getFirst());
    // Without the version option the banner must be empty, and the label checks below would have
    // nothing to work on.
    if (!(options & MENULAYOUT_VERSION)) {
      EXPECT_EQ(label, nullptr);
      continue;
    }
    ASSERT_NE(label, nullptr);
    // The space at the end belongs to the expected text.
    EXPECT_EQ(label->getText(), FXString("15.0.27493 "));
    EXPECT_EQ(label->getIcon(), nullptr);
    EXPECT_EQ(label->getFont(), app().getStockFont(vfx::FXApp::FONT_NORMAL));
    EXPECT_EQ(vfx::getStockTextColor(label).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERTEXT));
  }
}

TEST_F(ShellLayouts, TopMenuFrameKeepsATallerContentsHeight) {
  auto* frame = new FXKTopMenuFrame(window);
  // The child is fixed at 70 pixels high, which is above the minimum. The frame must then answer
  // exactly 70: the minimum is a lower bound and is neither added to the contents nor put in their
  // place.
  new vfx::FXFrame(frame, vfx::LAYOUT_FIX_HEIGHT, 0, 0, 10, 70);
  EXPECT_EQ(frame->getDefaultHeight(), 70);
}

TEST_F(ShellLayouts, MenuBottomBarButtonsFollowTheOptions) {
  struct Case {
    vfx::FXuint options;
    bool button;
    const char* text;
    vfx::FXSelector id;
  };
  // The version option has no effect on this bar. Turn-off and maximised each bring a button when
  // used alone, and with both set turn-off wins: the last row expects only "Turn Off Machine".
  const Case cases[] = {
      {0, false, "", 0},
      {MENULAYOUT_VERSION, false, "", 0},
      {MENULAYOUT_TURNOFF, true, "Turn Off Machine", FXKShellWindow::ID_POWER_OFF},
      {MENULAYOUT_MAXIMIZED, true, "Exit", FXKShellWindow::ID_EXIT},
      {MENULAYOUT_TURNOFF | MENULAYOUT_MAXIMIZED, true, "Turn Off Machine", FXKShellWindow::ID_POWER_OFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    FXKShellLayoutMenu layout(window, vfx::DECOR_NONE, c.options);
    auto* bar = dynamic_cast<vfx::FXHorizontalFrame*>(layout.createBottomPart(window));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(vfx::getStockBackColor(bar).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERGRADIENT2));
    EXPECT_EQ(bar->getPadLeft(), 4);
    EXPECT_EQ(bar->getHSpacing(), 4);
    // The bar itself is made and coloured in every case; without a button it has no inner frame
    // either.
    if (!c.button) {
      EXPECT_EQ(bar->getFirst(), nullptr);
      continue;
    }
    FX::FXWindow* inner = bar->getFirst();
    ASSERT_NE(inner, nullptr);
    auto* button = dynamic_cast<vfx::FXButton*>(inner->getFirst());
    ASSERT_NE(button, nullptr);
    // There is exactly one button. In the row with both options this proves that Exit is not added
    // beside the turn-off button.
    EXPECT_EQ(inner->getFirst()->getNext(), nullptr);
    EXPECT_EQ(button->getText(), FXString(c.text));
    EXPECT_EQ(button->getSelector(), c.id);
    // The button sends its command straight to the window, which is what the input tests below
    // rely on.
    EXPECT_EQ(button->getTarget(), window);
    ASSERT_NE(button->getIcon(), nullptr);
    EXPECT_EQ(button->getIcon()->getWidth(), 24);
    EXPECT_EQ(button->getIcon()->getHeight(), 24);
    EXPECT_EQ(vfx::getStockTextColor(button).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERTEXT));
    EXPECT_EQ(vfx::getStockBackColor(inner).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERGRADIENT2));
  }
}

TEST_F(ShellLayouts, MenuLeftPartShowsTheLogoAndTheSeparator) {
  FXKShellLayoutMenu layout(window, vfx::DECOR_NONE, 0);
  FX::FXWindow* left = layout.createLeftPart(window);
  ASSERT_NE(dynamic_cast<vfx::FXHorizontalFrame*>(left), nullptr);
  EXPECT_EQ(left->getLayoutHints(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
  // The order is fixed: the logo comes first and the separator second, so labels[1] below is the
  // separator.
  const std::vector<FX::FXWindow*> labels = childrenOf(left);
  ASSERT_EQ(labels.size(), 2u);
  for (FX::FXWindow* w : labels) {
    auto* label = dynamic_cast<vfx::FXLabel*>(w);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->getText().empty());
    EXPECT_NE(label->getIcon(), nullptr);
    // The labels carry the first gradient colour, whereas the top and bottom bars use the second.
    EXPECT_EQ(vfx::getStockBackColor(label).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERGRADIENT1));
  }
  EXPECT_EQ(static_cast<vfx::FXLabel*>(labels[1])->getIcon()->getHeight(), 360);
  EXPECT_TRUE(labels[1]->getLayoutHints() & vfx::LAYOUT_RIGHT);
}

TEST_F(ShellLayouts, MissingPicturesLeaveTheLabelsWithout) {
  // Both pictures are refused before the layout is made, so neither label can get one.
  app().setResourceManager(
      new RefusingManager(&app(), {FXKShellLayoutMenu::LOGO_IMAGE, FXKShellLayoutMenu::SEPARATOR_IMAGE}));
  FXKShellLayoutMenu layout(window, vfx::DECOR_NONE, 0);
  FX::FXWindow* left = layout.createLeftPart(window);
  const std::vector<FX::FXWindow*> labels = childrenOf(left);
  // Unlike the link button of the base layout, the labels stay when their pictures are missing,
  // and the left part keeps its two children.
  ASSERT_EQ(labels.size(), 2u);
  for (FX::FXWindow* w : labels) EXPECT_EQ(static_cast<vfx::FXLabel*>(w)->getIcon(), nullptr);
  // Puts a default manager back for the tests that follow, since the application outlives this
  // one.
  app().setResourceManager(new FXKResourceManagerImpl(&app()));
}

TEST_F(ShellLayouts, MenuFooterHoldsTheHintLineInTheSmallBoldFont) {
  FXKShellLayoutMenu layout(window, vfx::DECOR_NONE, 0);
  auto* footer = dynamic_cast<vfx::FXVerticalFrame*>(layout.createFooter(window));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->getPadRight(), 4);
  EXPECT_EQ(footer->getPadTop(), 50);
  EXPECT_EQ(vfx::getStockBackColor(footer).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERGRADIENT1));
  // The hint does not sit in the footer directly. A frame held at the bottom lies between them, so
  // the hint stays at the lower edge when the footer is stretched.
  FX::FXWindow* foot = footer->getFirst();
  ASSERT_NE(foot, nullptr);
  EXPECT_TRUE(foot->getLayoutHints() & vfx::LAYOUT_BOTTOM);
  auto* hint = dynamic_cast<vfx::FXLabel*>(foot->getFirst());
  ASSERT_NE(hint, nullptr);
  // A position of 0 means that the hint begins with these words; the rest of the text is left
  // open.
  EXPECT_EQ(static_cast<FXKHintLabel*>(hint)->getHint().toUTF8().find("You can turn on MouseKeys"), 0u);
  // The font is looked up through the application, so this holds only where the small bold font
  // has been registered.
  EXPECT_EQ(hint->getFont(), app().getStockFont(FXVelmoraApp::FONT_SMALLBOLD));
  EXPECT_EQ(vfx::getStockTextColor(hint).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERTEXT));
}

TEST_F(ShellLayouts, MenuStatusLineAnswersTheWholeBottomBar) {
  FXKShellLayoutMenu layout(window, vfx::DECOR_NONE, MENULAYOUT_TURNOFF);
  // The turn-off option gives the bar a child before the status line is made, so finding the line
  // with getLast() shows that it is added behind the button.
  auto* bottom = static_cast<FX::FXComposite*>(layout.createBottomPart(window));
  // The caller gets the entire bottom bar back and not the new line, so the line has to be looked
  // up among the children.
  EXPECT_EQ(layout.createStatusBar(bottom), bottom);
  auto* line = dynamic_cast<vfx::FXStatusline*>(bottom->getLast());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getNormalText(), FXString("To start, click a task"));
  EXPECT_EQ(line->getTarget(), nullptr);
  EXPECT_EQ(vfx::getStockBackColor(line).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERGRADIENT2));
  EXPECT_EQ(vfx::getStockTextColor(line).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERTEXT));
  EXPECT_EQ(layout.getOptions(), FXKShellLayoutMenu::VIEW_OPTIONS);
}

TEST_F(ShellLayouts, MenuToolbarTakesTheBannerColourWithoutAFrame) {
  FXKShellLayoutMenu layout(window, vfx::DECOR_NONE, 0);
  // The menu layout is given no context object here and must still make the bar.
  auto* bar = dynamic_cast<vfx::FXToolbar*>(layout.createToolbar(window, nullptr));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getFrameStyle(), static_cast<vfx::FXuint>(vfx::FRAME_NONE));
  EXPECT_EQ(vfx::getStockBackColor(bar).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERGRADIENT2));
}

// --- The main view's looks ------------------------------------------------

TEST_F(ShellLayouts, BaseViewOffersTilesInTheCategoryLook) {
  auto* view = new FXKIconList(window, window->getShellBrowser(), FXKShellLayoutBase::VIEW_OPTIONS);
  ViewStyleInfo category = view->getViewStyleInfo(VIEW_CATEGORY);
  // A marker value. It is set on the category style and read back from the tile style below, which
  // shows that styleView takes the tile look from the category look the view has at that moment.
  category.cellsPerRow = 3;
  view->setViewStyleInfo(VIEW_CATEGORY, category);
  // A static call: the view is styled without any layout object.
  FXKShellLayoutBase::styleView(view);
  // The list has to hold this single style, so the user is offered no other one.
  EXPECT_EQ(view->getViewStyles(), std::vector<vfx::FXint>{VIEW_TILES});
  EXPECT_EQ(view->getViewStyle(), VIEW_TILES);
  EXPECT_EQ(view->getViewStyleInfo(VIEW_TILES).cellsPerRow, 3);
  ASSERT_NE(view->getBackImage(), nullptr);
  // The pointers are compared, so loading the same name again must give the image the view already
  // holds and not a second copy.
  EXPECT_EQ(view->getBackImage(), app().loadImage(FXKShellLayoutBase::BACKGROUND_IMAGE));
  EXPECT_TRUE(FXKShellLayoutBase::VIEW_OPTIONS & FXKIconList::ICONLIST_COLLAPSIBLE);
}

TEST_F(ShellLayouts, MenuViewShowsTheCategoryStyleInTheMenusColours) {
  auto* view = new FXKIconList(window, window->getShellBrowser(), FXKShellLayoutMenu::VIEW_OPTIONS);
  // The view is given the base look first, so the checks below also show that restyleView removes
  // what the base look left behind.
  FXKShellLayoutBase::styleView(view);
  // Taken after the base look and before the menu look, so the differences found below come from
  // restyleView alone.
  ViewStyleInfo before = view->getViewStyleInfo(VIEW_CATEGORY);
  FXKShellLayoutMenu::restyleView(view);
  EXPECT_EQ(view->getViewStyles(), std::vector<vfx::FXint>{VIEW_CATEGORY});
  EXPECT_EQ(view->getViewStyle(), VIEW_CATEGORY);
  const ViewStyleInfo info = view->getViewStyleInfo(VIEW_CATEGORY);
  // Goes through all colours: the four background ones must refer to the banner colour, and each
  // of the others must keep the value it had. A newly added colour is therefore expected to stay
  // unchanged.
  for (vfx::FXint i = 0; i < ViewStyleInfo::COLOR_COUNT; ++i) {
    SCOPED_TRACE(i);
    const bool panel = i == ViewStyleInfo::COLOR_BACK || i == ViewStyleInfo::COLOR_SELBACK ||
                       i == ViewStyleInfo::COLOR_SELBACK_UNFOCUSED || i == ViewStyleInfo::COLOR_RENAME_SELBACK;
    if (panel)
      EXPECT_EQ(info.getColor(i).stockIndex(), static_cast<vfx::FXuint>(FXVelmoraApp::COLOR_BANNERGRADIENT1));
    else
      EXPECT_EQ(info.getColor(i).value(), before.getColor(i).value());
  }
  // One cell per row turns the categories into a single column, while the cell width in characters
  // is carried over from the earlier style.
  EXPECT_EQ(info.cellsPerRow, 1);
  EXPECT_EQ(info.cellChars, before.cellChars);
  ASSERT_NE(view->getSecondImage(), nullptr);
  EXPECT_EQ(view->getSecondImage()->getWidth(), 270);
  EXPECT_EQ(view->getSecondImage()->getHeight(), 56);
  EXPECT_TRUE(view->hasFormattedCells());
  // The background picture set by styleView must be gone again.
  EXPECT_EQ(view->getBackImage(), nullptr);
}

TEST_F(ShellLayouts, EachLayoutMakesTheCategoryViewForTheWindow) {
  FXKShellLayoutBase base(window, FXKShellLayoutBase::DEFAULT_DECORATIONS);
  FXKShellLayoutMenu menu(window, vfx::DECOR_NONE, 0);
  struct Row {
    const char* name;
    FXKShellLayout* layout;
    vfx::FXuint options;
    vfx::FXint style;
  };
  // Both layouts exist for the same window at once. That works here because neither is applied;
  // they only make views.
  const Row rows[] = {
      {"base", &base, FXKShellLayoutBase::VIEW_OPTIONS, VIEW_TILES},
      {"menu", &menu, FXKShellLayoutMenu::VIEW_OPTIONS, VIEW_CATEGORY},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* frame = new vfx::FXVerticalFrame(window);
    // Called through the common interface, so each row runs the createMainView of its own layout.
    FXKShellCategoryView* view = row.layout->createMainView(frame);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), frame);
    EXPECT_EQ(view->getShellWindow(), static_cast<FXKShellViewOwner*>(window));
    EXPECT_EQ(view->getTarget(), window);
    EXPECT_EQ(view->getSelector(), static_cast<vfx::FXSelector>(FXKShellWindow::ID_MAINVIEW));
    const vfx::FXuint placement = vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y | vfx::LAYOUT_CENTER_Y;
    // Only the placement bits are compared, because the options also carry flags of the view
    // itself, such as ICONLIST_COLLAPSIBLE.
    EXPECT_EQ(view->getLayoutHints() & placement, row.options & placement);
    EXPECT_EQ(row.layout->getOptions(), row.options);
    EXPECT_EQ(view->getViewStyles(), std::vector<vfx::FXint>{row.style});
    // The menu's look has no background picture (and so decodes none).
    EXPECT_EQ(view->getBackImage() != nullptr, row.layout == &base);
  }
}

// --- Real input ----------------------------------------------------------

class ShellLayoutInput : public ShellLayouts {
protected:
  // The bottom bar is made before create(), so the native windows of its children are created
  // along with the window. The assertion in here leaves only this helper, not the calling test.
  void showBottomBar(vfx::FXuint options) {
    layout = std::make_unique<FXKShellLayoutMenu>(window, vfx::DECOR_NONE, options);
    bottom = static_cast<FX::FXComposite*>(layout->createBottomPart(window));
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    // Showing a window is asynchronous under a window manager, so the event loop runs until the
    // window is both shown and has a native id.
    ASSERT_TRUE(velmora_test::runUntil([&] { return window->shown() && window->id(); }));
    // Waits until the display server has handled the pending requests, so that input sent from
    // outside meets a finished window.
    app().flush(true);
  }
  // Held by the fixture because the layout is still needed after showBottomBar returns.
  std::unique_ptr<FXKShellLayoutMenu> layout;
  // Not owned: the bar is a child of the window and is deleted with it.
  FX::FXComposite* bottom = nullptr;
};

TEST_F(ShellLayoutInput, CtrlF4SendsTurnOffToTheWindow) {
  showBottomBar(MENULAYOUT_TURNOFF);
  // Keys sent by xdotool go to the window that has the focus. The --sync option makes the command
  // wait until the focus has really moved.
  const std::string focus = "xdotool windowfocus --sync " + std::to_string(window->id());
  ASSERT_EQ(std::system(focus.c_str()), 0);
  // The condition is never true, so this just runs the event loop up to its limit and lets the
  // application take in the focus change before the key arrives.
  velmora_test::runUntil([] { return false; }, 20000);
  ASSERT_EQ(std::system("xdotool key ctrl+F4"), 0);
  // The key comes from another process, so the command shows up only after some turns of the event
  // loop. The size check that follows rejects a second command.
  EXPECT_TRUE(velmora_test::runUntil([&] { return !window->commands.empty(); }, 2000000));
  ASSERT_EQ(window->commands.size(), 1u);
  EXPECT_EQ(window->commands[0], static_cast<vfx::FXuint>(FXKShellWindow::ID_POWER_OFF));
}

TEST_F(ShellLayoutInput, ClickOnExitSendsExitToTheWindow) {
  showBottomBar(MENULAYOUT_MAXIMIZED);
  ASSERT_TRUE(vfx_test::hasTestInput(app()));
  // The path is the bottom bar, then its inner frame, then the single button in it.
  FX::FXWindow* button = bottom->getFirst()->getFirst();
  // The callback runs the event loop for a short while, so the button can process the input events
  // of the click.
  vfx_test::clickWindow(button, [] { velmora_test::runUntil([] { return false; }, 20000); });
  EXPECT_TRUE(velmora_test::runUntil([&] { return !window->commands.empty(); }, 2000000));
  ASSERT_EQ(window->commands.size(), 1u);
  EXPECT_EQ(window->commands[0], static_cast<vfx::FXuint>(FXKShellWindow::ID_EXIT));
}

}  // namespace
