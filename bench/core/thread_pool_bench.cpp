// Dispatching a short job to the warm thread pool and waiting for it,
// against starting and joining a thread for each job. The goal: five times
// faster or better.
#include <benchmark/benchmark.h>

#include <thread>

#include "core/common/create_thread.h"
#include "core/common/thread_pool/thread_pool.h"

namespace {

std::uint32_t job(void* argument) {
  benchmark::DoNotOptimize(argument);
  return 1;
}

void BM_PoolJobDispatch(benchmark::State& state) {
  Common::ThreadPoolImpl pool;
  pool.run(job, nullptr, Common::kThreadPriorityNormal).wait();  // warm
  for (auto _ : state) {
    Common::ThreadHandle handle = pool.run(job, nullptr, Common::kThreadPriorityNormal);
    handle.wait();
  }
}
BENCHMARK(BM_PoolJobDispatch)->UseRealTime();

void BM_CreateThreadDispatch(benchmark::State& state) {
  Common::CreateThread(job, nullptr)->Wait();  // warm
  for (auto _ : state) {
    auto accessor = Common::CreateThread(job, nullptr);
    accessor->Wait();
  }
}
BENCHMARK(BM_CreateThreadDispatch)->UseRealTime();

void BM_ThreadPerJob(benchmark::State& state) {
  for (auto _ : state) {
    std::thread thread([] { job(nullptr); });
    thread.join();
  }
}
BENCHMARK(BM_ThreadPerJob)->UseRealTime();

}  // namespace
