// The run's watchdog: past its time it calls what it was given (which ends
// the process) on a thread of its own, unless stopped first.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

class RunWatchdog {
public:
  RunWatchdog(unsigned seconds, std::function<void()> expired);
  ~RunWatchdog() { stop(); }

  RunWatchdog(const RunWatchdog&) = delete;
  RunWatchdog& operator=(const RunWatchdog&) = delete;

  // Disarms the watchdog and joins its thread; not from `expired` itself.
  void stop();

private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopped_ = false;
  std::thread thread_;
};

}  // namespace host
