/*
 * Checks the reference count built into RefObject and the RefPtr that manages it. An object starts
 * with one reference owned by its creator, and the release that takes the count to 0 calls
 * Destroy, once, even when threads release together. Since a destroyed object can't be asked
 * anything, the test classes record their end in counters that live outside the object. Tests that
 * use raw pointers must balance each reference by hand.
 */
#include "processor/ref/interface_meta_class.h"
#include "processor/ref/ref_object.h"
#include "processor/ref/ref_ptr.h"
#include "tests/processor/threads_at_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Processor::RefObject;
using Processor::RefPtr;

// Counts its destructions, so a double destroy or a missed one shows.
class CountedObject : public RefObject {
public:
  explicit CountedObject(std::atomic<int>& destroyed) : m_destroyed(&destroyed) {}
  ~CountedObject() override { m_destroyed->fetch_add(1); }

private:
  // Points to a counter owned by the test, which must outlive the object. A copied object gets the
  // same pointer, so copy and original add to one counter.
  std::atomic<int>* m_destroyed;
};

TEST(RefObjectTest, NewObjectHoldsTheCreatorsReference) {
  std::atomic<int> destroyed{0};
  auto* object = new CountedObject(destroyed);
  EXPECT_EQ(object->GetRefCount(), 1);
  EXPECT_EQ(object->GetWeakData(), nullptr);
  object->Release();
  EXPECT_EQ(destroyed.load(), 1);
}

TEST(RefObjectTest, ReleaseAboveOneOnlyLowersTheCount) {
  std::atomic<int> destroyed{0};
  auto* object = new CountedObject(destroyed);
  // The creator's reference and two more make 3, so two releases leave the object alive and the
  // third destroys it.
  object->AddRef();
  object->AddRef();
  object->Release();
  EXPECT_EQ(object->GetRefCount(), 2);
  object->Release();
  EXPECT_EQ(destroyed.load(), 0);
  object->Release();
  EXPECT_EQ(destroyed.load(), 1);
}

// A copy is a separate object with its own count; assignment keeps the count.
TEST(RefObjectTest, CopyStartsAFreshCount) {
  std::atomic<int> destroyed{0};
  auto* original = new CountedObject(destroyed);
  // Raises the original to 2, so that a count copied along with the object would show as 2 instead
  // of 1.
  original->AddRef();
  auto* copy = new CountedObject(*original);
  EXPECT_EQ(copy->GetRefCount(), 1);
  *copy = *original;
  EXPECT_EQ(copy->GetRefCount(), 1);
  EXPECT_EQ(original->GetRefCount(), 2);
  copy->Release();
  original->Release();
  original->Release();
  EXPECT_EQ(destroyed.load(), 2);
}

// Destroy is observable through an override: it must run once, on the release
// that takes the count from 1 to 0.
class DestroyCounter : public RefObject {
public:
  // Shared by the whole class, so each test resets it before it creates its object.
  static inline std::atomic<int> destroyCalls{0};
  void Destroy() override {
    destroyCalls.fetch_add(1);
    // The base version does the deletion; without this call the object would outlive its last
    // reference.
    RefObject::Destroy();
  }
};

TEST(RefObjectTest, CountStaysExactUnderManyThreads) {
  DestroyCounter::destroyCalls = 0;
  auto* object = new DestroyCounter;
  constexpr int kThreads = 8;
  constexpr int kRounds = 20000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([object] {
      for (int i = 0; i < kRounds; ++i) {
        object->AddRef();
        // Here the raw reference is dropped while extra still holds its own, and the end of the
        // scope drops that one. Both branches leave the count as they found it, so any drift after
        // the threads join is a lost update.
        if (i % 3 == 0) {
          RefPtr<DestroyCounter> extra(object);
          object->Release();
        } else {
          object->Release();
        }
      }
    });
  }
  for (auto& thread : threads)
    thread.join();
  EXPECT_EQ(object->GetRefCount(), 1);
  EXPECT_EQ(DestroyCounter::destroyCalls.load(), 0);
  object->Release();
  EXPECT_EQ(DestroyCounter::destroyCalls.load(), 1);
}

// Every thread drops a reference at the same moment; exactly one of them may
// destroy the object.
TEST(RefObjectTest, LastOfManySimultaneousReleasesDestroysOnce) {
  for (int round = 0; round < 50; ++round) {
    DestroyCounter::destroyCalls = 0;
    auto* object = new DestroyCounter;
    constexpr int kThreads = 6;
    // Starts at 1 because the creator's reference serves one thread: five more make six, one for
    // each release.
    for (int t = 1; t < kThreads; ++t)
      object->AddRef();
    velmora_test::RunAtOnce(kThreads, [&](int) { object->Release(); });
    ASSERT_EQ(DestroyCounter::destroyCalls.load(), 1) << "round " << round;
  }
}

TEST(RefObjectTest, TryAddRefNeverRevivesADeadCount) {
  // An object whose Destroy defers deletion lets the count be seen at 0.
  struct Deferred : RefObject {
    void Destroy() override {}
  };
  auto* object = new Deferred;
  EXPECT_TRUE(object->TryAddRef());
  EXPECT_EQ(object->GetRefCount(), 2);
  object->Release();
  object->Release();
  EXPECT_EQ(object->GetRefCount(), 0);
  EXPECT_FALSE(object->TryAddRef());
  EXPECT_EQ(object->GetRefCount(), 0);
  // Destroy did nothing when the count reached 0, so the test has to delete the object itself.
  delete object;
}

TEST(RefPtrTest, HoldsAndReleasesOneReference) {
  std::atomic<int> destroyed{0};
  RefPtr<CountedObject> first = Processor::MakeRef<CountedObject>(destroyed);
  EXPECT_EQ(first->GetRefCount(), 1);
  {
    RefPtr<CountedObject> second = first;
    EXPECT_EQ(first->GetRefCount(), 2);
    // Converting to a base pointer takes a reference of its own; leaving the block drops two, from
    // 3 back to 1.
    RefPtr<RefObject> base = second;
    EXPECT_EQ(first->GetRefCount(), 3);
  }
  EXPECT_EQ(first->GetRefCount(), 1);
  first.reset();
  EXPECT_EQ(destroyed.load(), 1);
}

// The arrow operator throws before the member call is made, so no null object is ever touched.
TEST(RefPtrTest, DereferencingAnEmptyPointerThrowsTheNullReferenceError) {
  RefPtr<RefObject> empty;
  try {
    (void)empty->GetRefCount();
    FAIL() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Attempt to use null reference.");
  }
}

} // namespace
