// The preview panel over a browser model: empty without a current item (its
// parent hidden), the simple preview's title, icon and description, the
// same preview refilled, another factory's preview in its place, and links
// reaching the panel's target.
#include <gtest/gtest.h>

#include <memory>

#include "fox_supp/preview/FXKPreviewPanel.h"
#include "fox_supp/preview/FXKSimplePreview.h"
#include "tests/browser_views/model/browser_test_kit.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

using browser_test::PathItem;
using velmora_test::app;

void settle(int ms = 60) { vfx_test::settle(app(), ms); }

// A preview of another kind, for the items below "other/".
class OtherPreview : public FXKPreview {
public:
  // Passes the panel and the model on and fills the width. The counter below lets tests see how
  // often the panel showed something, including calls with no item.
  OtherPreview(FX::FXComposite* parent, FXKBrowser* model) : FXKPreview(parent, model, FX::LAYOUT_FILL_X) {}
  void showItem(FXKBrowserItem* item) override {
    ++shownItems;
    if (!item) hide();
  }
  int shownItems = 0;
  // Has the shape of a preview factory. Its address is also what distinguishes this kind of
  // preview from the simple one.
  static FX::FXWindow* make(FX::FXComposite* panel, FXKBrowser* model) { return new OtherPreview(panel, model); }
};

// Items named by path; each has a title, a large icon and a description.
class DescribedModel : public FXKBrowser {
public:
  explicit DescribedModel(FX::FXApp* a) : FXKBrowser(a) {
    icon = vfx::fxloadbuiltinicon(a, vfx::FXBuiltinPictureId::Info);
  }
  vfx::FXWString getTitle(FXKBrowserItem* item) override {
    return vfx::FXWString(u"Title of " + path(item));
  }
  // Notes each size asked for, so a test can check what the preview wanted, and returns one shared
  // icon that can be compared by pointer.
  FX::FXIcon* getIcon(FXKBrowserItem* item, vfx::FXint size) override {
    sizes.push_back(size);
    return icon;
  }
  // Holds bold text and a link, so the view has to interpret the markup: tests look for "Starts
  // agent" without the tags.
  vfx::FXWString getDescription(FXKBrowserItem* item) override {
    return vfx::FXWString(u"Starts <b>" + path(item) + u"</b>. <a href=\"more\">More</a>");
  }
  FXKPreviewFactory getPreviewFactory(FXKBrowserItem* item) override {
    // Searching backwards from position 0 can match only at the start, so "other/x" is taken and a
    // path with "other/" further in is not. The rest goes to the base model's factory.
    if (path(item).rfind(u"other/", 0) == 0) return &OtherPreview::make;
    return FXKBrowser::getPreviewFactory(item);
  }
  // An item that is not a PathItem, or null, gives an empty path. Bytes are widened one by one,
  // which is right for the plain ASCII paths used here.
  static std::u16string path(FXKBrowserItem* item) {
    auto* p = dynamic_cast<PathItem*>(item);
    const std::string s = p ? p->path() : std::string();
    return std::u16string(s.begin(), s.end());
  }
  FX::FXIcon* icon = nullptr;
  std::vector<vfx::FXint> sizes;
};

class PreviewPanel : public testing::Test {
protected:
  enum { ID_PREVIEW = 20079 };
  // The panel gets the holder as its parent together with PREVIEWPANEL_CONTROLPARENT, so showing
  // and hiding the holder is left to the panel. Its target and selector are set before any preview
  // exists, and previews made later are given them.
  void SetUp() override {
    model = browser_test::makeModel<DescribedModel>();
    window = new FX::FXMainWindow(&app(), "preview", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 320, 420);
    holder = new FX::FXVerticalFrame(window, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    panel = new FXKPreviewPanel(holder, model.get(), PREVIEWPANEL_CONTROLPARENT | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y,
                                0, 0, 300, 400);
    panel->setTarget(&heard);
    panel->setSelector(ID_PREVIEW);
    window->create();
    window->show(FX::PLACEMENT_SCREEN);
    settle();
  }
  // The window and its panel go first, while the model and the recording target they refer to are
  // still alive; those are members and are destroyed after this.
  void TearDown() override {
    delete window;
    settle(20);
  }
  // Makes the path the current item, runs the queued chores and lets the windows settle, so that
  // the caller sees the finished preview. The item is local, and the work is done before it goes
  // out of scope.
  void select(const std::string& path) {
    PathItem item(path);
    model->changeCurrentItem(&item, true);
    browser_test::drainChores();
    settle();
  }
  // Null both when there is no preview and when the preview is of another kind, so a non-null
  // result also proves the type.
  FXKSimplePreview* simple() const { return dynamic_cast<FXKSimplePreview*>(panel->getPreview()); }

  Processor::RefPtr<DescribedModel> model;
  FX::FXMainWindow* window = nullptr;
  FX::FXVerticalFrame* holder = nullptr;
  FXKPreviewPanel* panel = nullptr;
  vfx_test::RecordingTarget heard;
};

TEST_F(PreviewPanel, WithoutACurrentItemThePanelIsEmptyAndItsParentHidden) {
  EXPECT_EQ(panel->getPreview(), nullptr);
  EXPECT_FALSE(holder->shown());
  EXPECT_TRUE(model->isAttached(panel));
  select("agent");
  EXPECT_TRUE(holder->shown());
  ASSERT_NE(simple(), nullptr);
  EXPECT_TRUE(simple()->shown());
  EXPECT_EQ(vfx::FXWString(simple()->getTitleLabel()->getText()).toU16String(), u"Title of agent");
  EXPECT_EQ(simple()->getIconLabel()->getIcon(), model->icon);
  EXPECT_EQ(model->sizes.back(), FXKSimplePreview::ICON_SIZE);
  const std::u16string description = vfx::FXWString(simple()->getDescriptionView()->getText()).toU16String();
  // A result of 0 means that the text starts with these words, which holds only if the bold tags
  // were taken as markup.
  EXPECT_EQ(description.rfind(u"Starts agent", 0), 0u) << vfx::FXWString(description).toFXString().text();
  EXPECT_NE(description.find(u"More"), std::u16string::npos);
  vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/preview-panel.png");
  // The current item goes: the preview with it, and the parent hides.
  model->changeCurrentItem(nullptr, true);
  browser_test::drainChores();
  EXPECT_EQ(panel->getPreview(), nullptr);
  EXPECT_FALSE(holder->shown());
}

// The panel compares factories, not items. "agent" and "linux" share one, so the same object is
// filled again; "other/memtest" has another and gets a new object, which has been shown exactly
// once and carries the panel's target and selector.
TEST_F(PreviewPanel, TheSameFactoryRefillsThePreviewAnotherReplacesIt) {
  select("agent");
  FXKPreview* first = panel->getPreview();
  ASSERT_NE(first, nullptr);
  select("linux");
  EXPECT_EQ(panel->getPreview(), first);
  EXPECT_EQ(vfx::FXWString(simple()->getTitleLabel()->getText()).toU16String(), u"Title of linux");
  select("other/memtest");
  auto* other = dynamic_cast<OtherPreview*>(panel->getPreview());
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->shownItems, 1);
  EXPECT_EQ(other->getTarget(), &heard);
  EXPECT_EQ(other->getSelector(), static_cast<FXSelector>(ID_PREVIEW));
  select("agent");
  EXPECT_NE(simple(), nullptr);
}

// The label is overwritten by hand as a marker: it survives REFRESH_CHECK, so nothing was filled,
// and is replaced by REFRESH_FILL.
TEST_F(PreviewPanel, ARefreshWithoutFillFlagsChangesNothing) {
  select("agent");
  simple()->getTitleLabel()->setText("kept");
  panel->refresh(FXKBrowser::REFRESH_CHECK);
  EXPECT_EQ(vfx::FXWString(simple()->getTitleLabel()->getText()).toU16String(), u"kept");
  panel->refresh(FXKPreviewPanel::REFRESH_FILL);
  EXPECT_EQ(vfx::FXWString(simple()->getTitleLabel()->getText()).toU16String(), u"Title of agent");
  // Clearing first shows none, then the item.
  select("other/x");
  auto* other = dynamic_cast<OtherPreview*>(panel->getPreview());
  ASSERT_NE(other, nullptr);
  const int before = other->shownItems;
  panel->refresh(FXKPreviewPanel::REFRESH_CLEAR);
  // One call with no item to clear the preview and one with the current item, so the count rises
  // by two.
  EXPECT_EQ(other->shownItems, before + 2);
}

// The panel puts its own id in place of the view's selector but passes the data pointer through
// untouched, so the target receives the very address sent here.
TEST_F(PreviewPanel, ALinkInTheDescriptionReachesThePanelsTarget) {
  select("agent");
  FXKTextView* view = simple()->getDescriptionView();
  vfx::FXWString url(u"more");
  // What the view does with a link it cannot take itself: its target's command.
  view->getTarget()->handle(view, FXSEL(vfx::SEL_COMMAND, view->getSelector()), &url);
  const auto commands = heard.of(vfx::SEL_COMMAND, ID_PREVIEW);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].data, &url);
}

TEST_F(PreviewPanel, ARealClickOnALinkSendsThePanelsTargetTheLinksWideText) {
  if (!vfx_test::hasTestInput(app())) GTEST_SKIP() << "no test extension";
  select("agent");
  FXKTextView* view = simple()->getDescriptionView();
  // What the shell window's handler reads: the data as a wide string.
  std::u16string sent;
  // The text is copied out while the message is being handled; the stored pointer is not relied on
  // after the click has returned.
  heard.onMessage = [&](const vfx_test::RecordingTarget::Message& m) {
    if (m.type == vfx::SEL_COMMAND && m.id == ID_PREVIEW && m.data)
      sent = static_cast<const vfx::FXWString*>(m.data)->toU16String();
  };
  const std::u16string text = view->getLayout()->getBuffer().toU16String();
  const size_t more = text.find(u"More");
  ASSERT_NE(more, std::u16string::npos);
  int x = 0, y = 0;
  // Takes the point one character into "More", so that the click does not fall on the edge of the
  // link. The layout answers in document coordinates, and documentToView() turns them into the
  // view's before the small offset moves the point into the letter.
  ASSERT_TRUE(view->getLayout()->positionPoint(static_cast<int>(more) + 1, x, y, 0));
  view->documentToView(x, y);
  vfx_test::clickAt(view, x + 2, y + 3);
  // The callback refers to a local string, while the recording target belongs to the fixture and
  // outlives this function. It is cleared before messages sent during TearDown() could reach it.
  heard.onMessage = nullptr;
  EXPECT_EQ(heard.of(vfx::SEL_COMMAND, ID_PREVIEW).size(), 1u);
  // The link's address is "more" and its visible text "More", so the lower case shows that the
  // address was sent.
  EXPECT_EQ(sent, u"more");
}

// A refresh before the window exists makes the preview object but not its server window, so its id
// is still zero. Creating the main window later creates that same preview, since it is already a
// child of the panel; no second one is made.
TEST(PreviewPanelBeforeCreate, ARefreshBeforeThePanelIsCreatedCreatesNothing) {
  auto model = browser_test::makeModel<DescribedModel>();
  auto* window = new FX::FXMainWindow(&app(), "preview", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 320, 420);
  auto* panel = new FXKPreviewPanel(window, model.get(), FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  PathItem item("agent");
  model->changeCurrentItem(&item, true);
  browser_test::drainChores();
  panel->refresh(FXKPreviewPanel::REFRESH_FILL);
  ASSERT_NE(panel->getPreview(), nullptr);
  EXPECT_FALSE(panel->getPreview()->id()) << "made, not yet created";
  EXPECT_FALSE(window->id());
  // Created with its window: the preview follows, without a second preview.
  FXKPreview* made = panel->getPreview();
  window->create();
  EXPECT_EQ(panel->getPreview(), made);
  EXPECT_TRUE(made->id());
  delete window;
  settle(20);
}

TEST_F(PreviewPanel, TheSimplePreviewIsTheModelsDefaultOnceAPanelExists) {
  PathItem item("agent");
  const FXKPreviewFactory simpleFactory = &FXKSimplePreview::create;
  // The qualified call goes past the override in DescribedModel and asks the base class directly.
  // The fixture has already built a panel, which is the condition for this default.
  EXPECT_EQ(model->FXKBrowser::getPreviewFactory(&item), simpleFactory);
}

}  // namespace
