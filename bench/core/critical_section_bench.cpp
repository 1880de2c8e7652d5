// Uncontended entry and exit of the recursive lock, against the standard
// library's recursive mutex. The goal: at least as fast.
//
// The C library takes a shortcut without atomic operations while a process
// has never had a second thread; the module always has (the pool, the
// timeout monitor). The pairs run first in a process with one thread, then
// again once a second thread has existed.
#include <benchmark/benchmark.h>

#include <mutex>
#include <thread>

#include "core/common/critical_section.h"

namespace {

void BM_CriticalSectionLockUnlock(benchmark::State& state) {
  Common::CriticalSection section;
  for (auto _ : state) {
    section.Lock();
    section.Unlock();
  }
}
BENCHMARK(BM_CriticalSectionLockUnlock);

void BM_RecursiveMutexLockUnlock(benchmark::State& state) {
  std::recursive_mutex mutex;
  for (auto _ : state) {
    mutex.lock();
    mutex.unlock();
  }
}
BENCHMARK(BM_RecursiveMutexLockUnlock);

// Entering again while already inside, the common case of nested
// bookkeeping.
void BM_CriticalSectionNestedLockUnlock(benchmark::State& state) {
  Common::CriticalSection section;
  section.Lock();
  for (auto _ : state) {
    section.Lock();
    section.Unlock();
  }
  section.Unlock();
}
BENCHMARK(BM_CriticalSectionNestedLockUnlock);

void BM_RecursiveMutexNestedLockUnlock(benchmark::State& state) {
  std::recursive_mutex mutex;
  mutex.lock();
  for (auto _ : state) {
    mutex.lock();
    mutex.unlock();
  }
  mutex.unlock();
}
BENCHMARK(BM_RecursiveMutexNestedLockUnlock);

void startAThreadOnce() {
  static bool started = false;
  if (!started) std::thread([] {}).join();
  started = true;
}

void BM_CriticalSectionLockUnlockMultithreaded(benchmark::State& state) {
  startAThreadOnce();
  BM_CriticalSectionLockUnlock(state);
}
BENCHMARK(BM_CriticalSectionLockUnlockMultithreaded);

void BM_RecursiveMutexLockUnlockMultithreaded(benchmark::State& state) {
  startAThreadOnce();
  BM_RecursiveMutexLockUnlock(state);
}
BENCHMARK(BM_RecursiveMutexLockUnlockMultithreaded);

}  // namespace
