// The inner side of a timeout: the shared timeout object and how it fires.
// Only the timeout sources use this header.
#ifndef VELMORA_CORE_COMMON_TIMEOUT_IMPL_H
#define VELMORA_CORE_COMMON_TIMEOUT_IMPL_H

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <memory>

#include "core/common/event.h"
#include "core/common/mutex.h"
#include "core/common/non_copyable.h"
#include "core/common/thread_accessor.h"
#include "core/common/thread_id.h"
#include "core/common/timeout.h"

namespace Common {

class TimeoutMonitor;

// What happens when the last reference to a timeout goes: it is stopped,
// a callback still running is awaited, and the object is freed.
void DestroyTimeoutImpl(TimeoutImpl* timeout);

class TimeoutImpl : public boost::enable_shared_from_this<TimeoutImpl>, NonCopyable {
 public:
  // A timeout that is not started yet; `monitor` is the one it will be
  // armed with.
  static boost::shared_ptr<TimeoutImpl> Make(TimeoutCallback callback, void* context,
                                             bool asynchronous,
                                             boost::shared_ptr<TimeoutMonitor> monitor);

  // Arms the timeout `milliseconds` from now; called once, on a fresh one.
  void Start(std::uint32_t milliseconds);
  void Stop();
  void WaitForCompletion();
  // Runs the timeout because it fell due: an asynchronous one hands the
  // callback to a pool job unless `inPlace` asks for it to run here.
  void Fire(bool inPlace);

 private:
  TimeoutImpl(TimeoutCallback callback, void* context, bool asynchronous,
              boost::shared_ptr<TimeoutMonitor> monitor);
  ~TimeoutImpl() = default;
  friend void DestroyTimeoutImpl(TimeoutImpl* timeout);
  // The pool job of an asynchronous firing; owns one reference.
  static std::uint32_t RunJob(void* reference);
  void runCallback();

  const TimeoutCallback callback_;
  void* const context_;
  const boost::shared_ptr<TimeoutMonitor> monitor_;
  // The job of the asynchronous firing, once there was one. Set at most once.
  std::unique_ptr<ThreadAccessor> poolJob_;
  // Set when the callback has finished or the timeout was stopped.
  Event done_{true, false};

  // Guards the fields below and the pool job.
  Mutex mutex_;
  std::uint32_t result_ = 0;
  std::uint64_t deadline_ = 0;
  // The thread running the callback in place, 0 otherwise.
  ThreadId firingThread_ = 0;
  const bool asynchronous_;
  bool started_ = false;
  // Whether the timeout was ever armed; one that was not has nothing to
  // wait for.
  bool armed_ = false;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_TIMEOUT_IMPL_H
