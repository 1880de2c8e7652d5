/*
 * Checks the ways to refer to a counted object: weak references, the raw records and proxies
 * beneath them, owning links, and the tracker that counts live objects. An object gets its weak
 * data on request, and its proxy can outlive it, which is how a later lock learns that the target
 * is gone. The tests follow ownership through reference counts and a death counter kept outside
 * the object. A target made with plain new starts with one reference, which the test has to
 * release itself.
 */
#include "processor/ref/framework_lock.h"
#include "processor/ref/object_proxy.h"
#include "processor/ref/object_tracker.h"
#include "processor/ref/ref_link.h"
#include "processor/ref/ref_object.h"
#include "processor/ref/ref_ptr.h"
#include "processor/ref/weak_ref.h"
#include "processor/ref/weak_reference.h"
#include "tests/processor/threads_at_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using Processor::MakeRef;
using Processor::RefObject;
using Processor::RefPtr;
using Processor::WeakRef;

class Target : public RefObject {
public:
  // The counter lives outside the object so that it can be read after the object's death, and it
  // has to outlive the object. Tests that don't watch for deaths leave it null.
  explicit Target(std::atomic<int>* destroyed = nullptr) : m_destroyed(destroyed) {}
  ~Target() override {
    if (m_destroyed)
      m_destroyed->fetch_add(1);
  }

private:
  std::atomic<int>* m_destroyed;
};

TEST(WeakRefTest, NeverKeepsTheObjectAliveAndYieldsNothingAfterItsDeath) {
  std::atomic<int> destroyed{0};
  RefPtr<Target> target = MakeRef<Target>(&destroyed);
  WeakRef<Target> weak(target);
  // Still 1, because a weak reference adds nothing to the count. Only the result of a lock does,
  // as the block below shows.
  EXPECT_EQ(target->GetRefCount(), 1);
  {
    RefPtr<Target> locked = weak.Lock();
    EXPECT_EQ(locked, target);
    EXPECT_EQ(target->GetRefCount(), 2);
  }
  target.reset();
  EXPECT_EQ(destroyed.load(), 1);
  EXPECT_FALSE(weak.Lock());
  // Asked twice, since a failed lock must leave the weak reference in a state where the next one
  // fails cleanly too.
  EXPECT_FALSE(weak.Lock());
}

TEST(WeakRefTest, ResettingMovesToAnotherObject) {
  RefPtr<Target> first = MakeRef<Target>();
  RefPtr<Target> second = MakeRef<Target>();
  WeakRef<Target> weak(first);
  weak.Reset(second.get());
  // The first target dies after the move, which must not affect a reference that now watches the
  // second.
  first.reset();
  EXPECT_EQ(weak.Lock(), second);
  weak.Reset();
  EXPECT_FALSE(weak.Lock());
}

// Threads lock the weak reference while the owner drops the last strong
// reference: every lock either sees the live object or nothing.
TEST(WeakRefTest, LockingRacesTheLastReleaseSafely) {
  for (int round = 0; round < 30; ++round) {
    std::atomic<int> destroyed{0};
    // Held by a plain pointer, because the racing callback below gives up the only strong
    // reference.
    auto* target = new Target(&destroyed);
    WeakRef<Target> weak(target);
    velmora_test::RunAtOnce(
        4,
        [&](int) {
          for (int i = 0; i < 200; ++i) {
            if (RefPtr<Target> locked = weak.Lock()) {
              // While the locked pointer is in scope it counts as an owner, so the death counter
              // must still be 0.
              EXPECT_EQ(destroyed.load(), 0);
            }
          }
        },
        [&] { target->Release(); });
    // The last reference may be dropped by the owner or by a thread that still had a lock. The
    // object dies exactly once either way.
    EXPECT_EQ(destroyed.load(), 1);
    EXPECT_FALSE(weak.Lock());
  }
}

// The raw records, with a callback that logs what it is asked to do.
struct CallbackLog {
  int rebinds = 0;
  int gets = 0;
  static void Callback(void* context, std::int32_t operation, void* argument) {
    auto* log = static_cast<CallbackLog*>(context);
    if (operation == Processor::kWeakReferenceRebind)
      ++log->rebinds;
    // A get writes 42 into the caller's slot, so the argument must point at an int. A rebind
    // leaves the argument alone, which lets a test pass null there.
    if (operation == Processor::kWeakReferenceGet) {
      ++log->gets;
      *static_cast<int*>(argument) = 42;
    }
  }
};

TEST(WeakReferenceRecordTest, ObservingRecordSkipsTheGetOnceTheTargetDied) {
  auto* target = new Target;
  CallbackLog log;
  Processor::WeakReference* record = Processor::CreateWeakReference(
      target->EnsureWeakData(), Processor::kObservingReference, &log, &CallbackLog::Callback);
  ASSERT_NE(record->proxy, nullptr);
  Processor::ObjectProxy* proxy = record->proxy;
  EXPECT_EQ(proxy->GetRefCount(), 2);  // the holder's and the record's
  int slot = 0;
  Processor::LockWeakReference(record, &slot);
  EXPECT_EQ(slot, 42);
  // The dying target gives up its holder's reference to the proxy, taking the count from 2 to 1.
  target->Release();
  // The record keeps the dead proxy alive.
  EXPECT_EQ(proxy->GetRefCount(), 1);
  // Cleared so that a second get would show up as 42.
  slot = 0;
  Processor::LockWeakReference(record, &slot);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(log.gets, 1);
  // This drops the last hold on the proxy, so the saved pointer must not be used afterwards.
  Processor::DeleteWeakReference(record);
}

TEST(WeakReferenceRecordTest, RebindingReleasesTheFirstProxyAndCallsTheCallbackOnce) {
  auto* first = new Target;
  auto* second = new Target;
  CallbackLog log;
  Processor::WeakReference* record = Processor::CreateWeakReference(
      first->EnsureWeakData(), Processor::kObservingReference, &log, &CallbackLog::Callback);
  // Saved first, because the rebind overwrites the record's proxy and the old count is still to be
  // checked.
  Processor::ObjectProxy* firstProxy = record->proxy;
  EXPECT_EQ(firstProxy->GetRefCount(), 2);
  Processor::RebindWeakReference(record, second->EnsureWeakData(), nullptr);
  EXPECT_EQ(log.rebinds, 1);
  EXPECT_EQ(firstProxy->GetRefCount(), 1);
  EXPECT_EQ(record->proxy, second->GetWeakData()->proxy.load());
  Processor::DeleteWeakReference(record);
  first->Release();
  second->Release();
}

TEST(WeakReferenceRecordTest, LinkRecordsBindNoProxy) {
  auto* target = new Target;
  CallbackLog log;
  Processor::WeakReference* record = Processor::CreateWeakReference(
      target->EnsureWeakData(), Processor::kLinkReference, &log, &CallbackLog::Callback);
  EXPECT_EQ(record->proxy, nullptr);
  EXPECT_EQ(target->GetWeakData()->proxy.load(), nullptr);
  Processor::DeleteWeakReference(record);
  // A holder without a proxy is freed with the object and nothing else.
  target->Release();
}

TEST(WeakReferenceRecordTest, NullRecordsAndHoldersAreReportedAndLeftAlone) {
  // None of the calls below may write here, so the 7 has to survive them all.
  int slot = 7;
  Processor::LockWeakReference(nullptr, &slot);
  Processor::RebindWeakReference(nullptr, nullptr, &slot);
  Processor::DeleteWeakReference(nullptr);
  EXPECT_TRUE(Processor::ReleaseObjectProxy(nullptr, true));
  EXPECT_EQ(slot, 7);
  // A record without a callback is rebound without calling anything.
  Processor::WeakReference* record =
      Processor::CreateWeakReference(nullptr, Processor::kLinkReference, nullptr, nullptr);
  Processor::RebindWeakReference(record, nullptr, &slot);
  Processor::LockWeakReference(record, &slot);
  EXPECT_EQ(slot, 7);
  Processor::DeleteWeakReference(record);
}

TEST(RefObjectWeakDataTest, ObjectWithoutWeakDataDiesWithoutTheWeakReferenceLock) {
  std::atomic<int> destroyed{0};
  auto* target = new Target(&destroyed);
  // Another thread holds the weak-reference lock: the death must not wait.
  std::atomic<bool> held{false};
  std::atomic<bool> done{false};
  std::thread holder([&] {
    Processor::FrameworkLockGuard guard(Processor::WeakReferenceLock());
    held = true;
    // The lock stays taken until the main thread reports that the object is dead. If the death
    // needed this lock, the test would hang instead of failing.
    while (!done.load())
      std::this_thread::yield();
  });
  // Wait until the lock is really taken. A release before that would prove nothing.
  while (!held.load())
    std::this_thread::yield();
  target->Release();
  EXPECT_EQ(destroyed.load(), 1);
  done = true;
  holder.join();
}

TEST(RefObjectWeakDataTest, HolderIsMadeOnceUnderContention) {
  auto* target = new Target;
  std::vector<Processor::ObjectProxyHolder*> seen(6, nullptr);
  std::vector<std::thread> threads;
  // The vector has its full size before the threads start and each thread writes only its own
  // element, so no lock is needed. The index is captured by value because the loop goes on
  // changing it.
  for (std::size_t t = 0; t < seen.size(); ++t)
    threads.emplace_back([&, t] { seen[t] = target->EnsureWeakData(); });
  for (auto& thread : threads)
    thread.join();
  for (auto* holder : seen)
    EXPECT_EQ(holder, seen[0]);
  EXPECT_EQ(target->GetWeakData(), seen[0]);
  target->Release();
}

TEST(LinkTest, SettingHandsBackTheOldTargetAndTheLinkOwnsOneReference) {
  std::atomic<int> destroyed{0};
  auto* owner = new Target;
  RefPtr<Target> first = MakeRef<Target>(&destroyed);
  RefPtr<Target> second = MakeRef<Target>(&destroyed);
  {
    Processor::CountedLink<Target> link(owner);
    EXPECT_EQ(link.Retain(), nullptr);  // empty link: the slot stays null
    // The link takes over a reference instead of adding one, so the caller adds it beforehand. The
    // count is then 2: the test's and the link's.
    first->AddRef();
    EXPECT_EQ(link.Exchange(first.get(), first.get()), nullptr);
    EXPECT_EQ(first->GetRefCount(), 2);
    second->AddRef();
    Target* old = link.Exchange(second.get(), second.get());
    EXPECT_EQ(old, first.get());
    EXPECT_EQ(first->GetRefCount(), 2);  // the old hold comes back to the caller
    // The hold that came back with the old target is now the caller's to release. Without this the
    // first target would never die.
    old->Release();
    Target* got = link.Retain();
    EXPECT_EQ(got, second.get());
    // The test, the link and the retained pointer hold one each.
    EXPECT_EQ(second->GetRefCount(), 3);
    got->Release();
  }
  // Destroying the link released what it held.
  EXPECT_EQ(first->GetRefCount(), 1);
  EXPECT_EQ(second->GetRefCount(), 1);
  first.reset();
  second.reset();
  EXPECT_EQ(destroyed.load(), 2);
  owner->Release();
}

TEST(LinkTest, TypedLinkKeepsItsTargetAlive) {
  std::atomic<int> destroyed{0};
  auto* owner = new Target;
  Processor::Link<Target> link(owner);
  // The temporary pointer is gone at the end of this statement, so the link is the only owner.
  link.Set(MakeRef<Target>(&destroyed));
  EXPECT_FALSE(link.IsEmpty());
  EXPECT_EQ(destroyed.load(), 0);
  // Get returns a counted pointer, which adds the second reference for the length of this
  // expression.
  EXPECT_EQ(link.Get()->GetRefCount(), 2);
  link.Clear();
  EXPECT_EQ(destroyed.load(), 1);
  EXPECT_FALSE(link.Get());
  owner->Release();
}

TEST(ObjectTrackerTest, LevelZeroRecordsNothingAndARaisedLevelTracksLiveObjects) {
  ASSERT_EQ(Processor::ObjectTracker::GetLevel(), 0);
  {
    RefPtr<Target> a = MakeRef<Target>();
    EXPECT_EQ(Processor::ObjectTracker::GetTrackedCount(), 0u);
  }
  Processor::ObjectTracker::SetLevel(2);
  // Counted relative to this value, so objects that were already tracked don't disturb the result.
  const std::size_t before = Processor::ObjectTracker::GetTrackedCount();
  {
    RefPtr<Target> a = MakeRef<Target>();
    RefPtr<Target> b = MakeRef<Target>();
    EXPECT_EQ(Processor::ObjectTracker::GetTrackedCount(), before + 2);
  }
  EXPECT_EQ(Processor::ObjectTracker::GetTrackedCount(), before);
  // The level is shared by the whole process. Leaving it raised would affect later tests and fail
  // the check for 0 at the top when this test is repeated.
  Processor::ObjectTracker::SetLevel(0);
}

} // namespace
