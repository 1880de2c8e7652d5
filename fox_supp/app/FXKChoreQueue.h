// FXKChoreQueue: the application's queue of deferred messages (chores) that
// any thread may add to and the GUI thread delivers, one per loop step, in
// front of the GUI library's own chores.
//
// A chore is a message of type SEL_CHORE for a target object, with either an
// owned data object or a plain value. The queue owns the data of every chore
// it holds; whoever takes a chore out owns it from then on. While the library
// runs a loop that must not deliver chores (its super mode) the queued chores
// are put aside and come back afterwards behind those posted meanwhile.
//
// One scheduler mutex guards both lists and is the innermost lock of the
// application: nothing else is locked and no data object is deleted while it
// is held.
#ifndef VELMORA_FOX_SUPP_FXKCHOREQUEUE_H
#define VELMORA_FOX_SUPP_FXKCHOREQUEUE_H

#include <atomic>
#include <cstddef>
#include <list>
#include <memory>

#include "core/common/mutex.h"
#include "platform/fox/vfx.h"

/// Base of the data objects of chores; deleted through it by whoever takes
/// the chore out of the queue.
struct FXKChoreParam {
  virtual ~FXKChoreParam() = default;
};

/// One queued chore.
struct FXKChore {
  FX::FXObject* target = nullptr;     /// receives the message; not owned
  vfx::FXuint selector = 0;           /// the low 16 bits are the message id
  std::unique_ptr<FXKChoreParam> data;  /// owned; null for a plain value
  vfx::FXuint value = 0;              /// the message data when there is no data object
};

class FXKChoreQueue {
public:
  FXKChoreQueue() = default;
  FXKChoreQueue(const FXKChoreQueue&) = delete;
  FXKChoreQueue& operator=(const FXKChoreQueue&) = delete;

  /// Appends a chore. With `replace`, queued chores of the same target and
  /// selector (every chore of the target for selector 0) are removed first,
  /// in the same critical section, so no other thread sees the queue without
  /// either of them.
  void post(FXKChore chore, bool replace);

  /// Removes the target's chores of `selector` (all of them for 0) and
  /// deletes their data; answers how many went.
  std::size_t remove(const FX::FXObject* target, vfx::FXuint selector);

  /// Takes the first chore out; false when the queue is empty.
  bool takeFirst(FXKChore& chore);

  /// Super mode: every queued chore moves aside; resume puts them back at
  /// the end, in their old order.
  void suspend();
  void resume();

  /// Whether a chore waits. Any thread may ask without taking the mutex;
  /// the answer may be stale by the time it is used, never torn.
  bool empty() const { return size_.load(std::memory_order_acquire) == 0; }
  std::size_t size() const { return size_.load(std::memory_order_acquire); }
  std::size_t suspendedCount() const;

  /// Deletes every chore of both lists with its data.
  void clear();

private:
  static void removeMatching(std::list<FXKChore>& from, std::list<FXKChore>& into, const FX::FXObject* target,
                             vfx::FXuint selector);
  void publishSize() { size_.store(queue_.size(), std::memory_order_release); }

  mutable Common::Mutex mutex_;
  std::list<FXKChore> queue_;
  std::list<FXKChore> saved_;
  std::atomic<std::size_t> size_{0};
};

#endif
