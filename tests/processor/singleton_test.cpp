/*
 * Checks that Singleton constructs one instance even when many threads ask for it first, and that
 * a constructor that throws leaves nothing behind, so a later call can succeed.
 */
#include "processor/ref/ref_object.h"
#include "processor/ref/ref_ptr.h"
#include "processor/singleton/singleton.h"
#include "tests/processor/threads_at_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Processor::RefPtr;
using Processor::Singleton;

class Service : public Processor::RefObject {
public:
  static inline std::atomic<int> made{0};
  Service() {
    made.fetch_add(1);
    // Widens the window in which a second thread could also construct one.
    std::this_thread::yield();
  }
};

TEST(SingletonTest, ConcurrentFirstUseMakesOneInstance) {
  constexpr int kThreads = 8;
  // Sized beforehand, so each thread writes only its own element and no lock is needed.
  std::vector<Service*> seen(kThreads, nullptr);
  velmora_test::RunAtOnce(kThreads, [&](int t) {
    RefPtr<Service> service = Singleton<Service>::Instance();
    seen[t] = service.get();
  });
  EXPECT_EQ(Service::made.load(), 1);
  for (Service* service : seen)
    EXPECT_EQ(service, seen[0]);
  // The users are gone; the shutdown list still holds the instance.
  EXPECT_TRUE(Singleton<Service>::Exists());
  EXPECT_EQ(Singleton<Service>::Instance().get(), seen[0]);
}

// A separate type, because Singleton keeps its instance per type and a Service may already exist.
// Its first construction throws and the second succeeds, hence 2 attempts.
class Fragile : public Processor::RefObject {
public:
  static inline int attempts = 0;
  Fragile() {
    if (++attempts == 1)
      throw std::runtime_error("not yet");
  }
};

TEST(SingletonTest, FailedConstructionLeavesNoInstanceAndTheNextCallTriesAgain) {
  EXPECT_THROW(Singleton<Fragile>::Instance(), std::runtime_error);
  EXPECT_FALSE(Singleton<Fragile>::Exists());
  RefPtr<Fragile> second = Singleton<Fragile>::Instance();
  EXPECT_TRUE(second);
  EXPECT_EQ(Fragile::attempts, 2);
}

} // namespace
