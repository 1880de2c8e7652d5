// The monitor shared by all timeouts of the process: the deadline-ordered
// set of armed timeouts and the thread, itself a pool job, that fires them.
//
// The monitor lives while at least one timeout holds it; the first timeout
// after a quiet spell makes a new monitor and thread. Lock order: a
// timeout's mutex before the monitor's; the monitor thread never holds its
// mutex while it fires a timeout.
#ifndef VELMORA_CORE_COMMON_TIMEOUT_MONITOR_H
#define VELMORA_CORE_COMMON_TIMEOUT_MONITOR_H

#include <boost/shared_ptr.hpp>
#include <cstdint>

#include "core/common/non_copyable.h"

namespace Common {

class TimeoutImpl;

class TimeoutMonitor : NonCopyable {
 public:
  struct Data;

  // The living monitor, or a new one with its thread started. Throws
  // Common::Error with code 7 when the thread cannot be started.
  static boost::shared_ptr<TimeoutMonitor> Acquire();

  // Stops the monitor thread and, unless called on it, waits for its end.
  ~TimeoutMonitor();

  // Adds an armed timeout; wakes the thread when it is now the earliest.
  void Insert(std::uint64_t deadline, const boost::shared_ptr<TimeoutImpl>& timeout);
  void Remove(std::uint64_t deadline, TimeoutImpl* timeout);

 private:
  explicit TimeoutMonitor(boost::shared_ptr<Data> data) : data_(std::move(data)) {}
  static std::uint32_t Run(void* data);

  boost::shared_ptr<Data> data_;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_TIMEOUT_MONITOR_H
