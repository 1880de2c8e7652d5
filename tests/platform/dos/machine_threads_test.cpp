// The one PC is shared by every thread of the module (the countdown reads the
// clock from a timer thread while the menu copies memory): concurrent calls
// must neither lose updates nor corrupt the allocator.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/dos_memory.h"
#include "platform/dos/dpmi.h"
#include "platform/dos/runtime.h"

namespace {

TEST(MachineThreads, ConcurrentCallsKeepEveryCountExact) {
  dos_sim::resetMachine();
  constexpr int Threads = 4;
  constexpr int Rounds = 500;
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t) {
    workers.emplace_back([t] {
      uint8_t bytes[16] = {static_cast<uint8_t>(t)};
      for (int i = 0; i < Rounds; ++i) {
        int selector = 0;
        int segment = __dpmi_allocate_dos_memory(1 + t, &selector);
        ASSERT_GT(segment, 0);
        dosmemput(bytes, sizeof bytes, static_cast<unsigned long>(segment) * 16);
        dosmemget(static_cast<unsigned long>(segment) * 16, sizeof bytes, bytes);
        EXPECT_EQ(bytes[0], t) << "another thread got the same block";
        (void)dos_clock();
        EXPECT_EQ(__dpmi_free_dos_memory(selector), 0);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  EXPECT_EQ(dos_sim::dosMemoryInUse().blocks, 0u);
  EXPECT_EQ(dos_sim::memoryCounters().writes, static_cast<uint64_t>(Threads * Rounds));
  EXPECT_EQ(dos_sim::memoryCounters().reads, static_cast<uint64_t>(Threads * Rounds));
  EXPECT_EQ(dos_sim::memoryCounters().faults, 0u);
}

}  // namespace
