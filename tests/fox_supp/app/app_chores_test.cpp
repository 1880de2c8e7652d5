// The chore queue of the application base: posting from any thread, replace
// semantics, chores handed back, super mode, closures that are waited for,
// member calls, the input grab around a synchronous call, and the deferred
// progress timer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/fox_supp/app/velmora_test_app.h"

namespace {

using velmora_test::app;
using velmora_test::Recorder;
using velmora_test::runUntil;

// Chore data that tells when it is deleted.
struct Tracked : FXKChoreParam {
  explicit Tracked(int id, std::vector<int>* deleted = nullptr) : id(id), deleted(deleted) {}
  ~Tracked() override {
    if (deleted) deleted->push_back(id);
  }
  int id;
  std::vector<int>* deleted;
};

class Chores : public testing::Test {
protected:
  void SetUp() override {
    app();
    // A loop that never ended would hang the test; this ends it instead.
    watchdog.exitCode = kWatchdog;
    app().addTimeout(20000, &watchdog, Recorder::ID_EXIT);
  }
  void TearDown() override {
    app().removeTimeout(&watchdog, Recorder::ID_EXIT);
    EXPECT_FALSE(watchdog.exited) << "the loop did not end by itself";
    app().removeChores(&target, 0);
    app().removeChores(&other, 0);
  }
  // Collects the ids of the Tracked data a recorder is handed.
  static void collectIds(Recorder& recorder, std::vector<int>& ids) {
    recorder.inspect = [&ids](void* data) { ids.push_back(static_cast<Tracked*>(data)->id); };
  }
  static constexpr FXint kWatchdog = -77;
  Recorder watchdog;
  Recorder target;
  Recorder other;
};

struct Post {
  FXuint selector;
  int id;
  bool replace;
};

struct ReplaceCase {
  const char* name;
  std::vector<Post> posts;
  std::vector<int> deliveredToTarget;
  std::vector<int> deletedUndelivered;  // data dropped by a replace, in order
};

TEST_F(Chores, ReplaceRemovesEarlierChoresOfTheSameTargetAndSelector) {
  const ReplaceCase cases[] = {
      {"same selector: the later one stays",
       {{Recorder::ID_FIRST, 1, true}, {Recorder::ID_FIRST, 2, true}},
       {2},
       {1}},
      {"selector 0 removes every chore of the target",
       {{Recorder::ID_FIRST, 1, false}, {Recorder::ID_SECOND, 2, false},
        {0, 3, true}},
       {3},
       {1, 2}},
      {"other selectors stay",
       {{Recorder::ID_FIRST, 1, false}, {Recorder::ID_SECOND, 2, true}},
       {1, 2},
       {}},
      {"without replace both stay, in order",
       {{Recorder::ID_FIRST, 1, false}, {Recorder::ID_FIRST, 2, false}},
       {1, 2},
       {}},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder fresh;
    std::vector<int> deleted;
    std::vector<int> delivered;
    collectIds(fresh, delivered);
    for (const Post& p : c.posts) app().postChore(&fresh, p.selector, new Tracked(p.id, &deleted), 0, p.replace);
    // A chore of another target is never touched by a replace.
    app().postChore(&other, Recorder::ID_FIRST, new Tracked(99), 0, true);
    EXPECT_EQ(deleted, c.deletedUndelivered);
    EXPECT_EQ(app().getChoreCount(), c.deliveredToTarget.size() + 1);
    ASSERT_TRUE(runUntil([&] { return app().getChoreCount() == 0; }));
    EXPECT_EQ(delivered, c.deliveredToTarget);
    other.deliveries.clear();
  }
}

TEST_F(Chores, HandlersSeeTheirDataAndDataIsDeletedAfterwards) {
  std::vector<int> deleted;
  std::vector<int> seen;
  collectIds(target, seen);
  target.inspect = [&](void* data) {
    if (data == reinterpret_cast<void*>(FXuval(1234))) return;
    seen.push_back(static_cast<Tracked*>(data)->id);
    // Still alive while the handler runs.
    EXPECT_TRUE(deleted.empty());
  };
  app().postChore(&target, Recorder::ID_FIRST, new Tracked(5, &deleted), 0, false);
  app().postChore(&target, Recorder::ID_SECOND, nullptr, 1234, false);
  ASSERT_TRUE(runUntil([&] { return target.deliveries.size() == 2; }));
  EXPECT_EQ(target.deliveries[0].id, FXSelector(Recorder::ID_FIRST));
  EXPECT_EQ(target.deliveries[1].id, FXSelector(Recorder::ID_SECOND));
  // Without a data object the value is the message data.
  EXPECT_EQ(reinterpret_cast<FXuval>(target.deliveries[1].data), 1234u);
  EXPECT_EQ(seen, std::vector<int>{5});
  EXPECT_EQ(deleted, std::vector<int>{5});
}

TEST_F(Chores, AChoreNotHandledGoesRoundAgainBehindTheOthers) {
  target.answer = 0;
  app().postChore(&target, Recorder::ID_FIRST, nullptr, 1, false);
  app().postChore(&other, Recorder::ID_FIRST, nullptr, 2, false);
  ASSERT_TRUE(runUntil([&] { return target.deliveries.size() == 2; }));
  // Delivered, refused, and delivered again after the chore behind it.
  EXPECT_EQ(other.deliveries.size(), 1u);
  EXPECT_EQ(app().getChoreCount(), 1u);
  app().removeChores(&target, 0);
  EXPECT_EQ(app().getChoreCount(), 0u);
}

TEST_F(Chores, RemovingDeletesDataAndLeavesOthersAlone) {
  std::vector<int> deleted;
  app().removeChores(&target, 0);  // nothing queued: nothing happens
  app().postChore(&target, Recorder::ID_FIRST, new Tracked(1, &deleted), 0, false);
  app().postChore(&other, Recorder::ID_FIRST, new Tracked(2, &deleted), 0, false);
  app().postChore(&target, Recorder::ID_SECOND, new Tracked(3, &deleted), 0, false);
  app().removeChores(&target, Recorder::ID_SECOND);
  EXPECT_EQ(deleted, std::vector<int>{3});
  app().removeChores(&target, 0);
  EXPECT_EQ(deleted, (std::vector<int>{3, 1}));
  EXPECT_EQ(app().getChoreCount(), 1u);
  ASSERT_TRUE(runUntil([&] { return other.deliveries.size() == 1; }));
  EXPECT_TRUE(target.deliveries.empty());
}

TEST_F(Chores, WithAnEmptyQueueTheLibrarysOwnChoresRun) {
  ASSERT_EQ(app().getChoreCount(), 0u);
  EXPECT_FALSE(app().hasPendingChores());
  // A chore posted with the library's own call, past the application's
  // queue: the loop still runs it.
  static_cast<FX::FXApp&>(app()).addChore(&target, FXSEL(vfx::SEL_CHORE, Recorder::ID_SECOND),
                                          reinterpret_cast<void*>(FXuval(77)));
  EXPECT_EQ(app().getChoreCount(), 0u);
  ASSERT_TRUE(runUntil([&] { return !target.deliveries.empty(); }));
  ASSERT_EQ(target.deliveries.size(), 1u);
  EXPECT_EQ(target.deliveries[0].id, FXSelector(Recorder::ID_SECOND));
  EXPECT_EQ(reinterpret_cast<FXuval>(target.deliveries[0].data), FXuval(77));
}

TEST_F(Chores, SuperModePutsQueuedChoresBehindThoseOfTheSuperMode) {
  app().postChore(&target, Recorder::ID_FIRST, nullptr, 1, false);
  app().postChore(&target, Recorder::ID_FIRST, nullptr, 2, false);
  app().beginSuperModeStub();
  EXPECT_EQ(app().getChoreCount(), 0u);
  app().postChore(&target, Recorder::ID_FIRST, nullptr, 3, false);
  app().endSuperModeStub();
  ASSERT_TRUE(runUntil([&] { return target.deliveries.size() == 3; }));
  std::vector<FXuval> values;
  for (const auto& d : target.deliveries) values.push_back(reinterpret_cast<FXuval>(d.data));
  EXPECT_EQ(values, (std::vector<FXuval>{3, 1, 2}));
}

TEST_F(Chores, ATargetRemovedDuringSuperModeLosesItsPutAsideChores) {
  std::vector<int> deleted;
  app().postChore(&target, Recorder::ID_FIRST, new Tracked(1, &deleted), 0, false);
  app().postChore(&other, Recorder::ID_FIRST, nullptr, 0, false);
  app().beginSuperModeStub();
  // The target dies while its chore is put aside; it must not come back.
  app().removeChores(&target, 0);
  EXPECT_EQ(deleted, std::vector<int>{1});
  app().endSuperModeStub();
  EXPECT_EQ(app().getChoreCount(), 1u);
  ASSERT_TRUE(runUntil([&] { return other.deliveries.size() == 1; }));
  EXPECT_TRUE(target.deliveries.empty());
}

// Each post carries which thread made it and its number on that thread.
struct Stamp {
  int thread;
  int index;
};

struct OrderCheck {
  std::vector<int> next;
  bool inOrder = true;
  bool onGuiThread = true;
  std::atomic<int> delivered{0};
  int total = 0;
};

OrderCheck* orderCheck = nullptr;

void checkStamp(void* argument) {
  const Stamp* stamp = static_cast<const Stamp*>(argument);
  OrderCheck& check = *orderCheck;
  check.onGuiThread = check.onGuiThread && app().isGuiThread();
  check.inOrder = check.inOrder && check.next[stamp->thread] == stamp->index;
  check.next[stamp->thread] = stamp->index + 1;
  if (++check.delivered == check.total) app().exit(1);
}

TEST_F(Chores, ClosuresFromSeveralThreadsRunOnTheGuiThreadInOrder) {
  constexpr int kThreads = 4;
  constexpr int kPosts = 250;
  std::vector<std::vector<Stamp>> stamps(kThreads);
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kPosts; ++i) stamps[t].push_back({t, i});
  OrderCheck check;
  check.next.assign(kThreads, 0);
  check.total = kThreads * kPosts;
  orderCheck = &check;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (Stamp& stamp : stamps[t]) EXPECT_TRUE(app().executeAsync(&checkStamp, &stamp));
    });
  }
  EXPECT_EQ(app().run(), 1);
  for (std::thread& poster : posters) poster.join();
  EXPECT_EQ(check.delivered.load(), check.total);
  EXPECT_TRUE(check.inOrder);
  EXPECT_TRUE(check.onGuiThread);
  orderCheck = nullptr;
}

struct Sum {
  int a, b, result = 0;
  bool onGuiThread = false;
};

void addUp(void* argument) {
  auto* sum = static_cast<Sum*>(argument);
  sum->result = sum->a + sum->b;
  sum->onGuiThread = app().isGuiThread();
}

TEST_F(Chores, ExecuteAndWaitReturnsOnceTheGuiThreadHasRunTheCall) {
  Sum sum{20, 22};
  bool ran = false;
  std::atomic<bool> returned{false};
  std::thread caller([&] {
    ran = app().executeAndWait(&addUp, &sum);
    returned = true;
    app().executeAsync([](void*) { app().exit(2); }, nullptr);
  });
  EXPECT_EQ(app().run(), 2);
  caller.join();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(returned);
  EXPECT_EQ(sum.result, 42);
  EXPECT_TRUE(sum.onGuiThread);

  // On the GUI thread itself the call runs at once.
  Sum here{1, 2};
  EXPECT_TRUE(app().executeAndWait(&addUp, &here));
  EXPECT_EQ(here.result, 3);
}

TEST_F(Chores, AWaiterIsReleasedWhenItsCallIsDroppedUnrun) {
  Sum sum{1, 1};
  std::atomic<int> answer{-1};
  std::thread caller([&] { answer = app().executeAndWait(&addUp, &sum) ? 1 : 0; });
  // The call is queued and the caller waits; the application drops it.
  while (app().getChoreCount() == 0) std::this_thread::yield();
  app().removeChores(&app(), FXVelmoraApp::ID_EXECUTE_CLOSURE);
  caller.join();
  EXPECT_EQ(answer.load(), 0);
  EXPECT_EQ(sum.result, 0);
}

class Counter {
public:
  void bump() {
    ++calls;
    onGuiThread = app().isGuiThread();
    app().exit(3);
  }
  int calls = 0;
  bool onGuiThread = false;
};

TEST_F(Chores, AMemberCallPostedElsewhereRunsOnTheGuiThread) {
  Counter counter;
  std::thread poster([&] { EXPECT_TRUE(app().postMemberCall(&counter, &Counter::bump)); });
  EXPECT_EQ(app().run(), 3);
  poster.join();
  EXPECT_EQ(counter.calls, 1);
  EXPECT_TRUE(counter.onGuiThread);
}

TEST_F(Chores, ASynchronousCallRunsHereWithInputGrabbed) {
  struct Probe {
    FXint grabs = -1;
    bool onGuiThread = false;
  } probe;
  const std::uint32_t result = app().runWithInputGrabbed(
      [](void* p) -> std::uint32_t {
        auto* probe = static_cast<Probe*>(p);
        probe->grabs = app().inputGrabCount();
        probe->onGuiThread = app().isGuiThread();
        return 77;
      },
      &probe);
  EXPECT_EQ(result, 77u);
  EXPECT_EQ(probe.grabs, 2);
  EXPECT_TRUE(probe.onGuiThread);
  EXPECT_EQ(app().inputGrabCount(), 0);
  EXPECT_EQ(app().getChoreCount(), 0u);

  // A function that throws still leaves the input released.
  EXPECT_THROW(app().runWithInputGrabbed([](void*) -> std::uint32_t { throw std::runtime_error("x"); }, nullptr),
               std::runtime_error);
  EXPECT_EQ(app().inputGrabCount(), 0);
}

TEST_F(Chores, ADestroyedWindowLosesItsChoresWhateverTheirSelector) {
  auto* window = new FX::FXMainWindow(&app(), "Doomed", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 50, 50);
  window->create();
  std::vector<int> deleted;
  app().postChore(window, 1, new Tracked(1, &deleted), 0, false);
  app().postChore(window, 2, new Tracked(2, &deleted), 0, false);
  app().postChore(&other, 1, nullptr, 0, false);
  app().destroyWindow(window);
  EXPECT_EQ(deleted, (std::vector<int>{1, 2}));
  EXPECT_EQ(app().getChoreCount(), 1u);
  delete window;
  ASSERT_TRUE(runUntil([&] { return other.deliveries.size() == 1; }));
}

TEST_F(Chores, OnlyTheGuiThreadRunsEventsOthersOnlyWakeTheLoop) {
  FXint answer = -1;
  std::thread other([&] { answer = app().runWhileEventsStub(nullptr); });
  other.join();
  EXPECT_EQ(answer, 0);
}

TEST_F(Chores, TheProgressTimerArmsAndDisarms) {
  EXPECT_FALSE(app().stopProgressTimer());  // disarmed: touches no timeout
  app().startProgressTimer();
  EXPECT_TRUE(app().isProgressTimerArmed());
  app().startProgressTimer();  // armed already: stays armed, one timeout
  EXPECT_TRUE(app().stopProgressTimer());
  EXPECT_FALSE(app().isProgressTimerArmed());
  EXPECT_FALSE(app().stopProgressTimer());
}

TEST_F(Chores, AFiredProgressTimerShowsThePendingProgressOnTheGuiThread) {
  // No operation raises the pending count in the program; the test does.
  app().setPendingProgress(1);
  const FXint nestingBefore = app().getProgressNesting();
  app().startProgressTimer();
  // The timeout fires on a pool thread and posts the showing as a chore.
  while (app().isProgressTimerArmed() || app().getChoreCount() > 0) app().runOneEvent(true);
  EXPECT_FALSE(app().isProgressTimerArmed());
  // Fired means disarmed: stopping now touches the spent timeout no more.
  EXPECT_FALSE(app().stopProgressTimer());
  EXPECT_EQ(app().getProgressNesting(), nestingBefore + 1);
  // The report's 0x100 was cleared again afterwards.
  EXPECT_EQ(app().getProgressFlags() & 0x100u, 0u);
  FX::FXDialogBox* out = nullptr;
  app().detachProgressWindow(1, out);
  EXPECT_EQ(app().getProgressNesting(), 0);
  app().setPendingProgress(0);
}

TEST_F(Chores, AStoppedProgressTimerShowsNothing) {
  app().setPendingProgress(1);
  app().startProgressTimer();
  EXPECT_TRUE(app().stopProgressTimer());
  // A chore that was already on its way would find the timer state and do
  // nothing either: showing pending progress with the timer armed is a
  // no-op.
  app().startProgressTimer();
  const FXint nesting = app().getProgressNesting();
  app().showPendingProgress();
  EXPECT_EQ(app().getProgressNesting(), nesting);
  app().stopProgressTimer();
  app().setPendingProgress(0);
}

}  // namespace
