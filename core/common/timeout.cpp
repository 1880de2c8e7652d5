/*
 * Owns a running timeout and ends it on destruction or replacement. Ending means stopping it,
 * waiting for completion and then dropping the implementation, in that order; on an empty object
 * nothing happens.
 */
#include "core/common/timeout.h"

#include "core/common/timeout_impl.h"
#include "core/common/timeout_monitor.h"

namespace Common {

Timeout& Timeout::operator=(Timeout&& other) noexcept {
  if (this != &other) {
    end();
    impl_ = std::move(other.impl_);
  }
  return *this;
}

Timeout::~Timeout() { end(); }

void Timeout::end() {
  if (!impl_) return;
  impl_->Stop();
  impl_->WaitForCompletion();
  impl_.reset();
}

void Timeout::Stop() {
  if (impl_) impl_->Stop();
}

void Timeout::Wait() {
  // The implementation is kept, so Stop or another Wait may still follow.
  if (impl_) impl_->WaitForCompletion();
}

void CreateTimeout(Timeout& out, TimeoutCallback callback, void* context,
                   std::uint32_t milliseconds, bool asynchronous) {
  // The monitor comes first: when it cannot be had, no timeout was made.
  boost::shared_ptr<TimeoutMonitor> monitor = TimeoutMonitor::Acquire();
  boost::shared_ptr<TimeoutImpl> timeout =
      TimeoutImpl::Make(callback, context, asynchronous, std::move(monitor));
  timeout->Start(milliseconds);
  // A timeout that `out` already held is stopped and waited for here, after the new one has
  // started.
  out = Timeout(std::move(timeout));
}

}  // namespace Common
