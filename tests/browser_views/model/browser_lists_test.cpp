// The model's lists and current item: what is announced, in which order,
// and what is left alone.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/browser_views/model/browser_test_kit.h"
#include "tests/processor/threads_at_once.h"

namespace {

using browser_test::attach;
using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::pathOf;
using browser_test::PathItem;
using browser_test::RecordingTarget;

// The id the model's target is told under; views are told under ID_VIEW, so the two kinds of entry
// cannot be mistaken for each other.
constexpr vfx::FXuint TARGET_MESSAGE = 20072;

// A target that notes the model's last change each time it is told.
struct ChangeLog {
  // Target and view write into one list, which is what lets a test check the order between them
  // and not only what each one heard.
  std::vector<std::string> entries;
  void watch(FXKBrowser& model, RecordingTarget& target, const char* who) {
    // The handler keeps references to this log and the model, so both must outlive its last call.
    // A test that sets its own onMessage stops the logging for that receiver.
    target.onMessage = [this, &model, who](const RecordingTarget::Message& m) {
      // A view's change notice carries flags, not an item.
      const bool flags = std::string(who) == "view" && m.type == vfx::SEL_CHANGED;
      // With flags the data pointer carries a number, so it is printed as one and never followed
      // as an item.
      std::string e = std::string(who) + " " + std::to_string(m.type) + "/" + std::to_string(m.id) + " " +
                      (flags ? std::to_string(reinterpret_cast<vfx::FXuval>(m.data)) : pathOf(m.data));
      if (std::string(who) == "target") {
        // Read while the message is being delivered, so a matching entry proves that the record
        // was filled before the target was told.
        const BrowserChange& c = model.getLastChange();
        e += " kind " + std::to_string(c.kind) + " list " + std::to_string(c.list);
      }
      entries.push_back(e);
    };
  }
};

// Must build text exactly as the watch handler does, since tests compare whole strings.
std::string msg(const char* who, vfx::FXuint type, vfx::FXuint id, const std::string& path) {
  return std::string(who) + " " + std::to_string(type) + "/" + std::to_string(id) + " " + path;
}

class BrowserLists : public testing::Test {
protected:
  // Draining first keeps chores left by an earlier test out of this one. Logging starts after the
  // view is attached, so entries begin with what the test itself does.
  void SetUp() override {
    drainChores();
    model = makeModel();
    model->setTarget(&target, TARGET_MESSAGE);
    attach(*model, view);
    log.watch(*model, target, "target");
    log.watch(*model, view, "view");
  }
  // The model is released while its target and view still exist, then any chore left over is run
  // before the next test.
  void TearDown() override {
    model.reset();
    drainChores();
  }
  std::string targetMsg(const std::string& path, int kind, int list) {
    return msg("target", vfx::SEL_CHANGED, TARGET_MESSAGE, path) + " kind " + std::to_string(kind) + " list " +
           std::to_string(list);
  }
  std::string viewMsg(vfx::FXuint type, const std::string& path) {
    return msg("view", type, FXKDocument::ID_VIEW, path);
  }

  // Members are destroyed in reverse order, so the model, declared last, would go before the
  // receivers it points to.
  RecordingTarget target, view;
  ChangeLog log;
  Processor::RefPtr<FXKBrowser> model;
};

TEST_F(BrowserLists, OneListChangeFillsTheRecordThenTellsTheTargetThenTheViews) {
  PathItem a("a");
  // The arguments are the list, the item, whether to add it and whether to announce it.
  model->updateItemList(FXKBrowser::LIST_HIDDEN, &a, true, true);
  ASSERT_GE(log.entries.size(), 2u);
  EXPECT_EQ(log.entries[0], targetMsg("a", FXKBrowser::CHANGE_ADDED, FXKBrowser::LIST_HIDDEN));
  EXPECT_EQ(log.entries[1], viewMsg(vfx::SEL_SELECTED, "a"));
  EXPECT_FALSE(model->isItemVisible(&a));
}

TEST_F(BrowserLists, SelectingInTheDefaultModeReplacesTheSelection) {
  PathItem a("a"), b("b");
  // Sets up an old selection, then drains and clears, so the entries below come from selecting b
  // alone.
  model->selectItem(&a, 0, 0, true);
  drainChores();
  log.entries.clear();
  view.messages.clear();
  EXPECT_TRUE(model->selectItem(&b, 0, 0, true));
  // The current item changes first, then the old item leaves the selection, then the new one joins
  // it. A change of the current item reaches only the target at once; the two list changes reach
  // the target and then the view.
  const std::vector<std::string> expected = {
      targetMsg("b", FXKBrowser::CHANGE_CURRENT, FXKBrowser::LIST_NONE),
      targetMsg("a", FXKBrowser::CHANGE_REMOVED, FXKBrowser::LIST_SELECTION),
      viewMsg(vfx::SEL_DESELECTED, "a"),
      targetMsg("b", FXKBrowser::CHANGE_ADDED, FXKBrowser::LIST_SELECTION),
      viewMsg(vfx::SEL_SELECTED, "b"),
  };
  EXPECT_EQ(log.entries, expected);
  // Then one deferred refresh for it all.
  EXPECT_TRUE(view.of(vfx::SEL_CHANGED).empty());
  // The refresh waits in a chore, so the view has no SEL_CHANGED before this call and just one
  // after it, for all three changes.
  drainChores();
  ASSERT_EQ(view.of(vfx::SEL_CHANGED).size(), 1u);
  EXPECT_TRUE(model->isSelected(&b));
  EXPECT_FALSE(model->isSelected(&a));
  EXPECT_TRUE(model->getCurrentItem()->isSame(&b));
}

TEST_F(BrowserLists, NothingHappensAnnouncesNothing) {
  // other is a separate object with a's path: the model has to compare items by identity and not
  // by pointer.
  PathItem a("a"), other("a"), b("b");
  model->updateItemList(FXKBrowser::LIST_HIDDEN, &a, true, true);
  model->changeCurrentItem(&a, true);
  log.entries.clear();
  struct Case {
    const char* name;
    std::function<void()> op;
  } cases[] = {
      {"adding a present item", [&] { model->updateItemList(FXKBrowser::LIST_HIDDEN, &other, true, true); }},
      {"removing an absent item", [&] { model->updateItemList(FXKBrowser::LIST_HIDDEN, &b, false, true); }},
      {"the same item made current", [&] { model->changeCurrentItem(&other, true); }},
      {"the current item itself made current", [&] { model->changeCurrentItem(model->getCurrentItem(), true); }},
      {"a list number out of range", [&] { model->updateItemList(9, &b, true, true); }},
      {"a null item", [&] { model->updateItemList(FXKBrowser::LIST_SELECTION, nullptr, true, true); }},
  };
  // Each case runs on the state the earlier ones left, which holds because none may change
  // anything. Clearing the log after a failure keeps it from failing the next case too.
  for (const Case& c : cases) {
    c.op();
    EXPECT_TRUE(log.entries.empty()) << c.name;
    log.entries.clear();
  }
  // Adding other must not have stored a duplicate of a.
  EXPECT_EQ(model->getListSize(FXKBrowser::LIST_HIDDEN), 1);
}

TEST_F(BrowserLists, ClearingTheCurrentItemAnnouncesItWithNoItem) {
  PathItem a("a");
  model->changeCurrentItem(&a, true);
  log.entries.clear();
  EXPECT_EQ(model->changeCurrentItem(nullptr, true), nullptr);
  // The view logs into the same list, so one entry means that only the target was told at once.
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0], targetMsg("", FXKBrowser::CHANGE_CURRENT, FXKBrowser::LIST_NONE));
}

TEST_F(BrowserLists, TheStoredItemMayBeMadeCurrentAgain) {
  // The copy is taken before the old item goes.
  PathItem a("a");
  model->setCurrentItem(&a, false, 0);
  // The argument is the model's own stored item. Deleting that before copying it would leave the
  // copy reading freed memory.
  model->setCurrentItem(model->getCurrentItem(), true, FXKBrowser::REFRESH_CURRENT);
  ASSERT_NE(model->getCurrentItem(), nullptr);
  EXPECT_TRUE(model->getCurrentItem()->isSame(&a));
  model->changeSecondaryItem(&a, false);
  // The secondary item follows the same rule, and its change is recorded under a kind of its own.
  model->setSecondaryItem(model->getSecondaryItem(), true);
  EXPECT_TRUE(model->getSecondaryItem()->isSame(&a));
  EXPECT_EQ(model->getLastChange().kind, FXKBrowser::CHANGE_SECONDARY);
}

// Two facts set up beforehand, the value passed to setSelectable, then what must hold afterwards.
// inListBefore and inListAfter speak of LIST_UNSELECTABLE, so they mean the opposite of
// selectable.
struct SelectableCase {
  const char* name;
  bool selectedBefore;
  bool inListBefore;
  bool selectable;
  bool selectedAfter;
  bool inListAfter;
  std::vector<int> kinds;  // the kinds the target hears
  bool refreshes;
};

void PrintTo(const SelectableCase& c, std::ostream* os) { *os << c.name; }

// BrowserLists already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SetSelectable : public BrowserLists, public testing::WithParamInterface<SelectableCase> {};

TEST_P(SetSelectable, MovesTheItemBetweenTheLists) {
  const SelectableCase& c = GetParam();
  PathItem a("a");
  // Filled without announcing and then drained, so the kinds and pending flags checked below
  // belong to setSelectable alone.
  if (c.selectedBefore) model->updateItemList(FXKBrowser::LIST_SELECTION, &a, true, false);
  if (c.inListBefore) model->updateItemList(FXKBrowser::LIST_UNSELECTABLE, &a, true, false);
  drainChores();
  std::vector<int> kinds;
  target.onMessage = [&](const RecordingTarget::Message&) { kinds.push_back(model->getLastChange().kind); };
  // A selected item both leaves the selection and joins the unselectable list, yet the table
  // expects the target to hear one change, of kind 2.
  model->setSelectable(&a, c.selectable, true);
  EXPECT_EQ(kinds, c.kinds);
  EXPECT_EQ(model->isSelected(&a), c.selectedAfter);
  EXPECT_EQ(!model->canSelect(&a), c.inListAfter);
  // Read before any chore runs, while the refresh is still pending, and masked so that other
  // pending flags do not matter.
  EXPECT_EQ(model->getPendingFlags() & FXKBrowser::REFRESH_SELECTABLE, c.refreshes ? FXKBrowser::REFRESH_SELECTABLE : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetSelectable,
    testing::Values(SelectableCase{"selected_item_made_unselectable", true, false, false, false, true, {2}, true},
                    SelectableCase{"plain_item_made_unselectable", false, false, false, false, true, {1}, true},
                    SelectableCase{"unselectable_item_made_selectable", false, true, true, false, false, {2}, true},
                    SelectableCase{"selectable_item_made_selectable", false, false, true, false, false, {}, false},
                    SelectableCase{"unselectable_item_made_unselectable", false, true, false, false, true, {}, false}),
    [](const testing::TestParamInfo<SelectableCase>& i) { return std::string(i.param.name); });

TEST_F(BrowserLists, AddingBySelectorIsSilentButTheViewsAreTold) {
  PathItem a("a");
  // The item travels as the message's data pointer, with the view as the sender.
  model->handle(&view, FXSEL(vfx::SEL_COMMAND, FXKBrowser::ID_ADDTOSELECTION), &a);
  EXPECT_TRUE(target.messages.empty());
  ASSERT_EQ(view.of(vfx::SEL_SELECTED, FXKDocument::ID_VIEW).size(), 1u);
  EXPECT_TRUE(model->isSelected(&a));
  // Not for an item that may not be selected.
  PathItem b("b");
  // Marks b silently; the messages are cleared next, so an empty list afterwards means the refused
  // selection told the view nothing.
  model->setSelectable(&b, false, false);
  view.messages.clear();
  model->handle(&view, FXSEL(vfx::SEL_COMMAND, FXKBrowser::ID_ADDTOSELECTION), &b);
  EXPECT_TRUE(view.messages.empty());
  EXPECT_FALSE(model->isSelected(&b));

  view.messages.clear();
  // The id selects the removal and the answer is 1, handled; the same message type with id 0 is a
  // notice from elsewhere and answers 0.
  EXPECT_EQ(model->handle(&view, FXSEL(vfx::SEL_DESELECTED, FXKBrowser::ID_REMOVEFROMSELECTION), &a), 1);
  EXPECT_TRUE(target.messages.empty());
  ASSERT_EQ(view.of(vfx::SEL_DESELECTED, FXKDocument::ID_VIEW).size(), 1u);
  EXPECT_FALSE(model->isSelected(&a));
}

class HelpModel : public FXKBrowser {
public:
  using FXKBrowser::FXKBrowser;
  // Ignores the item, so the text in a label shows only that the model was asked. The accented
  // letter checks the way from UTF-16 to the label's UTF-8.
  vfx::FXWString getHelp(FXKBrowserItem*) override { return vfx::FXWString(u"Boots the \u00e9dition"); }
};

TEST_F(BrowserLists, HelpTextsGoIntoALabel) {
  auto help = makeModel<HelpModel>();
  auto* main = new FX::FXMainWindow(&velmora_test::app(), "help");
  auto* label = new FX::FXLabel(main, "none");
  struct Case {
    vfx::FXuint id;
  } ids[] = {{FXKBrowser::ID_QUERYHELP}, {FXKBrowser::ID_QUERYSECONDHELP}};
  for (const Case& c : ids) {
    // Without a current item the query answers 0 and must leave the label's text as it was.
    EXPECT_EQ(help->handle(label, FXSEL(vfx::SEL_UPDATE, c.id), nullptr), 0) << c.id;
    EXPECT_EQ(label->getText(), FX::FXString("none"));
  }
  PathItem a("a");
  help->changeCurrentItem(&a, false);
  for (const Case& c : ids) {
    // Reset on each turn, so the second id cannot pass on the text the first one left. In the
    // expected text below the literal is split after \xa9, because the d that follows would
    // otherwise be read as another hex digit.
    label->setText("none");
    EXPECT_EQ(help->handle(label, FXSEL(vfx::SEL_UPDATE, c.id), nullptr), 1) << c.id;
    // The second help is the help unless a model says otherwise.
    EXPECT_EQ(label->getText(), FX::FXString("Boots the \xc3\xa9" "dition")) << c.id;
  }
  // Deletes the label too, as a child of the window.
  delete main;
}

TEST_F(BrowserLists, ADeselectionElsewhereDropsAnotherCurrentItem) {
  PathItem a("a"), b("b");
  model->changeCurrentItem(&a, false);
  target.messages.clear();
  // Id 0 is a notice from elsewhere. Deselecting a, the current item, keeps it; deselecting b
  // drops it, since the current item is then a different one.
  EXPECT_EQ(model->handle(&view, FXSEL(vfx::SEL_DESELECTED, 0), &a), 0);
  EXPECT_NE(model->getCurrentItem(), nullptr);  // the same item stays
  EXPECT_EQ(model->handle(&view, FXSEL(vfx::SEL_DESELECTED, 0), &b), 0);
  EXPECT_EQ(model->getCurrentItem(), nullptr);
  EXPECT_TRUE(target.messages.empty());
  // The target hears nothing, but the change is kept as a pending flag for the deferred refresh.
  EXPECT_NE(model->getPendingFlags() & FXKBrowser::REFRESH_CURRENT, 0u);
}

TEST_F(BrowserLists, ASelectionElsewhereMakesTheItemCurrentAndSelected) {
  PathItem a("a");
  // One notice does both: a becomes the current item and joins the selection, and the view is told
  // of the selection once.
  EXPECT_EQ(model->handle(&view, FXSEL(vfx::SEL_SELECTED, 0), &a), 0);
  ASSERT_NE(model->getCurrentItem(), nullptr);
  EXPECT_TRUE(model->getCurrentItem()->isSame(&a));
  EXPECT_TRUE(model->isSelected(&a));
  ASSERT_EQ(view.of(vfx::SEL_SELECTED, FXKDocument::ID_VIEW).size(), 1u);
}

TEST_F(BrowserLists, AReceiverMayAskTheListItIsToldAbout) {
  // A clear announces after the list's mutex is let go; asking the same
  // list from the handler would otherwise never return.
  PathItem a("a"), b("b");
  model->updateItemList(FXKBrowser::LIST_SELECTION, &a, true, false);
  model->updateItemList(FXKBrowser::LIST_SELECTION, &b, true, false);
  std::vector<bool> answers;
  // Asks about the very list being cleared, with the announced pointer, so the item must still be
  // alive at this point.
  view.onMessage = [&](const RecordingTarget::Message& m) {
    if (m.type == vfx::SEL_DESELECTED)
      answers.push_back(model->isSelected(static_cast<FXKBrowserItem*>(m.data)));
  };
  model->clearList(FXKBrowser::LIST_SELECTION, true);
  // Both answers are false, the first one included: the list is emptied as a whole before either
  // item is announced.
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(model->getListSize(FXKBrowser::LIST_SELECTION), 0);
}

TEST_F(BrowserLists, AViewMayDetachAnotherWhileItIsTold) {
  RecordingTarget second;
  attach(*model, second);
  // view was attached first and is told first, so it removes second before its turn. The model
  // must then skip second and still finish its walk over the views.
  view.onMessage = [&](const RecordingTarget::Message&) {
    model->handle(&second, FXSEL(vfx::SEL_DESTROY, 0), nullptr);
  };
  PathItem a("a");
  model->updateItemList(FXKBrowser::LIST_HIDDEN, &a, true, true);
  EXPECT_EQ(view.of(vfx::SEL_SELECTED).size(), 1u);
  EXPECT_TRUE(second.messages.empty());
  EXPECT_FALSE(model->isAttached(&second));
  // Attaching twice keeps one.
  attach(*model, view);
  EXPECT_EQ(model->getViews().size(), 1u);
}

TEST_F(BrowserLists, TheLastReferenceReleasedByAViewEndsTheModelAfterTheAnnouncement) {
  PathItem a("a");
  RecordingTarget releaser;
  // The only reference to this model; resetting it in a handler would delete the model in the
  // middle of selectItem if the model did not hold itself for that time.
  Processor::RefPtr<FXKBrowser> own = makeModel();
  attach(*own, releaser);
  attach(*own, view);
  // own is empty by the time selectItem returns, so the call goes through a plain pointer, which
  // must not be used after it.
  FXKBrowser* raw = own.get();
  int told = 0;
  releaser.onMessage = [&](const RecordingTarget::Message&) {
    if (own) own.reset();  // the view drops the model it was told by
  };
  view.onMessage = [&](const RecordingTarget::Message&) { ++told; };
  raw->selectItem(&a, 0, 0, true);
  // The model lived on to tell the other view of both changes.
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(own);
  // Runs what may still be queued while releaser and the locals its handlers refer to exist.
  drainChores();
}

TEST_F(BrowserLists, ACopyOfTheCurrentItem) {
  EXPECT_EQ(model->cloneCurrentItem(), nullptr);
  FXKSimpleBrowserItem row(4);
  model->changeCurrentItem(&row, false);
  // The caller owns the copy, a separate object with the same identity; without a current item
  // there is none, as checked above.
  std::unique_ptr<FXKBrowserItem> copy(model->cloneCurrentItem());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), model->getCurrentItem());
  EXPECT_TRUE(copy->isSame(&row));
}

TEST_F(BrowserLists, ItemsNoListHoldsGetTheDefaults) {
  PathItem x("x");
  EXPECT_TRUE(model->canSelect(&x));
  EXPECT_TRUE(model->isItemVisible(&x));
  EXPECT_TRUE(model->isCheckable(&x));
  EXPECT_TRUE(model->mayHaveChildren(&x));
  EXPECT_FALSE(model->isSelected(&x));
  // A null item passes as selectable, and list numbers outside the range, below or above, answer 0
  // like an empty list.
  EXPECT_TRUE(model->canSelect(nullptr));
  EXPECT_EQ(model->isInList(-1, &x), 0);
  EXPECT_EQ(model->isInList(7, &x), 0);
  EXPECT_TRUE(model->getTitle(&x).isEmpty());
  EXPECT_EQ(model->getIcon(&x, 1), nullptr);
  EXPECT_EQ(model->getOverlayCount(&x), 0u);
  EXPECT_FALSE(model->popupMenu(&x, nullptr, 0, 0));
  // Letter case is ignored: by character code "Banana" would come first, as B is 66 and a is 97.
  EXPECT_LT(model->compareTitles(&x, "apple", &x, "Banana"), 0);
}

// Lists that are empty answer without their mutex: the answers must follow
// a list through every way it empties and fills again.
TEST_F(BrowserLists, MembershipFollowsAListThatEmptiesAndFillsAgain) {
  PathItem a("a"), b("b");
  // Asks about both items each time, so a stale answer for the one that was not touched shows up
  // as well.
  const auto hidden = [&] { return std::vector<bool>{!model->isItemVisible(&a), !model->isItemVisible(&b)}; };
  EXPECT_EQ(hidden(), (std::vector<bool>{false, false}));
  model->updateItemList(FXKBrowser::LIST_HIDDEN, &a, true, false);
  EXPECT_EQ(hidden(), (std::vector<bool>{true, false}));
  model->updateItemList(FXKBrowser::LIST_HIDDEN, &a, false, false);
  EXPECT_EQ(hidden(), (std::vector<bool>{false, false}));
  model->updateItemList(FXKBrowser::LIST_HIDDEN, &a, true, false);
  model->updateItemList(FXKBrowser::LIST_HIDDEN, &b, true, false);
  EXPECT_EQ(hidden(), (std::vector<bool>{true, true}));
  // Empties a list of two in one step, unlike the single removal above; filling it again with b
  // must not bring a back.
  model->clearList(FXKBrowser::LIST_HIDDEN, false);
  EXPECT_EQ(hidden(), (std::vector<bool>{false, false}));
  model->updateItemList(FXKBrowser::LIST_HIDDEN, &b, true, false);
  EXPECT_EQ(hidden(), (std::vector<bool>{false, true}));

  // Selecting in the default mode keeps only the new item.
  model->selectItem(&a, 0, 0, false);
  model->selectItem(&b, 0, 0, false);
  EXPECT_FALSE(model->isSelected(&a));
  EXPECT_TRUE(model->isSelected(&b));
  EXPECT_EQ(model->getListSize(FXKBrowser::LIST_SELECTION), 1);
}

// Another thread may ask while the list changes (run under the thread
// checker, this shows the answer without the mutex is no data race).
TEST_F(BrowserLists, AnotherThreadMayAskWhileAListChanges) {
  PathItem a("a");
  std::atomic<bool> done{false};
  std::atomic<int> answers{0};
  velmora_test::RunAtOnce(
      1,
      [&](int) {
        while (!done.load()) {
          // The answer is dropped because either one can be right while the list changes; only the
          // count of finished calls matters.
          model->isInList(FXKBrowser::LIST_HIDDEN, &a);
          answers.fetch_add(1);
        }
      },
      [&] {
        while (answers.load() == 0) std::this_thread::yield();
        // Even turns add and odd turns remove, so the list keeps passing between empty and filled.
        // The last turn, 199, removes, which is why the item is visible at the end.
        for (int i = 0; i < 200; ++i) model->updateItemList(FXKBrowser::LIST_HIDDEN, &a, i % 2 == 0, false);
        // Ends the reader's loop; without it the other thread would go on asking forever.
        done = true;
      });
  EXPECT_TRUE(model->isItemVisible(&a));
}

}  // namespace
