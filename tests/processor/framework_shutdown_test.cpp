#include "processor/ref/ref_object.h"
#include "processor/ref/ref_ptr.h"
#include "processor/singleton/framework_shutdown.h"
#include "processor/singleton/singleton.h"
#include "processor/singleton/singleton_base.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

// The shutdown list is process-wide and shuts once, so each test leaves the
// process in the state it found or expects the state "shut down".

namespace {

using Processor::RefPtr;
using Processor::SingletonBase;
using Processor::Singleton;

std::string g_destroyed;

template <char Name> class Logged : public Processor::RefObject {
public:
  static inline int made = 0;
  Logged() { ++made; }
  ~Logged() override { g_destroyed += Name; }
};
using A = Logged<'A'>;
using B = Logged<'B'>;
using C = Logged<'C'>;

TEST(FrameworkShutdownTest, ReleasesSingletonsNewestFirstAndThenStaysShut) {
  ASSERT_EQ(SingletonBase::GetState(), SingletonBase::kOpen);
  Singleton<A>::Instance();
  Singleton<B>::Instance();
  RefPtr<C> held = Singleton<C>::Instance();
  EXPECT_EQ(SingletonBase::GetListedCount(), 3);
  EXPECT_EQ(g_destroyed, "");

  Processor::ShutdownFramework();
  // C is still held by its user; the others had only the list.
  EXPECT_EQ(g_destroyed, "BA");
  EXPECT_EQ(SingletonBase::GetState(), SingletonBase::kShutDown);
  EXPECT_EQ(SingletonBase::GetListedCount(), 0);
  EXPECT_FALSE(Processor::IsFrameworkRuntimeInUse());
  held.reset();
  EXPECT_EQ(g_destroyed, "BAC");

  // A second shutdown finds nothing to do.
  Processor::ShutdownFramework();
  EXPECT_EQ(SingletonBase::GetState(), SingletonBase::kShutDown);

  // After the shutdown a fresh instance is made on demand and never listed:
  // it lives exactly as long as its users.
  g_destroyed.clear();
  RefPtr<A> late = Singleton<A>::Instance();
  EXPECT_EQ(A::made, 2);
  EXPECT_EQ(SingletonBase::GetListedCount(), 0);
  Processor::ShutdownFramework();
  EXPECT_EQ(g_destroyed, "");
  EXPECT_EQ(Singleton<A>::Instance(), late);
  late.reset();
  EXPECT_EQ(g_destroyed, "A");
  EXPECT_FALSE(Singleton<A>::Exists());
}

// An unlisted instance whose count reaches 0 is either revived by a
// concurrent Instance or destroyed and replaced; never both, never leaked.
class Busy : public Processor::RefObject {
public:
  static inline std::atomic<int> made{0};
  static inline std::atomic<int> destroyed{0};
  Busy() { made.fetch_add(1); }
  ~Busy() override { destroyed.fetch_add(1); }
};

TEST(FrameworkShutdownTest, InstanceAndLastReleaseRaceWithoutLossOrDoubleDestroy) {
  SingletonBase::ShutdownAll();
  ASSERT_NE(SingletonBase::GetState(), SingletonBase::kOpen);
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 2000; ++i) {
        RefPtr<Busy> busy = Singleton<Busy>::Instance();
        ASSERT_TRUE(busy);
      }
    });
  }
  for (auto& thread : threads)
    thread.join();
  EXPECT_FALSE(Singleton<Busy>::Exists());
  EXPECT_GE(Busy::made.load(), 1);
  EXPECT_EQ(Busy::made.load(), Busy::destroyed.load());
}

TEST(FrameworkShutdownDeathTest, ProcessExitReleasesTheListedSingletonsNewestFirst) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        struct First : Processor::RefObject {
          ~First() override { std::fputs("[first]", stderr); }
        };
        struct Second : Processor::RefObject {
          ~Second() override { std::fputs("[second]", stderr); }
        };
        Singleton<First>::Instance();
        Singleton<Second>::Instance();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "\\[second\\]\\[first\\]");
}

} // namespace
