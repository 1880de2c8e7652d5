/*
 * Adapts a pool job's ThreadHandle to the ThreadAccessor interface. Queries and waits go straight
 * to the handle, while the two operations that would alter a shared pool thread only raise a
 * report.
 */
#include "core/common/thread_pool/thread_accessor_impl.h"

#include "core/common/safe_assert.h"

namespace Common {

void ThreadAccessorImpl::Wait() {
  // The handle's status is always 0, so it is dropped.
  std::uint32_t status;
  handle_.wait(status);
}

bool ThreadAccessorImpl::Wait(std::uint32_t milliseconds) {
  std::uint32_t status;
  return handle_.wait(milliseconds, status);
}

bool ThreadAccessorImpl::Terminate() {
  SafeAssert("!\"not supported for a pool thread\"", __FILE__, __LINE__);
  return false;
}

ThreadId ThreadAccessorImpl::GetId() {
  std::uint32_t status;
  return handle_.getThreadId(status);
}

void ThreadAccessorImpl::SetPriority(int level) {
  SafeAssert("!\"not supported for a pool thread\"", __FILE__, __LINE__);
}

int ThreadAccessorImpl::GetPriority() {
  std::uint32_t status;
  return handle_.getPriority(status);
}

std::uint32_t ThreadAccessorImpl::GetExitCode() {
  std::uint32_t status;
  return handle_.getResult(status);
}

}  // namespace Common
