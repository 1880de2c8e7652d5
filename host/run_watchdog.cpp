/*
 * Waits on a thread of its own until the time is up or stop() wakes it.
 */
#include "host/run_watchdog.h"

#include <chrono>

namespace host {

RunWatchdog::RunWatchdog(unsigned seconds, std::function<void()> expired) {
  thread_ = std::thread([this, seconds, expired = std::move(expired)] {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, std::chrono::seconds(seconds), [this] { return stopped_; })) return;
    // Released first, so a stop() made while `expired` runs can take the mutex.
    lock.unlock();
    expired();
  });
}

void RunWatchdog::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

}  // namespace host
