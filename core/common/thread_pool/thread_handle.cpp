/*
 * Gives the owner of a pool job access to its thread record. Queries go through checkImpl, which
 * reports an empty handle and lets the caller fall back to a neutral answer. Giving up the handle
 * drops one reference on the record, after which the pool may reuse or free it.
 */
#include "core/common/thread_pool/thread_handle.h"

#include "core/common/safe_assert.h"
#include "core/common/thread_pool/pool_impl.h"

namespace Common {

ThreadHandle& ThreadHandle::operator=(ThreadHandle&& other) noexcept {
  // Without this test, assigning a handle to itself would release its job and leave it empty.
  if (this != &other) {
    if (impl_ != nullptr) release();
    impl_ = other.impl_;
    other.impl_ = nullptr;
  }
  return *this;
}

ThreadHandle::~ThreadHandle() {
  if (impl_ != nullptr) release();
}

bool ThreadHandle::checkImpl() const {
  if (impl_ != nullptr) return true;
  SafeAssert("Impl != 0", __FILE__, __LINE__);
  return false;
}

void ThreadHandle::wait() {
  if (checkImpl()) impl_->done.Wait();
}

void ThreadHandle::wait(std::uint32_t& status) {
  status = 0;
  wait();
}

bool ThreadHandle::wait(std::uint32_t milliseconds, std::uint32_t& status) {
  status = 0;
  return checkImpl() && impl_->done.Wait(milliseconds);
}

std::uint32_t ThreadHandle::getResult() {
  // A job that itself returns 0xFFFFFFFF cannot be told from an unfinished one by this value; wait
  // can tell.
  return checkImpl() ? impl_->result.load() : kThreadStillRunning;
}

std::uint32_t ThreadHandle::getResult(std::uint32_t& status) {
  status = 0;
  return getResult();
}

int ThreadHandle::getPriority() { return checkImpl() ? impl_->priority : kThreadPriorityNormal; }

int ThreadHandle::getPriority(std::uint32_t& status) {
  status = 0;
  return getPriority();
}

ThreadId ThreadHandle::getThreadId() {
  if (!checkImpl()) return 0;
  if (impl_->thread.get() == nullptr) {
    SafeAssert("SelfThread.get() != 0", __FILE__, __LINE__);
    return 0;
  }
  return impl_->thread->GetId();
}

ThreadId ThreadHandle::getThreadId(std::uint32_t& status) {
  status = 0;
  return getThreadId();
}

void ThreadHandle::release() {
  if (!checkImpl()) return;
  // If this was the last reference, the record may already be gone or running another job, so only
  // the pointer is touched afterwards.
  PoolImpl::dropReference(impl_);
  impl_ = nullptr;
}

}  // namespace Common
