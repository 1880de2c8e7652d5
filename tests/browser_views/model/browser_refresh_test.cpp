// The deferred refresh: coalescing, the flags a run raises itself, list 5,
// pruning, and a model that dies with a refresh still queued. Also the
// default preview factory and the Properties entry.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/browser_views/model/browser_test_kit.h"

namespace {

using browser_test::attach;
using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::PathItem;
using browser_test::RecordingTarget;
using browser_test::TreeModel;

// Collects the flags of the refresh notices a view received, in order. The flags travel as an
// integer inside the message's data pointer, so nothing is dereferenced; the value passes through
// a pointer-sized integer before it is narrowed.
std::vector<vfx::FXuint> refreshFlags(const RecordingTarget& view) {
  std::vector<vfx::FXuint> out;
  for (const auto& m : view.of(vfx::SEL_CHANGED, FXKDocument::ID_VIEW))
    out.push_back(static_cast<vfx::FXuint>(reinterpret_cast<vfx::FXuval>(m.data)));
  return out;
}

// A model that counts its runs and asks for more from inside one, as
// pruning and recording a childless item do.
class RunModel : public FXKBrowser {
public:
  using FXKBrowser::FXKBrowser;
  // The flags are recorded first, so the size is 1 only in the first run. The extra request goes
  // out while that run is still under way. Without the size test each run would ask for another,
  // and drainChores would stop only at its limit of 1000.
  void doRefresh(vfx::FXuint flags) override {
    runs.push_back(flags);
    if (runs.size() == 1 && raise) refresh(raise);
    FXKBrowser::doRefresh(flags);
  }
  std::vector<vfx::FXuint> runs;
  vfx::FXuint raise = 0;
};

class BrowserRefresh : public testing::Test {
protected:
  // The chore queue belongs to the one application the tests share, so leftovers from another test
  // would spoil the chore counts checked below.
  void SetUp() override { drainChores(); }
  void TearDown() override { drainChores(); }
};

// Both requests are merged by OR before the queue runs: 0x20 | 0x40 = 0x60, delivered in one run
// and one view notice.
TEST_F(BrowserRefresh, RequestsBeforeTheLoopRunsGiveOneRun) {
  auto model = makeModel<RunModel>();
  RecordingTarget view;
  attach(*model, view);
  model->refresh(0x20);
  model->refresh(0x40);
  EXPECT_EQ(model->getPendingFlags(), 0x60u);
  drainChores();
  EXPECT_EQ(model->runs, (std::vector<vfx::FXuint>{0x60}));
  EXPECT_EQ(refreshFlags(view), (std::vector<vfx::FXuint>{0x60}));
  EXPECT_EQ(model->getPendingFlags(), 0u);
}

TEST_F(BrowserRefresh, FlagsRaisedDuringARunReachTheNextOne) {
  auto model = makeModel<RunModel>();
  model->raise = 0x40;
  model->refresh(0x20);
  drainChores();
  EXPECT_EQ(model->runs, (std::vector<vfx::FXuint>{0x20, 0x40}));
  EXPECT_EQ(model->getPendingFlags(), 0u);
}

TEST_F(BrowserRefresh, EveryFlagEmptiesListFiveButNeverPrunes) {
  auto model = makeModel();
  RecordingTarget target;
  model->setTarget(&target, 1);
  PathItem a("a"), b("b");
  model->updateItemList(FXKBrowser::LIST_CHILDLESS, &a, true, false);
  model->updateItemList(FXKBrowser::LIST_SELECTION, &b, true, false);
  model->changeCurrentItem(&b, false);
  // Delivers any refresh the set-up queued, so that the next run carries the flags of the request
  // below alone.
  drainChores();
  model->refresh(FXKBrowser::REFRESH_ALL);
  drainChores();
  EXPECT_EQ(model->getListSize(FXKBrowser::LIST_CHILDLESS), 0);
  EXPECT_EQ(model->getListSize(FXKBrowser::LIST_SELECTION), 1);
  EXPECT_NE(model->getCurrentItem(), nullptr);
  // Nothing has cleared the messages, so this also shows that the set-up calls, made with false as
  // their last argument, told the target nothing.
  EXPECT_TRUE(target.messages.empty());  // list 5 empties silently
}

TEST_F(BrowserRefresh, PruningAnEmptyTreeEmptiesEveryListWithItsNotices) {
  auto model = makeModel();
  RecordingTarget target, view;
  model->setTarget(&target, 1);
  attach(*model, view);
  PathItem a("a");
  for (vfx::FXint n = 0; n < FXKBrowser::LIST_COUNT; ++n) model->updateItemList(n, &a, true, false);
  model->changeCurrentItem(&a, false);
  drainChores();
  target.messages.clear();
  view.messages.clear();
  model->refresh(FXKBrowser::REFRESH_PRUNE);
  drainChores();
  EXPECT_EQ(model->getCurrentItem(), nullptr);
  for (vfx::FXint n = 0; n < FXKBrowser::LIST_COUNT; ++n) EXPECT_EQ(model->getListSize(n), 0) << n;
  // The current item, then one removal per list.
  EXPECT_EQ(target.of(vfx::SEL_CHANGED).size(), 1u + FXKBrowser::LIST_COUNT);
  EXPECT_EQ(view.of(vfx::SEL_DESELECTED).size(), static_cast<std::size_t>(FXKBrowser::LIST_COUNT));
  // The prune's own requests came in a second run, which does not prune.
  const std::vector<vfx::FXuint> runs = refreshFlags(view);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], FXKBrowser::REFRESH_PRUNE);
  EXPECT_EQ(runs[1], FXKBrowser::REFRESH_CURRENT | FXKBrowser::REFRESH_LIST);
}

// The kept item lies two levels down (root, then a, then a/x), so finding it takes a walk through
// a; c is listed nowhere and leaves the selection.
TEST_F(BrowserRefresh, PruningKeepsWhatTheTreeStillHolds) {
  auto model = makeModel<TreeModel>();
  model->children[""] = {"a", "b"};
  model->children["a"] = {"a/x"};
  PathItem kept = model->item("a/x"), gone("c");
  model->updateItemList(FXKBrowser::LIST_SELECTION, &kept, true, false);
  model->updateItemList(FXKBrowser::LIST_SELECTION, &gone, true, false);
  model->changeCurrentItem(&kept, false);
  drainChores();
  model->refresh(FXKBrowser::REFRESH_PRUNE);
  drainChores();
  EXPECT_TRUE(model->isSelected(&kept));
  EXPECT_FALSE(model->isSelected(&gone));
  EXPECT_NE(model->getCurrentItem(), nullptr);
  // An item found to have no children is recorded, silently, and asks
  // for a refresh of the lists.
  PathItem b = model->item("b");
  EXPECT_EQ(model->getChildren(&b, 1), nullptr);
  EXPECT_FALSE(model->mayHaveChildren(&b));
  EXPECT_NE(model->getPendingFlags() & FXKBrowser::REFRESH_LIST, 0u);
}

TEST_F(BrowserRefresh, ADestroyedModelsRefreshIsNeverDelivered) {
  auto model = makeModel<RunModel>();
  model->refresh(0x20);
  EXPECT_GE(velmora_test::app().getChoreCount(), 1u);
  // Drops the only reference. The queued chore has to go with the model, or a later run would call
  // into a freed object; the count is 0 before anything is drained.
  model.reset();
  EXPECT_EQ(velmora_test::app().getChoreCount(), 0u);
  EXPECT_EQ(drainChores(), 0);
}

TEST_F(BrowserRefresh, RefreshNowTellsTheViewsAtOnce) {
  auto model = makeModel();
  RecordingTarget view;
  attach(*model, view);
  // There is no drainChores after this, so the notice has to arrive inside the call.
  model->refreshNow();
  EXPECT_EQ(refreshFlags(view), (std::vector<vfx::FXuint>{FXKBrowser::REFRESH_NOW}));
}

TEST(PreviewFactory, TheDefaultMakesNothingUntilOneIsSet) {
  auto model = makeModel();
  PathItem a("a");
  FXKPreviewFactory factory = model->getPreviewFactory(&a);
  // The default is a real function that answers null, so a caller tests the result and not the
  // factory.
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory(nullptr, model.get()), nullptr);
  // A marker address that is compared and never dereferenced. It is static so that the lambda
  // needs no capture and can convert to a plain function pointer.
  static FX::FXWindow* made = reinterpret_cast<FX::FXWindow*>(0x1);
  setDefaultPreviewFactory([](FX::FXComposite*, FXKBrowser*) { return made; });
  EXPECT_EQ(model->getPreviewFactory(nullptr)(nullptr, nullptr), made);
  // Null brings back makeNoPreview. The setting is shared by all models, so this also keeps the
  // marker factory out of later tests.
  setDefaultPreviewFactory(nullptr);
  EXPECT_EQ(model->getPreviewFactory(&a), &makeNoPreview);
}

class Properties : public FXKPropertiesHandler {
public:
  explicit Properties(bool available) : available_(available) {}
  // Answers for the Properties command alone, so the menu has to ask about that very id to get an
  // entry.
  bool isCommandAvailable(vfx::FXuint id) override { return available_ && id == FXKBrowser::ID_PROPERTIES; }

private:
  bool available_;
};

TEST(PropertiesEntry, OnlyWithAnAvailableHandlerAndWithOneIcon) {
  auto& app = velmora_test::app();
  auto model = makeModel();
  auto* owner = new FX::FXMainWindow(&app, "menus");
  auto* pane = new FX::FXMenuPane(owner);
  PathItem a("a");
  EXPECT_FALSE(model->fillContextMenu(pane, &a));
  model->setPropertiesHandler(new Properties(false));
  // An unavailable handler counts the same as none: the answer is false and the pane stays empty.
  EXPECT_FALSE(model->fillContextMenu(pane, &a));
  EXPECT_EQ(pane->numChildren(), 0);
  model->setPropertiesHandler(new Properties(true));
  ASSERT_TRUE(model->fillContextMenu(pane, &a));
  // Filling again appends a second entry instead of replacing the first, which gives two icons to
  // compare.
  ASSERT_TRUE(model->fillContextMenu(pane, &a));
  ASSERT_EQ(pane->numChildren(), 2);
  auto* first = dynamic_cast<FX::FXMenuCommand*>(pane->childAtIndex(0));
  auto* second = dynamic_cast<FX::FXMenuCommand*>(pane->childAtIndex(1));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(vfx::fxisviewcontrol(first));
  EXPECT_EQ(first->getText(), FX::FXString("Properties"));
  EXPECT_EQ(first->getHelpText(), FX::FXString("Display the properties of the selected item."));
  EXPECT_EQ(first->getSelector(), static_cast<vfx::FXSelector>(FXKBrowser::ID_PROPERTIES));
  EXPECT_EQ(first->getTarget(), model->getPropertiesHandler());
  // The entry carries the address of the caller's item and no clone, so the item has to outlive
  // the menu's use of it.
  EXPECT_EQ(first->getUserData(), &a);
  // One 16 by 16 frame of the strip, made once however often the entry is.
  ASSERT_NE(first->getIcon(), nullptr);
  EXPECT_EQ(first->getIcon(), second->getIcon());
  EXPECT_EQ(first->getIcon()->getWidth(), 16);
  EXPECT_EQ(first->getIcon()->getHeight(), 16);
  delete pane;
  delete owner;
}

}  // namespace
