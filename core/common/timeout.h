// One-shot timeouts: a callback run once, after a delay, on a background
// thread, unless the timeout is stopped first.
//
// All timeouts of the process share one monitor thread, which sleeps until
// the earliest deadline and fires due timeouts in deadline order. A timeout
// created synchronous runs its callback on the monitor thread itself; one
// created asynchronous runs it as a job on the thread pool, so that a slow
// callback holds up no other timeout.
//
// The callback runs with no lock of the timeout held: it may stop or destroy
// its own timeout, and it may take locks that are also held around creating
// or destroying the timeout.
#ifndef VELMORA_CORE_COMMON_TIMEOUT_H
#define VELMORA_CORE_COMMON_TIMEOUT_H

#include <boost/shared_ptr.hpp>
#include <cstdint>

namespace Common {

using TimeoutCallback = std::uint32_t (*)(void* context);

class TimeoutImpl;

// The caller's handle of one timeout. Destroying it stops the timeout and
// waits until a callback that is already running has finished (unless it is
// the callback itself that destroys the handle).
class Timeout {
 public:
  Timeout() = default;
  Timeout(Timeout&& other) noexcept = default;
  // Ends the timeout held before, as destruction does.
  Timeout& operator=(Timeout&& other) noexcept;
  Timeout(const Timeout&) = delete;
  Timeout& operator=(const Timeout&) = delete;
  ~Timeout();

  explicit operator bool() const { return impl_ != nullptr; }

  // Disarms the timeout if it has not fired yet; its callback then never
  // runs. A fired or stopped timeout is left alone.
  //
  // Stop does not wait for a callback that is already running: it returns
  // at once, and the callback may still be using its context. (Waiting here
  // would deadlock an owner that stops the timeout under a lock the callback
  // takes.) Free the context only after Wait, or after destroying the
  // handle, which both wait.
  void Stop();
  // Returns once the callback has finished or the timeout was stopped; at
  // once when called from the callback itself.
  void Wait();

 private:
  friend void CreateTimeout(Timeout&, TimeoutCallback, void*, std::uint32_t, bool);
  explicit Timeout(boost::shared_ptr<TimeoutImpl> impl) : impl_(std::move(impl)) {}
  void end();

  boost::shared_ptr<TimeoutImpl> impl_;
};

// Creates a timeout that calls `callback(context)` once, `milliseconds` from
// now, and stores it in `out` (ending the one `out` held). Throws
// Common::Error with code 7 when the monitor thread cannot be started.
void CreateTimeout(Timeout& out, TimeoutCallback callback, void* context,
                   std::uint32_t milliseconds, bool asynchronous);

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_TIMEOUT_H
